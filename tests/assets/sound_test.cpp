// The generated sounds, checked the way a player meets them: each listed file
// is opened and decoded with FFmpeg, then its format, length and levels are
// measured on the decoded samples.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "assets/pack_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using namespace packtest;

struct Listed {
    std::string file;
    double seconds = 0;
    bool loop = false;
    int channels = 0;
};

// "sounds.txt": file, seconds, loop|once, channels; tab-separated.
std::vector<Listed> readList() {
    std::vector<Listed> out;
    std::ifstream in(kPack / "sounds.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Listed s;
        std::string seconds, loop, channels;
        std::getline(fields, s.file, '\t');
        std::getline(fields, seconds, '\t');
        std::getline(fields, loop, '\t');
        std::getline(fields, channels, '\t');
        s.seconds = std::stod(seconds);
        s.loop = loop == "loop";
        s.channels = std::stoi(channels);
        out.push_back(s);
    }
    return out;
}

struct Decoded {
    std::string error;
    std::string container;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int rate = 0;
    std::vector<std::vector<float>> pcm;  // one vector per channel
    size_t frames() const { return pcm.empty() ? 0 : pcm[0].size(); }
};

void append(Decoded& d, const AVFrame* f) {
    const int channels = f->ch_layout.nb_channels;
    d.pcm.resize(channels);
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < f->nb_samples; ++i) {
            float v = 0;
            switch (f->format) {
                case AV_SAMPLE_FMT_FLTP: v = reinterpret_cast<const float*>(f->data[c])[i]; break;
                case AV_SAMPLE_FMT_FLT: v = reinterpret_cast<const float*>(f->data[0])[i * channels + c]; break;
                case AV_SAMPLE_FMT_S16P: v = reinterpret_cast<const int16_t*>(f->data[c])[i] / 32768.0f; break;
                default: d.error = "unexpected sample format"; return;
            }
            d.pcm[c].push_back(v);
        }
    }
}

Decoded decode(const fs::path& path) {
    Decoded d;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) {
        d.error = "cannot open";
        return d;
    }
    AVCodecContext* ctx = nullptr;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const AVCodec* codec = nullptr;
    int stream = -1;
    if (avformat_find_stream_info(fmt, nullptr) < 0 ||
        (stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0)) < 0) {
        d.error = "no audio stream";
    } else {
        d.container = fmt->iformat->name;
        d.codec = fmt->streams[stream]->codecpar->codec_id;
        d.rate = fmt->streams[stream]->codecpar->sample_rate;
        ctx = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(ctx, fmt->streams[stream]->codecpar);
        ctx->pkt_timebase = fmt->streams[stream]->time_base;
        if (avcodec_open2(ctx, codec, nullptr) < 0) d.error = "cannot open the decoder";
    }
    auto receive = [&] {
        while (d.error.empty() && avcodec_receive_frame(ctx, frame) == 0) append(d, frame);
    };
    while (d.error.empty() && av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == stream && avcodec_send_packet(ctx, pkt) == 0) receive();
        av_packet_unref(pkt);
    }
    if (d.error.empty()) {
        avcodec_send_packet(ctx, nullptr);
        receive();
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    return d;
}

double db(double v) { return v > 0 ? 20 * std::log10(v) : -200; }

double peakOf(const Decoded& d, size_t from, size_t to) {
    double p = 0;
    for (const auto& ch : d.pcm)
        for (size_t i = from; i < std::min(to, ch.size()); ++i) p = std::max(p, double(std::fabs(ch[i])));
    return p;
}

// RMS over the parts that sound (10 ms windows above -50 dBFS), so that
// pauses in a sound do not count as quietness.
double activeRmsDb(const Decoded& d) {
    const size_t w = 441;
    double sum = 0;
    size_t n = 0;
    for (size_t start = 0; start + w <= d.frames(); start += w) {
        double s = 0;
        for (const auto& ch : d.pcm)
            for (size_t i = start; i < start + w; ++i) s += double(ch[i]) * ch[i];
        s /= double(w * d.pcm.size());
        if (db(std::sqrt(s)) > -50) {
            sum += s;
            ++n;
        }
    }
    return n ? db(std::sqrt(sum / double(n))) : -200;
}

// Every sound the game asks for, by its exact file name.
const std::set<std::string> kGameSounds = {
    "BG.m4a", "Object Select.m4a", "Shower.mp3", "Shower.m4a", "Soap.m4a", "Shampoo Pouring .m4a",
    "Hair Dryer.m4a", "Trimmer.mp3", "Duck.m4a", "ball fall.m4a", "whale.m4a", "Bubbles.m4a",
    "Brush.m4a", "nail cutter.m4a", "Belch.m4a", "Train.m4a", "airoplane.m4a", "Roller.m4a",
    "Rocket.m4a", "Helicopter.m4a", "Running_Car.m4a",
};
// The ones the game plays looping.
const std::set<std::string> kLooped = {
    "BG.m4a", "Shower.mp3", "Shower.m4a", "Soap.m4a", "Hair Dryer.m4a", "Trimmer.mp3", "whale.m4a",
    "Brush.m4a", "Train.m4a", "airoplane.m4a", "Roller.m4a", "Rocket.m4a", "Helicopter.m4a",
    "Running_Car.m4a",
};

TEST(SoundPack, ListsEverySoundTheGameAsksFor) {
    auto list = readList();
    std::set<std::string> names;
    for (const auto& s : list) {
        names.insert(s.file);
        EXPECT_TRUE(fs::is_regular_file(kPack / s.file)) << s.file;
        EXPECT_EQ(s.loop, kLooped.count(s.file) == 1) << s.file;
    }
    EXPECT_EQ(names, kGameSounds);
    EXPECT_EQ(names.size(), list.size()) << "a sound is listed twice";
}

TEST(SoundPack, EverySoundDecodesWithItsFormatLengthAndLevels) {
    auto list = readList();
    ASSERT_FALSE(list.empty());
    std::vector<double> effectLevels;
    double musicLevel = 0;
    for (const Listed& s : list) {
        SCOPED_TRACE(s.file);
        Decoded d = decode(kPack / s.file);
        ASSERT_EQ(d.error, "");
        const bool mp3 = s.file.ends_with(".mp3");
        if (mp3) {
            EXPECT_EQ(d.container, "mp3");
            EXPECT_EQ(d.codec, AV_CODEC_ID_MP3);
        } else {
            EXPECT_NE(d.container.find("mp4"), std::string::npos) << d.container;
            EXPECT_EQ(d.codec, AV_CODEC_ID_AAC);
        }
        EXPECT_EQ(d.rate, 44100);
        ASSERT_EQ(int(d.pcm.size()), s.channels);
        EXPECT_EQ(s.channels, s.file == "BG.m4a" ? 2 : 1);
        if (s.file == "BG.m4a") {
            EXPECT_GE(s.seconds, 30.0);
        }

        // Exactly the listed length: the codec's priming is trimmed and no
        // padding is left to break a loop.
        EXPECT_EQ(d.frames(), size_t(std::lround(s.seconds * 44100)));

        const double peak = db(peakOf(d, 0, d.frames()));
        EXPECT_LT(peak, -1.0);
        const double level = activeRmsDb(d);
        EXPECT_GT(level, -30.0) << "too quiet to hear";
        (s.file == "BG.m4a" ? musicLevel : effectLevels.emplace_back()) = level;

        // Starts and ends on silence (the first and last 10 samples lie in
        // the fades), and a loop's last sample leads into its first without
        // a jump.
        const size_t edge = 10;
        EXPECT_LT(db(peakOf(d, 0, edge)), -30.0);
        EXPECT_LT(db(peakOf(d, d.frames() - edge, d.frames())), -30.0);
        if (s.loop) {
            for (const auto& ch : d.pcm) EXPECT_LT(std::fabs(ch.back() - ch.front()), 0.03);
        }
    }
    // Effects share one loudness; the music sits below them.
    ASSERT_FALSE(effectLevels.empty());
    auto [quietest, loudest] = std::minmax_element(effectLevels.begin(), effectLevels.end());
    EXPECT_LT(*loudest - *quietest, 8.0);
    std::nth_element(effectLevels.begin(), effectLevels.begin() + effectLevels.size() / 2, effectLevels.end());
    EXPECT_LT(musicLevel, effectLevels[effectLevels.size() / 2] - 2.0);
}

// Average rate of sign changes, as a rough measure of how bright a sound is.
double crossingsPerSecond(const Decoded& d) {
    const auto& x = d.pcm[0];
    size_t n = 0;
    for (size_t i = 1; i < x.size(); ++i) n += (x[i - 1] < 0) != (x[i] < 0);
    return double(n) / 2 / (double(x.size()) / 44100);
}

// Each file carries the sound its name promises: the low ones are low, the
// crisp and watery ones bright (a recipe on the wrong file shows here).
TEST(SoundPack, LowAndBrightSoundsAreWhereTheirNamesSay) {
    struct Case {
        const char* file;
        bool bright;
    };
    const Case cases[] = {
        {"whale.m4a", false},      {"Belch.m4a", false},     {"Running_Car.m4a", false},
        {"ball fall.m4a", false},  {"nail cutter.m4a", true}, {"Brush.m4a", true},
        {"Shower.mp3", true},      {"Shower.m4a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Decoded d = decode(kPack / c.file);
        ASSERT_EQ(d.error, "");
        if (c.bright) {
            EXPECT_GT(crossingsPerSecond(d), 2000);
        } else {
            EXPECT_LT(crossingsPerSecond(d), 600);
        }
    }
}

// The generator makes the same bytes on every run: a second run of single
// sounds must match the pack byte for byte (AAC in MP4 and MP3 alike).
TEST(SoundPack, GeneratorIsDeterministic) {
    const fs::path tool = fs::path(SPLISHMOOR_BINARY_DIR) / "tools/assetgen/sound/soundgen";
    ASSERT_TRUE(fs::exists(tool));
    const fs::path out = fs::temp_directory_path() / ("soundgen-test-" + std::to_string(getpid()));
    for (std::string name : {"Object Select.m4a", "Trimmer.mp3"}) {
        SCOPED_TRACE(name);
        std::string toolArg = tool.string(), outArg = out.string();
        std::vector<char*> argv = {toolArg.data(), const_cast<char*>("--out"), outArg.data(),
                                   const_cast<char*>("--only"), name.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, toolArg.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        auto bytes = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::vector<char>(std::istreambuf_iterator<char>(in), {});
        };
        auto again = bytes(out / name);
        EXPECT_FALSE(again.empty());
        EXPECT_TRUE(again == bytes(kPack / name));
    }
    fs::remove_all(out);
}

}  // namespace
