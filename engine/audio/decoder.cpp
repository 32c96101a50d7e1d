/*
 * Turns a whole audio file into interleaved PCM in one call. Packets are read from the container,
 * those of the chosen audio stream go to the decoder, and each decoded frame passes through the
 * resampler, which appends to the result. After the last packet the decoder is flushed first and
 * the resampler second, because the decoder's last frames still have to go through the resampler.
 * Each failure before that loop leaves through one helper that returns an error and no samples.
 */
#include "engine/audio/decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <memory>
#include <mutex>

namespace stage {

namespace {

// The FFmpeg free functions take a pointer to the pointer and set it to null. Passing the
// deleter's own parameter is enough, since unique_ptr is giving up its copy anyway.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// Gives "open: " followed by FFmpeg's text for the code.
std::string avError(const char* what, int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return std::string(what) + ": " + buf;
}

// These are the packed formats, with all channels in one buffer. The planar ones would need a
// pointer for each channel, and convert passes just one.
AVSampleFormat toAv(PcmFormat::Sample s) {
    switch (s) {
        case PcmFormat::S16: return AV_SAMPLE_FMT_S16;
        case PcmFormat::S32: return AV_SAMPLE_FMT_S32;
        case PcmFormat::F32: return AV_SAMPLE_FMT_FLT;
        case PcmFormat::U8: return AV_SAMPLE_FMT_U8;
    }
    return AV_SAMPLE_FMT_S16;
}

// Converts one decoded frame (null: flush the resampler) and appends it.
int convert(SwrContext* swr, const AVFrame* frame, const PcmFormat& fmt,
            std::vector<std::uint8_t>& out) {
    int inSamples = frame ? frame->nb_samples : 0;
    // An upper bound that counts samples the resampler still holds. 1024 frames at 22050 Hz need
    // room for at least 2048 at 44100 Hz.
    int room = swr_get_out_samples(swr, inSamples);
    if (room <= 0) return 0;
    size_t start = out.size();
    out.resize(start + static_cast<size_t>(room) * fmt.bytesPerFrame());
    std::uint8_t* dst = out.data() + start;
    int got = swr_convert(swr, &dst, room,
                          frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                          inSamples);
    // Cuts the buffer back to what was written: 2000 frames of 16-bit stereo keep 8000 bytes. On
    // an error nothing is kept from this call.
    out.resize(start + static_cast<size_t>(got > 0 ? got : 0) * fmt.bytesPerFrame());
    return got;
}

}  // namespace

DecodedAudio decodeAudioFile(const std::string& path, const PcmFormat& fmt) {
    static std::once_flag quiet;
    // Decoding problems are reported by the caller, once per file.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    DecodedAudio result;
    // Drops samples decoded so far, so an error never comes with PCM.
    auto fail = [&](std::string why) {
        result.pcm.clear();
        result.pcm.shrink_to_fit();
        result.error = std::move(why);
        return std::move(result);
    };

    AVFormatContext* rawFormat = nullptr;
    int rc = avformat_open_input(&rawFormat, path.c_str(), nullptr, nullptr);
    if (rc < 0) return fail(avError("open", rc));
    // Owned only from here on: a failed open has already freed the context itself.
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    rc = avformat_find_stream_info(format.get(), nullptr);
    if (rc < 0) return fail(avError("stream info", rc));

    const AVCodec* codec = nullptr;
    int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return fail("no audio stream");

    std::unique_ptr<AVCodecContext, CodecFreer> dec(avcodec_alloc_context3(codec));
    if (!dec) return fail("out of memory");
    rc = avcodec_parameters_to_context(dec.get(), format->streams[stream]->codecpar);
    if (rc < 0) return fail(avError("codec parameters", rc));
    rc = avcodec_open2(dec.get(), codec, nullptr);
    if (rc < 0) return fail(avError("codec open", rc));
    if (dec->ch_layout.nb_channels <= 0 || dec->sample_rate <= 0) return fail("no channels");
    // Some files give a channel count without saying which speaker each channel is for. The usual
    // layout for that count is assumed, so 2 becomes stereo, to give the resampler positions to
    // work from.
    if (dec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        int n = dec->ch_layout.nb_channels;
        av_channel_layout_uninit(&dec->ch_layout);
        av_channel_layout_default(&dec->ch_layout, n);
    }

    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, fmt.channels);
    SwrContext* rawSwr = nullptr;
    rc = swr_alloc_set_opts2(&rawSwr, &outLayout, toAv(fmt.sample), fmt.rate, &dec->ch_layout,
                             dec->sample_fmt, dec->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&outLayout);
    std::unique_ptr<SwrContext, SwrFreer> swr(rawSwr);
    if (rc < 0 || !swr) return fail(avError("resampler", rc));
    rc = swr_init(swr.get());
    if (rc < 0) return fail(avError("resampler", rc));

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!packet || !frame) return fail("out of memory");

    // Takes out every frame that is ready, until the decoder wants more input or has ended. Doing
    // so after each packet keeps the decoder ready to accept the next one.
    auto drain = [&]() -> int {
        for (;;) {
            int r = avcodec_receive_frame(dec.get(), frame.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
            if (r < 0) return r;
            int c = convert(swr.get(), frame.get(), fmt, result.pcm);
            av_frame_unref(frame.get());
            if (c < 0) return c;
        }
    };

    bool decodeError = false;
    while ((rc = av_read_frame(format.get(), packet.get())) >= 0) {
        if (packet->stream_index == stream) {
            // A damaged packet is skipped; the rest of the file may be fine.
            if (avcodec_send_packet(dec.get(), packet.get()) < 0) decodeError = true;
            else if (drain() < 0) decodeError = true;
        }
        av_packet_unref(packet.get());
    }
    // The null packet marks the end of input, which makes the decoder release the frames it was
    // holding back.
    avcodec_send_packet(dec.get(), nullptr);
    drain();
    while (convert(swr.get(), nullptr, fmt, result.pcm) > 0) {
    }

    // A decode error matters only when nothing came out; a file with some damaged packets still
    // succeeds with the samples that were decoded.
    if (result.pcm.empty()) return fail(decodeError ? "no decodable audio" : "no samples");
    return result;
}

}  // namespace stage
