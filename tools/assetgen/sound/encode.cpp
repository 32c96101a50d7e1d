/*
 * Turns float PCM into a finished audio file: choose encoder and container, open both, write the
 * header, feed frames, flush, write the trailer. The first failing step returns its message, and
 * Session's destructor frees whatever exists by then. drain() follows each frame sent and the
 * final flush. A failure after the output is opened can leave a partial file at path, which the
 * caller has to remove.
 */
#include "encode.h"

#include <algorithm>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace soundgen {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a short s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string averror(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Owns the FFmpeg objects of one encoding, whatever way it ends.
struct Session {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Session() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            // The file handle hangs off the format context, which does not close it when freed, so
            // it must go first.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

// Moves every packet the encoder has ready into the file.
int drain(Session& s, AVStream* stream) {
    for (;;) {
        int err = avcodec_receive_packet(s.codec, s.packet);
        // Neither code is a failure: the encoder wants more input, or has been flushed completely.
        if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return 0;
        if (err < 0) return err;
        // Packets are stamped in the encoder's time base, but the muxer may have chosen another
        // for the stream while writing the header.
        av_packet_rescale_ts(s.packet, s.codec->time_base, stream->time_base);
        s.packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves it blank, so the same packet can be
        // reused without an unref.
        err = av_interleaved_write_frame(s.format, s.packet);
        if (err < 0) return err;
    }
}

}  // namespace

std::string encodeAudio(const Audio& a, const std::string& name, const std::string& path) {
    const bool mp3 = endsWith(name, ".mp3");
    if (!mp3 && !endsWith(name, ".m4a")) return "unknown audio extension: " + name;
    const int channels = static_cast<int>(a.channels.size());
    if (channels < 1 || channels > 2 || a.frames() == 0) return "nothing to encode";

    const AVCodec* encoder = avcodec_find_encoder_by_name(mp3 ? "libmp3lame" : "aac");
    if (!encoder) return std::string("encoder not available: ") + (mp3 ? "libmp3lame" : "aac");

    Session s;
    int err = avformat_alloc_output_context2(&s.format, nullptr, mp3 ? "mp3" : "ipod", path.c_str());
    if (err < 0 || !s.format) return "cannot set up the container: " + averror(err);
    s.format->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(s.format, nullptr);
    if (!stream) return "cannot add a stream";

    s.codec = avcodec_alloc_context3(encoder);
    if (!s.codec) return "cannot set up the encoder";
    s.codec->sample_rate = kRate;
    av_channel_layout_default(&s.codec->ch_layout, channels);
    // Planar float has one plane per channel, the same layout as Audio, so samples are copied
    // without conversion.
    s.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.codec->bit_rate = mp3 ? 96000 * channels : (channels == 1 ? 96000 : 160000);
    s.codec->time_base = AVRational{1, kRate};
    s.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    // Containers such as MP4 keep the codec setup in their header; the encoder must know this
    // before it is opened.
    if (s.format->oformat->flags & AVFMT_GLOBALHEADER) s.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((err = avcodec_open2(s.codec, encoder, nullptr)) < 0) return "cannot open the encoder: " + averror(err);
    if ((err = avcodec_parameters_from_context(stream->codecpar, s.codec)) < 0) return averror(err);
    stream->time_base = s.codec->time_base;

    if ((err = avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
        return "cannot write " + path + ": " + averror(err);
    AVDictionary* options = nullptr;
    if (mp3) av_dict_set(&options, "id3v2_version", "0", 0);  // no tag: only the gapless header
    err = avformat_write_header(s.format, &options);
    // Freed before the error check, so entries the muxer did not use are released on both paths.
    av_dict_free(&options);
    if (err < 0) return "cannot write the header: " + averror(err);

    s.frame = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.frame || !s.packet) return "out of memory";
    const int frameSize = s.codec->frame_size > 0 ? s.codec->frame_size : 1024;
    // Says whether the last frame may be short. With 2500 samples and frames of 1024, the last
    // holds 452: it is sent as such, or padded with 572 zeros.
    const bool shortLast = encoder->capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE);
    const int total = a.frames();
    for (int pos = 0; pos < total; pos += frameSize) {
        const int count = std::min(frameSize, total - pos);
        // The encoder may still hold the previous buffer, so each round drops this reference and
        // gets a new one. That also resets the fields, hence their being set again below.
        av_frame_unref(s.frame);
        s.frame->nb_samples = shortLast ? count : frameSize;
        s.frame->format = s.codec->sample_fmt;
        s.frame->sample_rate = kRate;
        if ((err = av_channel_layout_copy(&s.frame->ch_layout, &s.codec->ch_layout)) < 0) return averror(err);
        if ((err = av_frame_get_buffer(s.frame, 0)) < 0) return averror(err);
        for (int c = 0; c < channels; ++c) {
            float* dst = reinterpret_cast<float*>(s.frame->data[c]);
            std::fill(dst, dst + s.frame->nb_samples, 0.0f);
            std::copy_n(a.channels[c].data() + pos, count, dst);
        }
        // Timestamps count samples, matching the time base of 1/kRate: position 44100 is one
        // second.
        s.frame->pts = pos;
        if ((err = avcodec_send_frame(s.codec, s.frame)) < 0) return "encoding failed: " + averror(err);
        if ((err = drain(s, stream)) < 0) return "writing failed: " + averror(err);
    }
    // A null frame tells the encoder to give up the packets it still holds; they must reach the
    // file before the trailer.
    if ((err = avcodec_send_frame(s.codec, nullptr)) < 0) return "encoding failed: " + averror(err);
    if ((err = drain(s, stream)) < 0) return "writing failed: " + averror(err);
    if ((err = av_write_trailer(s.format)) < 0) return "cannot finish the file: " + averror(err);
    return {};
}

}  // namespace soundgen
