// "BG.m4a": a sixteen-bar tune in C major at 120 beats a minute, for
// marimba, pizzicato strings, soft bells and a light shaker. The last bar
// thins out to a rest so the loop point falls in a quiet moment; the
// downbeat comes just after it so the first note keeps its attack.

#include <algorithm>

#include "sounds.h"

namespace soundgen {

namespace {

constexpr double kBeat = 0.5;
constexpr double kBar = 4 * kBeat;
constexpr double kLead = 0.03;

struct Chord {
    int root, fifth;  // bass notes
    int triad[3];
};
constexpr Chord C{48, 55, {60, 64, 67}}, Am{45, 52, {57, 60, 64}}, F{41, 48, {57, 60, 65}},
    G{43, 50, {55, 59, 62}}, Dm{38, 45, {57, 62, 65}}, Em{40, 47, {55, 59, 64}},
    G7{43, 50, {55, 59, 65}};
constexpr Chord kChords[16] = {C, Am, F, G, C, Am, Dm, G, F, G, Em, Am, F, G, G7, C};

struct Note {
    int bar;
    double beat;
    int midi;
    double beats;
};
constexpr Note kMelody[] = {
    {0, 0, 76, 1}, {0, 1, 79, .5}, {0, 1.5, 84, .5}, {0, 2, 79, 1}, {0, 3, 76, 1},
    {1, 0, 81, 1}, {1, 1, 84, .5}, {1, 1.5, 81, .5}, {1, 2, 76, 1.5}, {1, 3.5, 79, .5},
    {2, 0, 77, 1}, {2, 1, 81, .5}, {2, 1.5, 84, .5}, {2, 2, 81, 1}, {2, 3, 77, .5}, {2, 3.5, 79, .5},
    {3, 0, 74, 1}, {3, 1, 79, 1}, {3, 2, 83, 1}, {3, 3, 79, 1},
    {4, 0, 76, .5}, {4, .5, 77, .5}, {4, 1, 79, 1}, {4, 2, 84, 1}, {4, 3, 88, 1},
    {5, 0, 86, 1}, {5, 1, 84, .5}, {5, 1.5, 83, .5}, {5, 2, 81, 1.5}, {5, 3.5, 79, .5},
    {6, 0, 77, 1}, {6, 1, 81, .5}, {6, 1.5, 86, .5}, {6, 2, 84, 1}, {6, 3, 81, 1},
    {7, 0, 83, 1}, {7, 1, 79, 1}, {7, 2, 74, 1.5},
    {8, 0, 84, 1}, {8, 1, 81, .5}, {8, 1.5, 77, .5}, {8, 2, 81, 1}, {8, 3, 84, 1},
    {9, 0, 86, 1}, {9, 1, 83, .5}, {9, 1.5, 79, .5}, {9, 2, 83, 1}, {9, 3, 86, 1},
    {10, 0, 88, 1}, {10, 1, 83, .5}, {10, 1.5, 79, .5}, {10, 2, 76, 1}, {10, 3, 79, 1},
    {11, 0, 81, 1}, {11, 1, 84, .5}, {11, 1.5, 88, .5}, {11, 2, 84, 1}, {11, 3, 81, 1},
    {12, 0, 77, .5}, {12, .5, 81, .5}, {12, 1, 84, 1}, {12, 2, 81, .5}, {12, 2.5, 84, .5}, {12, 3, 81, 1},
    {13, 0, 79, .5}, {13, .5, 83, .5}, {13, 1, 86, 1}, {13, 2, 83, .5}, {13, 2.5, 81, .5}, {13, 3, 79, 1},
    {14, 0, 77, 1}, {14, 1, 76, .5}, {14, 1.5, 74, .5}, {14, 2, 79, 1}, {14, 3, 74, 1},
    {15, 0, 72, 1.5}, {15, 2, 76, .5}, {15, 2.5, 79, .5},
};

double at(int bar, double beat) { return kLead + bar * kBar + beat * kBeat; }

// Marimba: a sine bar with its tuned fourth-octave partial and a mallet tick;
// held for its written length, then damped.
auto marimba(double hz, double held, double level) {
    const double tau = 0.45 * std::clamp(440.0 / hz, 0.5, 1.5);
    return [=](double t) {
        double v = sine(hz * t) * perc(t, 0.002, tau) +
                   0.25 * sine(3.93 * hz * t) * perc(t, 0.001, tau * 0.18) +
                   0.08 * sine(9.2 * hz * t) * perc(t, 0.0005, 0.02);
        double damp = t < held ? 1.0 : std::exp(-(t - held) / 0.08);
        return level * v * damp;
    };
}

// Pizzicato: a sawtooth string through a low-pass that closes after the pluck.
auto pizzicato(double hz, double level) {
    Phasor ph;
    Biquad lp = Biquad::lowpass(hz * 8);
    int frame = 0;
    return [=](double t) mutable {
        if (frame++ % 16 == 0) lp.retune(Biquad::lowpass(hz * (1.5 + 7 * std::exp(-t / 0.04)), 0.8));
        return level * lp.process(saw(ph.tick(hz), hz / kRate)) * perc(t, 0.004, 0.22);
    };
}

// Soft bell: gentle inharmonic FM with a long ring.
auto bell(double hz, double level) {
    return [=](double t) {
        double index = 1.2 * std::exp(-t / 0.5);
        return level * (fm(t, hz, hz * 3.5, index) * perc(t, 0.003, 1.1) +
                        0.3 * sine(2.76 * hz * t) * perc(t, 0.002, 0.4));
    };
}

auto shaker(double level, uint64_t seed) {
    Rng n(seed);
    Biquad hp = Biquad::highpass(7000);
    return [=](double t) mutable { return level * hp.process(n.bipolar()) * perc(t, 0.004, 0.018); };
}

}  // namespace

void musicRecipe(Render& r) {
    for (const Note& n : kMelody)
        r.event(at(n.bar, n.beat), n.beats * kBeat + 0.6, marimba(midiHz(n.midi), n.beats * kBeat, 0.5), 0.1);

    for (int bar = 0; bar < 16; ++bar) {
        const Chord& c = kChords[bar];
        const bool last = bar == 15;
        r.event(at(bar, 0), 1.5, pizzicato(midiHz(c.root), 0.45), -0.1);
        if (!last) r.event(at(bar, 2), 1.5, pizzicato(midiHz(c.fifth), 0.4), -0.1);
        for (double beat : {1.0, 3.0}) {
            if (last && beat > 1) break;
            for (int note : c.triad) r.event(at(bar, beat), 1.0, pizzicato(midiHz(note), 0.12), -0.4);
        }
        if (bar % 2 == 0 && !last) r.event(at(bar, 0), 3.5, bell(midiHz(c.triad[2] + 12), 0.12), 0.4);
        for (int eighth = 0; eighth < 8 && !(last && eighth >= 4); ++eighth)
            r.event(at(bar, eighth * 0.5), 0.1, shaker(eighth % 2 ? 0.05 : 0.03, r.rng().next()), 0.3);
    }
    // Little sparkles at the ends of the phrases.
    for (int bar : {3, 7, 11}) {
        const Chord& c = kChords[bar];
        r.event(at(bar, 3), 3.0, bell(midiHz(c.triad[1] + 24), 0.08), 0.5);
        r.event(at(bar, 3.5), 3.0, bell(midiHz(c.triad[2] + 24), 0.08), 0.5);
    }
}

}  // namespace soundgen
