// The real audio back end, heard through SDL's "disk" driver: the mixed
// output goes to a raw file that the test reads back. The sounds are encoded
// by the test itself with the ffmpeg program.
#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/decoder.h"
#include "engine/audio/mixer_backend.h"
#include "engine/base/engine.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"

// Plays encoded tones through the real mixer and judges the result by the loudness of the samples
// it writes. The tones are encoded once per suite; each test then points SDL's disk driver at a
// new raw file, opens the audio subsystem and installs the mixer back end in the engine. A test
// makes a call on the engine and then asks nextPeak, which waits for fresh output and returns its
// loudest sample, so 0 means silence. The device must be closed before SDL's audio subsystem is
// shut down. The decoder test at the end needs no device.
extern char** environ;

using namespace stage;
namespace fs = std::filesystem;

namespace {

constexpr size_t kBuffer = 1024 * 4;  // one mixer buffer: 1024 stereo 16-bit frames

// Runs a program found on the PATH and waits for it. No shell is involved, so arguments with
// spaces need no quoting. Only a normal exit with status 0 counts as success; a child ended by a
// signal gives false.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`. It is taken by value, so they are writable and
    // stay alive until the child has ended.
    for (auto& a : args) argv.push_back(a.data());
    // posix_spawnp finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The result is an error number, 0 for success, and not -1 with errno. The child gets this
    // process's environment.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A 440 Hz tone of the given length in the file's format.
bool encodeTone(const fs::path& file, const char* codec, double seconds) {
    // The input is generated by ffmpeg's lavfi source, so no sound file is needed. -y overwrites
    // without asking and -nostdin keeps ffmpeg from waiting for keys.
    return run({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
                "-i", "sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds),
                "-ac", "2", "-c:a", codec, file.string()});
}

class MixerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // googletest calls this once for each suite, and the suites derived from this class
        // inherit it. The directory is therefore made, deleted and made again under the same name,
        // which is why the pointer is set back to null.
        dir_ = new fs::path(fs::temp_directory_path() / ("audio-mixer-" + std::to_string(::getpid())));
        fs::create_directories(*dir_);
        // Encoding stops at the first failure. The result is kept for SetUp, which can then fail
        // each test with a message.
        encoded_ = encodeTone(*dir_ / "tone.m4a", "aac", 0.5) &&
                   encodeTone(*dir_ / "tone.mp3", "libmp3lame", 0.5) &&
                   encodeTone(*dir_ / "short.mp3", "libmp3lame", 0.1);
        // Two kinds of unplayable file: one with 3000 bytes that are no audio container, and one
        // with no bytes at all.
        std::ofstream(*dir_ / "corrupt.m4a") << std::string(3000, 'x');
        std::ofstream(*dir_ / "empty.mp3") << "";
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir_);
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(encoded_) << "the ffmpeg program could not encode the test sounds";
        savedPaths_ = FileUtils::searchPaths();
        FileUtils::setSearchPaths({dir_->string()});
        Trace::capture(true);
        Trace::clearCaptured();
        // Every test writes to a file of its own, so its byte offsets start at 0 and no earlier
        // sound can be measured.
        out_ = *dir_ / ("out-" + std::to_string(++run_) + ".raw");
        // SDL reads the driver's name when audio is initialised and the file's name when the
        // device is opened, so both must be set before the lines below.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        auto backend = makeMixerAudioBackend();
        ASSERT_TRUE(backend) << "no disk audio device";
        AudioEngine::install(std::move(backend));
    }
    void TearDown() override {
        // The back end has to go while SDL's audio is still initialised, hence this order.
        Engine::shutdown();  // closes the device
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Trace::capture(false);
        Trace::clearCaptured();
        FileUtils::setSearchPaths(savedPaths_);
    }

    // A file that does not exist yet counts as size 0 instead of throwing, so nextPeak can wait
    // for it to appear.
    static size_t outputSize(const fs::path& p) {
        std::error_code ec;
        auto n = fs::file_size(p, ec);
        return ec ? 0 : static_cast<size_t>(n);
    }

    // The loudest sample of the next `buffers` mixer buffers, skipping the one
    // that may have been mixed before the last call.
    int nextPeak(int buffers = 8) {
        // With 40960 bytes written and 8 buffers asked for, one buffer is skipped, so the window
        // runs from 45056 to 77824: 32768 bytes, or 16384 samples.
        size_t from = outputSize(out_) + kBuffer;
        size_t to = from + buffers * kBuffer;
        // A stalled device ends in a failure after ten seconds instead of a hang. The -1 fails the
        // callers' checks for silence and for sound alike.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (outputSize(out_) < to) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the disk audio device stopped writing";
                return -1;
            }
            // SDL writes the file from its own audio thread, so the test only has to watch it
            // grow.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(out_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> samples((to - from) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(to - from));
        int peak = 0;
        // The magnitude is taken as an int because that of the lowest sample, -32768, does not fit
        // in 16 bits.
        for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }

    // The text searched for ends after the file name, so a line counts whatever its reason is.
    static int assetMissingLines(const std::string& file) {
        std::string needle = "\"ev\":\"asset-missing\",\"file\":\"" + file + "\"";
        return static_cast<int>(std::count_if(Trace::captured().begin(), Trace::captured().end(),
                                              [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
    }

    AudioEngine& audio() { return AudioEngine::instance(); }

    static inline fs::path* dir_ = nullptr;
    static inline bool encoded_ = false;
    // Never reset, so the output files keep different numbers across the suites of one run.
    static inline int run_ = 0;
    fs::path out_;
    std::vector<std::string> savedPaths_;
};

constexpr int kAudible = 2000;  // the tone peaks near 1/8 of full scale

class MixerEffect : public MixerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MixerEffect, ALoopIsHeardUntilItIsStopped) {
    EXPECT_EQ(nextPeak(), 0) << "silence before anything plays";
    unsigned id = audio().playEffect(GetParam(), true);
    EXPECT_GT(nextPeak(40), kAudible);  // longer than the sound: it loops
    // Forty buffers are 40960 frames, about 0.93 s at 44.1 kHz, and the sound lasts 0.5 s. Without
    // looping it would be over by now.
    EXPECT_TRUE(audio().backend().isEffectActive(id));

    // A paused effect is silent but still active, which tells it apart from a stopped one.
    audio().pauseEffect(id);
    EXPECT_EQ(nextPeak(), 0);
    EXPECT_TRUE(audio().backend().isEffectActive(id));
    audio().resumeEffect(id);
    EXPECT_GT(nextPeak(), kAudible);

    audio().stopEffect(id);
    EXPECT_EQ(nextPeak(), 0);
    EXPECT_FALSE(audio().backend().isEffectActive(id));
}

INSTANTIATE_TEST_SUITE_P(Formats, MixerEffect, ::testing::Values("tone.m4a", "tone.mp3"),
                         [](const auto& info) {
                             // Cuts off "tone.", since a dot is not allowed in a test name.
                             return std::string(info.param).substr(5);  // "m4a", "mp3"
                         });

TEST_F(MixerTest, AOneShotEffectFinishesByItself) {
    unsigned id = audio().playEffect("short.mp3");
    EXPECT_TRUE(audio().backend().isEffectActive(id));
    // Called only for the time it takes; the peak is of no interest, as the sound may still be
    // heard at its start.
    nextPeak(20);  // about half a second: the 0.1 s sound is over
    EXPECT_EQ(nextPeak(), 0);
    EXPECT_FALSE(audio().backend().isEffectActive(id));
    // Its finished id is harmless, and its channel is used again.
    audio().stopEffect(id);
    unsigned next = audio().playEffect("tone.mp3", true);
    EXPECT_GT(nextPeak(), kAudible);
    EXPECT_TRUE(audio().backend().isEffectActive(next));
}

TEST_F(MixerTest, ManyLoopsAtOnceGetChannelsAndStopAllEndsPausedOnesToo) {
    // Forty equal tones at 0.05 add up to twice a single tone, near a quarter of full scale.
    audio().setEffectsVolume(0.05f);  // forty tones at once must not clip
    std::vector<unsigned> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio().playEffect("tone.m4a", true));
    for (unsigned id : ids) EXPECT_TRUE(audio().backend().isEffectActive(id)) << id;
    // The volume is turned down, so the limit for a full tone does not apply and anything but
    // silence will do.
    EXPECT_GT(nextPeak(), 0);
    audio().pauseEffect(ids[0]);
    audio().stopAllEffects();
    EXPECT_EQ(nextPeak(), 0);
    for (unsigned id : ids) EXPECT_FALSE(audio().backend().isEffectActive(id)) << id;
    // The channel that was paused when it was stopped plays the next one.
    audio().setEffectsVolume(1.f);
    audio().playEffect("tone.mp3", true);
    EXPECT_GT(nextPeak(), kAudible);
}

TEST_F(MixerTest, MusicPausesResumesAndStopsApartFromEffects) {
    audio().playMusic("tone.m4a", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_GT(nextPeak(40), kAudible);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(nextPeak(), 0);

    // Effects play while the music is paused; stopping them leaves the music be.
    unsigned fx = audio().playEffect("tone.mp3", true);
    EXPECT_GT(nextPeak(), kAudible);
    audio().stopAllEffects();
    EXPECT_EQ(nextPeak(), 0);
    EXPECT_FALSE(audio().backend().isEffectActive(fx));

    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_GT(nextPeak(), kAudible);
    // Volume 0 mutes the music without stopping it, unlike the stop below, which also releases the
    // track.
    audio().setMusicVolume(0.f);
    EXPECT_EQ(nextPeak(), 0);
    audio().setMusicVolume(1.f);
    audio().stopMusic(true);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().willPlayMusic());
    EXPECT_EQ(nextPeak(), 0);

    // A new track replaces a paused one and plays.
    audio().playMusic("tone.mp3", true);
    audio().pauseMusic();
    audio().playMusic("tone.m4a", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_GT(nextPeak(), kAudible);
}

class MixerBadFile : public MixerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MixerBadFile, IsOneAssetMissingLineAndSilence) {
    setLogQuiet(true);
    // Four uses of one bad file, as effect and as music, must share a single report.
    audio().playEffect(GetParam(), true);
    audio().playEffect(GetParam(), true);
    audio().preloadEffect(GetParam());
    audio().playMusic(GetParam(), true);
    setLogQuiet(false);
    EXPECT_EQ(assetMissingLines(GetParam()), 1);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(nextPeak(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, MixerBadFile,
                         ::testing::Values("missing.mp3", "corrupt.m4a", "empty.mp3"),
                         [](const auto& info) {
                             std::string n = info.param;
                             // "missing.mp3" becomes "missing", because test names cannot hold a
                             // dot.
                             return n.substr(0, n.find('.'));
                         });

TEST(Decoder, GivesPcmOfTheRequestedFormat) {
    fs::path dir = fs::temp_directory_path() / ("audio-decoder-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(encodeTone(dir / "t.m4a", "aac", 0.5));
    PcmFormat mono;
    // The file is stereo at 44.1 kHz, so asking for one channel at 22.05 kHz makes the decoder
    // convert both.
    mono.channels = 1;
    mono.rate = 22050;
    DecodedAudio d = decodeAudioFile((dir / "t.m4a").string(), mono);
    // The samples are in memory by now. Cleaning up before the assertion matters because a failed
    // ASSERT leaves the test at once.
    fs::remove_all(dir);
    ASSERT_TRUE(d.ok()) << d.error;
    // Half a second at 22.05 kHz, give or take the codec's padding.
    size_t frames = d.pcm.size() / 2;
    // A mono frame is one 16-bit sample, hence the division by 2. Exactly half a second would be
    // 11025 frames.
    EXPECT_GT(frames, 10000u);
    EXPECT_LT(frames, 13000u);
}

}  // namespace
