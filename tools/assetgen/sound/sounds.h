#pragma once
// The table of every sound the game plays and the render context the recipes
// draw into. A recipe writes continuous layers (stream) and timed events
// (event); synthesise() then folds loops, fades the ends and sets the level.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"

namespace soundgen {

class Render;

struct SoundSpec {
    const char* file;   // exactly the name the game asks for
    double seconds;     // length of the file, or of one loop period
    bool loop;          // the game loops it: the end flows into the start
    int channels;       // 1 for effects, 2 for music
    double lufs;        // target loudness
    double ring;        // seconds rendered past the end; loops fold them over the start
    void (*recipe)(Render&);
};

const std::vector<SoundSpec>& soundTable();

// Frames in the finished file: the nominal length rounded to whole codec
// frames (1024 samples for AAC, 1152 for MP3). Decoders that keep whole
// frames then give exactly the loop, with no padding at the seam.
int frameCount(const SoundSpec& spec);

class Render {
public:
    explicit Render(const SoundSpec& spec);

    double seconds() const { return seconds_; }
    bool loop() const { return loop_; }
    int frames() const { return frames_; }
    Rng& rng() { return rng_; }

    // A frequency that repeats with the loop (whole cycles per period);
    // one-shot sounds keep hz as it is.
    double fit(double hz) const { return loop_ ? fitFrequency(hz, seconds_) : hz; }
    // White noise at time t that repeats with the loop period; salt picks
    // an independent stream.
    double noise(double t, uint64_t salt = 0) const;

    // Adds v at frame i; pan from -1 (left) to 1 (right), ignored in mono.
    void add(int i, double v, double pan = 0) { add(i, v, Pan(pan)); }

    // A continuous layer over the whole rendering: f(t) is called once per
    // frame, in order, so it may keep filter and phase state.
    template <class F>
    void stream(F f, double pan = 0) {
        const Pan p(pan);
        for (int i = 0; i < frames_; ++i) add(i, f(static_cast<double>(i) / kRate), p);
    }

    // A timed event: f(local time) is called once per frame from start for
    // dur seconds. In a loop it also sounds one period later (from a fresh
    // copy of f), so that the folded start matches what follows it.
    template <class F>
    void event(double start, double dur, F f, double pan = 0) {
        F again = f;
        place(start, dur, f, pan);
        if (loop_) place(start + seconds_, dur, again, pan);
    }

    std::vector<std::vector<float>> take() { return std::move(channels_); }

private:
    // Equal-power pan gains, unity in the centre.
    struct Pan {
        double left, right;
        explicit Pan(double pan);
    };
    void add(int i, double v, const Pan& p);

    template <class F>
    void place(double start, double dur, F& f, double pan) {
        const Pan p(pan);
        const int first = static_cast<int>(std::lround(start * kRate));
        const int count = static_cast<int>(std::lround(dur * kRate));
        for (int k = 0; k < count && first + k < frames_; ++k) {
            double v = f(static_cast<double>(k) / kRate);
            if (first + k >= 0) add(first + k, v, p);
        }
    }

    int period_;
    double seconds_;
    bool loop_;
    int frames_;
    uint64_t seed_;
    Rng rng_;
    std::vector<std::vector<float>> channels_;
};

// Renders a sound: recipe, loop fold, end fades, loudness and peak ceiling.
Audio synthesise(const SoundSpec& spec);

// Key figures of a finished sound, as printed by --verbose.
struct Figures {
    double seconds, peakDb, rmsDb, lufs;
};
Figures measure(const Audio& a);

// Level rules every sound keeps.
inline constexpr double kPeakCeilingDb = -3.0;  // leaves room for codec overshoot below -1 dBFS
inline constexpr double kEndFadeSeconds = 0.006;

// Recipes defined outside the effects file.
void musicRecipe(Render& r);

}  // namespace soundgen
