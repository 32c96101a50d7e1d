/*
 * Provides the signal maths that recipes call sample by sample, and the steps that finish and
 * measure a whole Audio buffer. The oscillators and envelopes keep nothing between calls: time or
 * phase comes from the caller. Rng, OnePole and Biquad do carry state, so one filter instance
 * serves one signal and must see its samples in order. The Biquad factories only work out
 * coefficients; process() applies them.
 */
#include "dsp.h"

#include <algorithm>

namespace soundgen {

uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The shift keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 -
// 2^-53 and never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

double hashNoise(uint64_t seed, int64_t index) {
    // Multiplying the seed keeps small seeds apart: with a bare XOR, seed 0 at index 1 would equal
    // seed 1 at index 0.
    Rng r(seed * 0x100000001B3ull ^ static_cast<uint64_t>(index));
    return r.bipolar();
}

double fitFrequency(double hz, double seconds) {
    // At least one cycle, so a low pitch never becomes 0 Hz. For example, 100.3 Hz over 2 s is
    // 200.6 cycles, rounded to 201, which gives 100.5 Hz.
    double cycles = std::max(1.0, std::round(hz * seconds));
    return cycles / seconds;
}

namespace {
// Correction for a unit step at phase 0 of a phase running with step dt.
double blep(double p, double dt) {
    // The correction runs from -1 to 0 in the sample step after the jump, and from 0 to 1 in the
    // step before it.
    if (p < dt) {
        p /= dt;
        return p + p - p * p - 1.0;
    }
    if (p > 1.0 - dt) {
        p = (p - 1.0) / dt;
        return p * p + p + p + 1.0;
    }
    return 0.0;
}
double frac(double x) { return x - std::floor(x); }
}  // namespace

double saw(double phase, double dt) {
    double p = frac(phase);
    // The wrap is a downward jump, so the correction is subtracted: at p = 0 the result is -1 + 1
    // = 0, the middle of the jump.
    return 2.0 * p - 1.0 - blep(p, dt);
}

double pulse(double phase, double dt, double width) {
    double p = frac(phase);
    double v = p < width ? 1.0 : -1.0;
    // The upward edge lies at phase 0 and the downward one at width; the shift moves the latter to
    // 0 for blep(), e.g. p = width = 0.25 gives frac(1.0) = 0.
    return v + blep(p, dt) - blep(frac(p + 1.0 - width), dt);
}

double adsr(double t, double attack, double decay, double sustain, double gate, double release) {
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < gate) return held(t);
    // Release starts from the level reached at the gate, not from sustain: with attack 0.1 and
    // gate 0.05 it falls from 0.5. The release time must be above zero.
    return held(gate) * std::max(0.0, 1.0 - (t - gate) / release);
}

double perc(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

double smoothstep(double a, double b, double x) {
    double u = clamp01((x - a) / (b - a));
    return u * u * (3 - 2 * u);
}

double window(double t, double len, double rise, double fall) {
    if (t < 0 || t > len) return 0;
    // A zero rise or fall bypasses smoothstep(), which would divide by zero when its two edges
    // coincide.
    double up = rise > 0 ? smoothstep(0, rise, t) : 1.0;
    double down = fall > 0 ? 1.0 - smoothstep(len - fall, len, t) : 1.0;
    return up * down;
}

double OnePole::lowpass(double x, double hz) {
    // The coefficient is worked out on each call, so the cutoff may move freely. highpass()
    // advances the same y, so use only one of the two per sample.
    double a = 1.0 - std::exp(-kTwoPi * hz / kRate);
    y += a * (x - y);
    return y;
}

namespace {
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = b0 / a0;
    q.b1 = b1 / a0;
    q.b2 = b2 / a0;
    q.a1 = a1 / a0;
    q.a2 = a2 / a0;
    return q;
}
struct Omega {
    double c, s;
    Omega(double hz) {
        // Staying below half the sample rate keeps the sine positive; at or past that point the
        // filters would no longer be stable.
        double w = kTwoPi * std::clamp(hz, 1.0, kRate * 0.49) / kRate;
        c = std::cos(w);
        s = std::sin(w);
    }
};
}  // namespace

Biquad Biquad::lowpass(double hz, double q) {
    Omega w(hz);
    double al = w.s / (2 * q);
    return normalised((1 - w.c) / 2, 1 - w.c, (1 - w.c) / 2, 1 + al, -2 * w.c, 1 - al);
}

Biquad Biquad::highpass(double hz, double q) {
    Omega w(hz);
    double al = w.s / (2 * q);
    return normalised((1 + w.c) / 2, -(1 + w.c), (1 + w.c) / 2, 1 + al, -2 * w.c, 1 - al);
}

Biquad Biquad::bandpass(double hz, double q) {
    Omega w(hz);
    double al = w.s / (2 * q);
    return normalised(al, 0, -al, 1 + al, -2 * w.c, 1 - al);
}

Biquad Biquad::peak(double hz, double q, double db) {
    Omega w(hz);
    double al = w.s / (2 * q);
    // A is the square root of the linear gain, because the gain at the centre is (al * A) / (al /
    // A) = A * A. At 0 dB both halves match and the signal passes unchanged.
    double A = std::pow(10.0, db / 40.0);
    return normalised(1 + al * A, -2 * w.c, 1 - al * A, 1 + al / A, -2 * w.c, 1 - al / A);
}

Biquad Biquad::highShelf(double hz, double q, double db) {
    Omega w(hz);
    double al = w.s / (2 * q);
    double A = std::pow(10.0, db / 40.0);
    double sa = 2 * std::sqrt(A) * al;
    return normalised(A * ((A + 1) + (A - 1) * w.c + sa), -2 * A * ((A - 1) + (A + 1) * w.c),
                      A * ((A + 1) + (A - 1) * w.c - sa), (A + 1) - (A - 1) * w.c + sa,
                      2 * ((A - 1) - (A + 1) * w.c), (A + 1) - (A - 1) * w.c - sa);
}

// Assigning a whole Biquad instead would also clear the past samples and cause a click in
// mid-sound.
void Biquad::retune(const Biquad& shape) {
    b0 = shape.b0;
    b1 = shape.b1;
    b2 = shape.b2;
    a1 = shape.a1;
    a2 = shape.a2;
}

double Biquad::process(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void foldLoop(Audio& a, int period) {
    for (auto& ch : a.channels) {
        int n = static_cast<int>(ch.size());
        // With 10 frames and a period of 8, frame 0 becomes old frame 8, which naturally follows
        // frame 7, and frame 1 is an even mix of 1 and 9. Sounds shorter than the period are left
        // as they are.
        int overlap = std::min(n - period, period);
        for (int i = 0; i < overlap; ++i) {
            double w = static_cast<double>(i) / overlap;
            ch[i] = static_cast<float>(ch[i] * w + ch[period + i] * (1.0 - w));
        }
        ch.resize(std::min(n, period));
    }
}

void fadeEnds(Audio& a, double seconds) {
    int len = std::max(1, static_cast<int>(seconds * kRate));
    for (auto& ch : a.channels) {
        int n = static_cast<int>(ch.size());
        // Half the length at most, so the two fades never overlap in a short sound.
        int m = std::min(len, n / 2);
        for (int i = 0; i < m; ++i) {
            double u = std::sin(0.5 * std::numbers::pi * i / m);
            float g = static_cast<float>(u * u);
            ch[i] *= g;
            ch[n - 1 - i] *= g;
        }
    }
}

void applyGain(Audio& a, double gain) {
    for (auto& ch : a.channels)
        for (auto& s : ch) s = static_cast<float>(s * gain);
}

double peakLevel(const Audio& a) {
    double p = 0;
    for (const auto& ch : a.channels)
        for (float s : ch) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double rmsLevel(const Audio& a) {
    double sum = 0;
    size_t n = 0;
    for (const auto& ch : a.channels) {
        for (float s : ch) sum += static_cast<double>(s) * s;
        n += ch.size();
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

double loudnessLufs(const Audio& a) {
    const int n = a.frames();
    if (n == 0) return -200.0;
    // K-weighted squares, summed over the channels (all weighted 1).
    std::vector<double> power(n, 0.0);
    // Each channel gets fresh filters, as their state must not leak between channels. The channels
    // need at least as many frames as the first.
    for (const auto& ch : a.channels) {
        Biquad shelf = Biquad::highShelf(1681.974, 0.7071752, 3.99984);
        Biquad high = Biquad::highpass(38.13547, 0.5003270);
        for (int i = 0; i < n; ++i) {
            double k = high.process(shelf.process(ch[i]));
            power[i] += k * k;
        }
    }
    // At 44100 Hz a block is 17640 frames and the step 4410; a remainder shorter than one step is
    // not measured.
    const int block = std::min(n, static_cast<int>(0.4 * kRate));
    const int step = std::max(1, block / 4);
    std::vector<double> blocks;
    for (int start = 0; start + block <= n; start += step) {
        double sum = 0;
        for (int i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / block);
    }
    auto lufs = [](double p) { return p > 0 ? -0.691 + 10.0 * std::log10(p) : -200.0; };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : blocks) {
            if (lufs(p) > gate) {
                sum += p;
                ++count;
            }
        }
        return count ? sum / count : 0.0;
    };
    double absolute = gatedMean(-70.0);
    // No block above the absolute gate counts as silence. Otherwise the second gate sits 10 below
    // the first mean, and the loudest block always passes it.
    if (absolute <= 0) return -200.0;
    return lufs(gatedMean(lufs(absolute) - 10.0));
}

}  // namespace soundgen
