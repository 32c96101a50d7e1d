#pragma once
// The small sound vocabulary the recipes are written in: oscillators,
// envelopes, deterministic noise, one-pole and biquad filters, and the
// finishing steps every sound goes through (loop seam, end fades, loudness).
// Time is in seconds, phase in cycles (0..1), levels are linear.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double gainToDb(double g) { return g > 0 ? 20.0 * std::log10(g) : -200.0; }
inline double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
// Musical pitch: MIDI note number to Hz (69 = A4 = 440 Hz).
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Deterministic random numbers (splitmix64), so every run makes the same sound.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                        // [0, 1)
    double range(double lo, double hi);      // [lo, hi)
    double bipolar() { return range(-1, 1); }

private:
    uint64_t state_;
};

// White noise in [-1, 1) as a pure function of the sample index: indices taken
// modulo a loop's period give noise that repeats exactly with the loop.
double hashNoise(uint64_t seed, int64_t index);

// The frequency nearest to hz that fits a whole number of cycles in seconds.
double fitFrequency(double hz, double seconds);

// --- Oscillators -----------------------------------------------------------

// A running phase for oscillators whose frequency changes over time.
struct Phasor {
    double phase = 0;
    // Returns the phase for this sample, then advances by hz.
    double tick(double hz) {
        double p = phase;
        phase += hz / kRate;
        phase -= std::floor(phase);
        return p;
    }
};

inline double sine(double phase) { return std::sin(kTwoPi * phase); }
inline double triangle(double phase) {
    double p = phase - std::floor(phase);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}
// Band-limited sawtooth and pulse (polyBLEP); dt is the phase step per sample.
double saw(double phase, double dt);
double pulse(double phase, double dt, double width = 0.5);
// Two-operator FM: carrier at fc, modulator at fm, modulation index.
inline double fm(double t, double fc, double fmod, double index) {
    return std::sin(kTwoPi * fc * t + index * std::sin(kTwoPi * fmod * t));
}

// --- Envelopes -------------------------------------------------------------

// Attack, decay to sustain, hold until gate, release; zero before 0.
double adsr(double t, double attack, double decay, double sustain, double gate, double release);
// A struck sound: linear attack, then exponential decay with time constant tau.
double perc(double t, double attack, double tau);
// Smooth 0..1 step over [a, b].
double smoothstep(double a, double b, double x);
// A window that rises over rise seconds, holds, and falls over fall seconds before len.
double window(double t, double len, double rise, double fall);

// --- Filters ---------------------------------------------------------------

struct OnePole {
    double y = 0;
    double lowpass(double x, double hz);
    double highpass(double x, double hz) { return x - lowpass(x, hz); }
};

// Second-order section (RBJ cookbook forms), direct form I.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    static Biquad bandpass(double hz, double q);  // 0 dB peak gain
    static Biquad peak(double hz, double q, double db);
    static Biquad highShelf(double hz, double q, double db);
    // Re-tunes in place, keeping the state (for swept filters).
    void retune(const Biquad& shape);
    double process(double x);
};

// --- Finished sound --------------------------------------------------------

// PCM at kRate, one vector per channel.
struct Audio {
    std::vector<std::vector<float>> channels;
    int frames() const { return channels.empty() ? 0 : static_cast<int>(channels[0].size()); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
};

// Makes the first `period` frames a loop: the frames after it (the ring-out
// past the loop point) are crossfaded over the start, then cut off.
void foldLoop(Audio& a, int period);
// Raised-cosine fades over the first and last `seconds`.
void fadeEnds(Audio& a, double seconds);
void applyGain(Audio& a, double gain);
double peakLevel(const Audio& a);  // linear, largest |sample|
double rmsLevel(const Audio& a);   // linear, over all samples and channels
// Programme loudness in LUFS, after ITU-R BS.1770: K-weighting, 400 ms blocks
// with 75 % overlap, absolute and relative gates. Sounds shorter than one
// block are measured as one block.
double loudnessLufs(const Audio& a);

}  // namespace soundgen
