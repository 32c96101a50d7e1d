#include "sounds.h"

#include <algorithm>

namespace soundgen {

namespace {

uint64_t nameSeed(const char* s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
    return h;
}

// --- Shared pieces ----------------------------------------------------------

// One bubble: a sine whose pitch rises as it dies away.
auto bubble(double hz, double dur, double rise, double level) {
    Phasor ph;
    return [=](double t) mutable {
        double f = hz * (1.0 + rise * t / dur);
        return level * sine(ph.tick(f)) * perc(t, 0.002, dur * 0.3);
    };
}

// A short metallic or wooden tick: a damped sine with a grain of noise.
auto tick(double hz, double tau, double level, uint64_t seed) {
    Rng n(seed);
    return [=](double t) mutable {
        return level * (0.7 * sine(hz * t) + 0.3 * n.bipolar()) * perc(t, 0.0003, tau);
    };
}

// Scatters count bubbles over [from, to) seconds.
void bubbles(Render& r, int count, double from, double to, double lowHz, double highHz,
             double level) {
    Rng& g = r.rng();
    for (int k = 0; k < count; ++k) {
        double start = g.range(from, to);
        double dur = g.range(0.03, 0.08);
        r.event(start, dur, bubble(g.range(lowHz, highHz), dur, g.range(0.8, 2.2),
                                   level * g.range(0.35, 1.0)));
    }
}

// --- Recipes ----------------------------------------------------------------

// Short bright pop: a sine that drops in pitch, an overtone and a click.
void selectClick(Render& r) {
    Phasor body, over;
    Biquad hp = Biquad::highpass(3000);
    Rng n(r.rng().next());
    r.event(0.0, r.seconds(), [=](double t) mutable {
        double f = 720 + 1150 * std::exp(-t / 0.012);
        double v = sine(body.tick(f)) * perc(t, 0.0015, 0.035);
        v += 0.35 * sine(over.tick(f * 2.5)) * perc(t, 0.001, 0.012);
        v += 0.5 * hp.process(n.bipolar()) * perc(t, 0.0005, 0.003);
        return v;
    });
}

// Running water: hiss and a softer splash band with a gentle flutter, and
// droplets pinging on top.
void waterWith(Render& r, double bright, double flutterHz) {
    Biquad hp = Biquad::highpass(350), lp = Biquad::lowpass(5200 * bright);
    Biquad splash = Biquad::bandpass(1100 * bright, 0.7);
    const double f1 = r.fit(flutterHz), f2 = r.fit(flutterHz * 2.3), f3 = r.fit(0.5);
    r.stream([=, &r](double t) mutable {
        double hiss = lp.process(hp.process(r.noise(t)));
        double band = splash.process(r.noise(t, 1));
        double flutter = 1 + 0.18 * sine(f1 * t) + 0.1 * sine(f2 * t + 0.3);
        return (0.55 * hiss + 0.9 * band * (1 + 0.25 * sine(f3 * t))) * flutter;
    });
    Rng& g = r.rng();
    const int drops = static_cast<int>(r.seconds() * 14);
    for (int k = 0; k < drops; ++k) {
        double hz = g.range(1800, 3800), level = g.range(0.05, 0.18);
        Phasor ph;
        r.event(g.range(0, r.seconds()), 0.03, [=](double t) mutable {
            return level * sine(ph.tick(hz * (1 + 2.0 * t / 0.03))) * perc(t, 0.001, 0.006);
        });
    }
}
void showerRhino(Render& r) { waterWith(r, 1.0, 3.1); }
void showerElephant(Render& r) { waterWith(r, 0.85, 2.6); }

// Squishy lather: a band of noise that swings with each squeeze, and bubbles.
void soap(Render& r) {
    const double squeeze = r.fit(2.5);
    Biquad band = Biquad::bandpass(700, 3.0);
    r.stream([=, &r](double t) mutable {
        double s = 0.5 - 0.5 * std::cos(kTwoPi * squeeze * t);
        band.retune(Biquad::bandpass(450 + 700 * s, 3.0));
        return 0.9 * band.process(r.noise(t)) * (0.25 + s * s);
    });
    bubbles(r, static_cast<int>(r.seconds() * 22), 0, r.seconds(), 250, 900, 0.5);
}

// Thick shampoo pouring: a soft stream with glugs, and a plop at the end.
void shampooPour(Render& r) {
    Biquad band = Biquad::bandpass(800, 1.2), lp = Biquad::lowpass(2500);
    const double len = r.seconds();
    r.stream([=, &r](double t) mutable {
        double v = lp.process(band.process(r.noise(t)));
        return 0.5 * v * window(t, len, 0.15, 0.6) * (0.7 + 0.3 * sine(3.3 * t));
    });
    Rng& g = r.rng();
    for (int k = 0; k < 6; ++k)
        r.event(0.12 + k * 0.27, 0.16, bubble(g.range(200, 320), 0.16, 1.2, 0.9 - 0.08 * k));
    r.event(1.72, 0.12, bubble(420, 0.12, 2.5, 0.6));
}

// Hair dryer: a warm motor hum, a faint fan whine and lots of air.
void hairDryer(Render& r) {
    const double f0 = r.fit(118), whine = r.fit(1870), wobble = r.fit(0.667);
    Phasor motor;
    Biquad warm = Biquad::lowpass(700, 0.9);
    Biquad air = Biquad::bandpass(1400, 0.5), airLp = Biquad::lowpass(5000);
    r.stream([=, &r](double t) mutable {
        double hum = warm.process(saw(motor.tick(f0), f0 / kRate)) + 0.3 * sine(2 * f0 * t);
        double wind = airLp.process(air.process(r.noise(t)));
        return 0.55 * hum + 0.9 * wind * (1 + 0.06 * sine(wobble * t)) + 0.03 * sine(whine * t);
    });
}

// Hair trimmer: a narrow pulse buzz with a bright body and a little vibrato.
void trimmer(Render& r) {
    const double f0 = r.fit(125), vib = r.fit(5), rattle = r.fit(62.5);
    Phasor ph;
    Biquad hp = Biquad::highpass(150), body = Biquad::peak(2200, 1.5, 9), lp = Biquad::lowpass(6000);
    r.stream([=, &r](double t) mutable {
        double f = f0 * (1 + 0.004 * sine(vib * t));
        double p = pulse(ph.tick(f), f / kRate, 0.28);
        double v = lp.process(body.process(hp.process(p)));
        return v * (1 + 0.15 * sine(rattle * t)) + 0.08 * r.noise(t, 2);
    });
}

// One quack: a nasal sawtooth that drops in pitch, through two formants.
auto quack(double pitch, double dur, uint64_t seed) {
    Phasor ph;
    Rng n(seed);
    Biquad f1 = Biquad::bandpass(1000, 2.5), f2 = Biquad::bandpass(2400, 3.0);
    Biquad lp = Biquad::lowpass(3500);
    return [=](double t) mutable {
        double f = pitch * (1.0 + 0.25 * std::exp(-t / 0.03)) * (1.0 - 0.25 * t / dur);
        double src = saw(ph.tick(f), f / kRate) + 0.1 * n.bipolar();
        double v = lp.process(f1.process(src) + 0.7 * f2.process(src));
        return v * adsr(t, 0.012, 0.05, 0.7, dur - 0.06, 0.06);
    };
}
void duck(Render& r) {
    r.event(0.02, 0.24, quack(520, 0.24, r.rng().next()));
    r.event(0.34, 0.28, quack(490, 0.28, r.rng().next()));
}

// A rubber ball dropped: bounces that come quicker and softer.
void ballFall(Render& r) {
    double at = 0.02, gap = 0.42, level = 1.0;
    while (at < r.seconds() - 0.1 && level > 0.05) {
        Phasor thump, ring;
        Biquad lp = Biquad::lowpass(2500);
        Rng n(r.rng().next());
        r.event(at, 0.25, [=](double t) mutable {
            double f = 140 + 240 * std::exp(-t / 0.012);
            double v = sine(thump.tick(f)) * perc(t, 0.001, 0.08);
            v += 0.6 * sine(ring.tick(420 * (1 + 0.04 * std::exp(-t / 0.03)))) * perc(t, 0.002, 0.12);
            v += 0.4 * lp.process(n.bipolar()) * perc(t, 0.0003, 0.004);
            return level * v;
        });
        at += gap;
        gap *= 0.72;
        level *= 0.72;
    }
}

// A whale's song: a long low call that rises and falls, a short answer, and
// quiet water around it.
auto whaleCall(double dur, double low, double high, double end) {
    Phasor ph;
    Biquad lp = Biquad::lowpass(900, 0.8), formant = Biquad::peak(420, 2, 6);
    return [=](double t) mutable {
        double u = t / dur;
        double f = low + (high - low) * smoothstep(0, 0.3, u) - (high - end) * smoothstep(0.45, 1.0, u);
        f *= 1 + 0.02 * sine(5.5 * t) * smoothstep(0.2, 0.5, u);
        double p = ph.tick(f);
        double src = sine(p) + 0.45 * sine(2 * p) + 0.2 * sine(3 * p);
        return lp.process(formant.process(src)) * window(t, dur, 0.35, 0.9);
    };
}
void whale(Render& r) {
    r.event(0.15, 2.6, whaleCall(2.6, 140, 255, 120));
    r.event(2.95, 0.9, [c = whaleCall(0.9, 170, 200, 130)](double t) mutable { return 0.6 * c(t); });
    Biquad lp = Biquad::lowpass(350);
    const double swell = r.fit(1 / r.seconds());
    r.stream([=, &r](double t) mutable {
        return 0.15 * lp.process(r.noise(t)) * (1 + 0.3 * sine(swell * t));
    });
    bubbles(r, 6, 0.2, r.seconds() - 0.3, 300, 700, 0.15);
}

// Floating bubbles popping: a burst of rising blips, thinning out.
void bubblesBurst(Render& r) {
    Rng& g = r.rng();
    for (int k = 0; k < 40; ++k) {
        double start = 1.05 * std::pow(g.uniform(), 1.5);
        double dur = g.range(0.03, 0.07);
        r.event(start, dur, bubble(g.range(500, 1600), dur, g.range(1.5, 3.0), g.range(0.3, 0.8)));
    }
}

// Tooth brushing: a forward and a back stroke of gritty bristle noise. The
// first stroke starts at once, since the game plays the loop in short bursts.
void brush(Render& r) {
    const double half = r.seconds() / 2, stroke = half * 0.9;
    for (int k = 0; k < 2; ++k) {
        Rng n(r.rng().next());
        Biquad bristle = Biquad::bandpass(k ? 3000 : 3600, 0.9), body = Biquad::bandpass(1300, 1.4);
        OnePole grit;
        r.event(k * half, stroke, [=](double t) mutable {
            double x = n.bipolar();
            double texture = 0.5 + 4.0 * std::fabs(grit.lowpass(n.bipolar(), 45));
            double v = 0.9 * bristle.process(x) + 0.5 * body.process(x);
            return v * texture * window(t, stroke, 0.035, 0.12);
        });
    }
}

// Nail cutter: a crisp snap with a short metallic ring, then the blades
// springing open.
auto snip(double level, double ring, uint64_t seed) {
    Rng n(seed);
    Biquad hp = Biquad::highpass(2500);
    return [=](double t) mutable {
        double v = 0.9 * hp.process(n.bipolar()) * perc(t, 0.0002, 0.0025);
        v += ring * (0.5 * sine(3150 * t) * perc(t, 0.0005, 0.05) +
                     0.35 * sine(4730 * t) * perc(t, 0.0005, 0.03) +
                     0.25 * sine(6880 * t) * perc(t, 0.0003, 0.018));
        v += 0.5 * sine(950 * t) * perc(t, 0.0005, 0.015);
        return level * v;
    };
}
void nailCutter(Render& r) {
    r.event(0.03, 0.2, snip(1.0, 1.0, r.rng().next()));
    r.event(0.12, 0.15, snip(0.5, 0.4, r.rng().next()));
}

// A friendly burp: a rough low pulse voice through an "oo-ah" pair of formants.
void belch(Render& r) {
    const double len = r.seconds() - 0.08;
    Phasor ph, rough;
    Rng jitter(r.rng().next());
    OnePole wander;
    Biquad f1 = Biquad::bandpass(480, 3.5), f2 = Biquad::bandpass(820, 4.5), lp = Biquad::lowpass(1400);
    r.event(0.03, len, [=](double t) mutable {
        double u = t / len;
        double f = (96 - 26 * u + 10 * std::exp(-t / 0.05)) *
                   (1 + 0.5 * wander.lowpass(jitter.bipolar(), 30));
        double src = pulse(ph.tick(f), f / kRate, 0.12);
        double grit = 1 + 0.35 * sine(rough.tick(23));
        double v = lp.process(f1.process(src) + 0.6 * f2.process(src));
        return v * grit * window(t, len, 0.04, 0.3) * (1 - 0.3 * u);
    });
}

// Steam train: chuffs in fours, the clickety-clack of the rails and a
// two-note whistle. The chuffs sit a little after the loop point, so the
// seam falls between two of them.
void train(Render& r) {
    const double accent[] = {1.0, 0.55, 0.8, 0.55};
    const int chuffs = static_cast<int>(std::lround(r.seconds() / 0.25));
    for (int k = 0; k < chuffs; ++k) {
        Rng n(r.rng().next());
        Biquad band = Biquad::bandpass(650, 0.8), air = Biquad::highpass(2500);
        Phasor thud;
        double level = accent[k % 4];
        r.event(0.05 + k * r.seconds() / chuffs, 0.2, [=](double t) mutable {
            double x = n.bipolar();
            double v = (band.process(x) + 0.3 * air.process(x)) * perc(t, 0.006, 0.05);
            return level * (v + 0.6 * sine(thud.tick(75)) * perc(t, 0.002, 0.03));
        });
    }
    for (double at = 0.6; at < r.seconds(); at += 1.25) {
        r.event(at, 0.06, tick(2300, 0.01, 0.3, r.rng().next()));
        r.event(at + 0.13, 0.06, tick(3400, 0.008, 0.25, r.rng().next()));
    }
    Rng breath(r.rng().next());
    Biquad airBand = Biquad::bandpass(880, 4);
    Phasor low, high;
    r.event(0.2, 1.3, [=](double t) mutable {
        double vib = 1 + 0.005 * sine(6 * t);
        double v = sine(low.tick(784 * vib)) + 0.8 * sine(high.tick(988 * vib)) +
                   1.5 * airBand.process(breath.bipolar());
        return 0.45 * v * window(t, 1.3, 0.06, 0.35);
    });
}

// Toy aeroplane: an engine buzz chopped by the propeller, with air.
void aeroplane(Render& r) {
    const double f0 = r.fit(96), prop = r.fit(32), swell = r.fit(1 / r.seconds());
    Phasor eng;
    Biquad hp = Biquad::highpass(120), lp = Biquad::lowpass(1800, 0.8), body = Biquad::peak(700, 1, 6);
    Biquad air = Biquad::lowpass(900);
    r.stream([=, &r](double t) mutable {
        double e = lp.process(body.process(hp.process(saw(eng.tick(f0), f0 / kRate))));
        double chop = 0.65 + 0.35 * sine(prop * t);
        return (e * chop + 0.35 * air.process(r.noise(t))) * (1 + 0.12 * sine(swell * t));
    });
}

// A roller toy: beads rattling over a rolling rumble.
void roller(Render& r) {
    const double turn = r.fit(3);
    Biquad lp = Biquad::lowpass(220);
    r.stream([=, &r](double t) mutable {
        double bump = 0.6 + 0.4 * sine(turn * t);
        return 0.5 * lp.process(r.noise(t)) * bump * bump;
    });
    Rng& g = r.rng();
    const int clicks = static_cast<int>(r.seconds() * 38);
    for (int k = 0; k < clicks; ++k) {
        double tau = g.range(0.003, 0.007);
        double at = g.range(0, r.seconds());
        r.event(at, 0.04, tick(g.range(1400, 4200), tau, g.range(0.3, 1.0), g.next()));
    }
}

// Rocket: a deep roar with a whoosh that swells through each loop, and crackle.
void rocket(Render& r) {
    const double whoosh = r.fit(1 / r.seconds());
    Biquad sweep = Biquad::lowpass(600, 1.2), rumble = Biquad::lowpass(140, 0.9);
    r.stream([=, &r](double t) mutable {
        double s = 0.5 - 0.5 * std::cos(kTwoPi * whoosh * t);
        sweep.retune(Biquad::lowpass(600 + 3200 * s, 1.2));
        return 0.9 * sweep.process(r.noise(t)) * (0.55 + 0.45 * s) + rumble.process(r.noise(t, 1));
    });
    Rng& g = r.rng();
    for (int k = 0; k < static_cast<int>(r.seconds() * 13); ++k) {
        Rng n(g.next());
        Biquad hp = Biquad::highpass(3000);
        double level = g.range(0.2, 0.5);
        r.event(g.range(0, r.seconds()), 0.01, [=](double t) mutable {
            return level * hp.process(n.bipolar()) * perc(t, 0.0002, 0.001);
        });
    }
}

// Helicopter: the rotor's thumping chop with a swish, and a turbine whine;
// the seam falls just before a chop.
void helicopter(Render& r) {
    const int chops = static_cast<int>(std::lround(r.seconds() * 9));
    for (int k = 0; k < chops; ++k) {
        Rng n(r.rng().next());
        Biquad lp = Biquad::lowpass(1200), whup = Biquad::bandpass(350, 2), swish = Biquad::bandpass(1100, 1.2);
        Phasor thump;
        r.event(0.03 + k * r.seconds() / chops, 0.11, [=](double t) mutable {
            double x = n.bipolar();
            double v = (0.6 * lp.process(x) + 1.2 * whup.process(x)) * perc(t, 0.004, 0.03);
            v += 0.3 * sine(thump.tick(90)) * perc(t, 0.003, 0.04);
            return v + 0.5 * swish.process(x) * window(t, 0.09, 0.02, 0.05);
        });
    }
    const double w1 = r.fit(1650), w2 = r.fit(3300);
    Biquad hiss = Biquad::lowpass(1500);
    r.stream([=, &r](double t) mutable {
        return 0.04 * sine(w1 * t) + 0.02 * sine(w2 * t) + 0.08 * hiss.process(r.noise(t));
    });
}

// Toy car: a putt-putt engine whose revs rise and fall, with exhaust noise on
// each firing.
void car(Render& r) {
    const double fire = r.fit(42), wobble = r.fit(0.8);
    Phasor ph;
    Biquad hp = Biquad::highpass(110), lp = Biquad::lowpass(900, 1.2), growl = Biquad::peak(450, 1.5, 6);
    Biquad exhaust = Biquad::lowpass(1500);
    r.stream([=, &r](double t) mutable {
        double f = fire * (1 + 0.07 * sine(wobble * t));
        double p = ph.tick(f);
        double v = 0.9 * growl.process(lp.process(hp.process(pulse(p, f / kRate, 0.2))));
        return v + 0.3 * exhaust.process(r.noise(t)) * std::exp(-p * 5);
    });
}

}  // namespace

// Effects share one loudness; the music sits under them.
const std::vector<SoundSpec>& soundTable() {
    static const std::vector<SoundSpec> table = {
        // file                     seconds loop  ch  LUFS  ring  recipe
        {"BG.m4a",                  32.0,  true,  2, -20.0, 2.0,  musicRecipe},
        {"Object Select.m4a",       0.18,  false, 1, -16.0, 0.0,  selectClick},
        {"Shower.mp3",              4.0,   true,  1, -16.0, 0.25, showerRhino},
        {"Shower.m4a",              4.0,   true,  1, -16.0, 0.25, showerElephant},
        {"Soap.m4a",                2.0,   true,  1, -16.0, 0.25, soap},
        {"Shampoo Pouring .m4a",    2.0,   false, 1, -16.0, 0.0,  shampooPour},
        {"Hair Dryer.m4a",          3.0,   true,  1, -16.0, 0.25, hairDryer},
        {"Trimmer.mp3",             2.0,   true,  1, -16.0, 0.25, trimmer},
        {"Duck.m4a",                0.7,   false, 1, -16.0, 0.0,  duck},
        {"ball fall.m4a",           1.5,   false, 1, -16.0, 0.0,  ballFall},
        {"whale.m4a",               4.2,   true,  1, -16.0, 0.5,  whale},
        {"Bubbles.m4a",             1.2,   false, 1, -16.0, 0.0,  bubblesBurst},
        {"Brush.m4a",               0.6,   true,  1, -16.0, 0.1,  brush},
        {"nail cutter.m4a",         0.3,   false, 1, -16.0, 0.0,  nailCutter},
        {"Belch.m4a",               0.9,   false, 1, -16.0, 0.0,  belch},
        {"Train.m4a",               5.0,   true,  1, -16.0, 0.25, train},
        {"airoplane.m4a",           3.0,   true,  1, -16.0, 0.25, aeroplane},
        {"Roller.m4a",              2.0,   true,  1, -16.0, 0.25, roller},
        {"Rocket.m4a",              3.0,   true,  1, -16.0, 0.25, rocket},
        {"Helicopter.m4a",          3.0,   true,  1, -16.0, 0.25, helicopter},
        {"Running_Car.m4a",         2.5,   true,  1, -16.0, 0.25, car},
    };
    return table;
}

int frameCount(const SoundSpec& spec) {
    const std::string name = spec.file;
    const int codecFrame = name.ends_with(".mp3") ? 1152 : 1024;
    const double frames = std::round(spec.seconds * kRate / codecFrame);
    return std::max(1, static_cast<int>(frames)) * codecFrame;
}

Render::Render(const SoundSpec& spec)
    : period_(frameCount(spec)),
      seconds_(static_cast<double>(period_) / kRate),
      loop_(spec.loop),
      frames_(period_ + static_cast<int>(std::lround(spec.ring * kRate))),
      seed_(nameSeed(spec.file)),
      rng_(seed_),
      channels_(spec.channels, std::vector<float>(frames_, 0.0f)) {}

double Render::noise(double t, uint64_t salt) const {
    int64_t i = std::lround(t * kRate);
    if (loop_) i %= period_;
    return hashNoise(seed_ + salt * 0x9E3779B97F4A7C15ull, i);
}

Render::Pan::Pan(double pan) {
    double a = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    left = std::cos(a) * std::numbers::sqrt2;
    right = std::sin(a) * std::numbers::sqrt2;
}

void Render::add(int i, double v, const Pan& p) {
    if (i < 0 || i >= frames_) return;
    if (channels_.size() == 1) {
        channels_[0][i] += static_cast<float>(v);
        return;
    }
    channels_[0][i] += static_cast<float>(v * p.left);
    channels_[1][i] += static_cast<float>(v * p.right);
}

Audio synthesise(const SoundSpec& spec) {
    Render r(spec);
    spec.recipe(r);
    Audio a{r.take()};
    // Remove any DC the recipe left; in a loop the filter's start-up is
    // folded away with the ring-out.
    for (auto& ch : a.channels) {
        Biquad dc = Biquad::highpass(20);
        for (auto& s : ch) s = static_cast<float>(dc.process(s));
    }
    const int period = frameCount(spec);
    if (spec.loop) {
        foldLoop(a, period);
    } else {
        for (auto& ch : a.channels) ch.resize(period);
    }
    fadeEnds(a, kEndFadeSeconds);
    // Level: to the target loudness. Where that would peak over the ceiling,
    // a soft clipper takes up to 6 dB off the peaks (sharp sounds like the
    // snip and the bounces); beyond that the sound stays quieter.
    const double ceiling = dbToGain(kPeakCeilingDb);
    double gain = dbToGain(spec.lufs - loudnessLufs(a));
    const double peak = peakLevel(a);
    if (peak * gain <= ceiling) {
        applyGain(a, gain);
        return a;
    }
    const double most = 2.0 * ceiling / peak;
    Audio shaped;
    for (int round = 0; round < 4; ++round) {
        gain = std::min(gain, most);
        shaped = a;
        for (auto& ch : shaped.channels)
            for (auto& s : ch) s = static_cast<float>(ceiling * std::tanh(s * gain / ceiling));
        gain *= dbToGain(spec.lufs - loudnessLufs(shaped));
    }
    return shaped;
}

Figures measure(const Audio& a) {
    return {a.seconds(), gainToDb(peakLevel(a)), gainToDb(rmsLevel(a)), loudnessLufs(a)};
}

}  // namespace soundgen
