#pragma once
// The one palette of the game. Every drawing piece takes its colours from
// here, so art drawn at different times belongs together.

#include <algorithm>
#include <cstdint>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;

    static constexpr Rgb hex(uint32_t v) {
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    // Towards black by f (0..1).
    constexpr Rgb darker(double f) const { return {r * (1 - f), g * (1 - f), b * (1 - f)}; }
    // Towards white by f (0..1).
    constexpr Rgb lighter(double f) const {
        return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f};
    }
    constexpr Rgb mix(Rgb o, double f) const {
        return {r + (o.r - r) * f, g + (o.g - g) * f, b + (o.b - b) * f};
    }
    // Less saturated: towards its own grey by f.
    constexpr Rgb muted(double f) const {
        double l = 0.3 * r + 0.59 * g + 0.11 * b;
        return mix({l, l, l}, f);
    }
};

namespace pal {
// Sky and water.
inline constexpr Rgb sky = Rgb::hex(0x7CC8F2);
inline constexpr Rgb water = Rgb::hex(0x3FA9E0);
inline constexpr Rgb deepWater = Rgb::hex(0x1D6FA8);
// Greens.
inline constexpr Rgb leaf = Rgb::hex(0x9BD66A);
inline constexpr Rgb grass = Rgb::hex(0x5DB043);
// Sunny.
inline constexpr Rgb sun = Rgb::hex(0xFFD34D);
inline constexpr Rgb amber = Rgb::hex(0xFFB52E);
// Warm.
inline constexpr Rgb coral = Rgb::hex(0xFF8A5C);
inline constexpr Rgb red = Rgb::hex(0xF25C54);
// Pinks.
inline constexpr Rgb pink = Rgb::hex(0xFF9EC4);
inline constexpr Rgb rose = Rgb::hex(0xE86AA6);
inline constexpr Rgb purple = Rgb::hex(0xA98BE6);
inline constexpr Rgb cream = Rgb::hex(0xFFF4DC);
// Wood.
inline constexpr Rgb wood = Rgb::hex(0xC98B55);
inline constexpr Rgb darkWood = Rgb::hex(0x8F5A32);
// Greys.
inline constexpr Rgb mist = Rgb::hex(0xE6E9EF);
inline constexpr Rgb stone = Rgb::hex(0xB8C0CC);
inline constexpr Rgb white = Rgb::hex(0xFFFFFF);

// Rhino.
inline constexpr Rgb rhinoBody = Rgb::hex(0x8FA3B8);
inline constexpr Rgb rhinoShade = Rgb::hex(0x6F8499);
inline constexpr Rgb rhinoBelly = Rgb::hex(0xC7D3DF);
inline constexpr Rgb rhinoHorn = Rgb::hex(0xF2E6C9);
inline constexpr Rgb rhinoTuft = Rgb::hex(0x5A4636);
// Elephant.
inline constexpr Rgb elephantBody = Rgb::hex(0xC9B8C6);
inline constexpr Rgb elephantShade = Rgb::hex(0xA995A8);
inline constexpr Rgb elephantPink = Rgb::hex(0xF5B3C8);
inline constexpr Rgb elephantTuft = Rgb::hex(0x6E5A70);  // the body's hue, much darker

// Outlines: characters have their own; everything else uses its fill's
// hue, much darker (outlineOf).
inline constexpr Rgb characterLine = Rgb::hex(0x3B2A3F);
inline constexpr Rgb pupil = Rgb::hex(0x2A1E2E);
constexpr Rgb outlineOf(Rgb fill) { return fill.muted(0.15).darker(0.62); }
// The shade step of a fill: a darker tone on the side away from the light.
constexpr Rgb shadeOf(Rgb fill) { return fill.darker(0.16); }

// Tones derived from the palette for the calm backgrounds: lighter and less
// saturated than what stands on them.
inline constexpr Rgb skyHigh = sky.lighter(0.15);
inline constexpr Rgb skyLow = sky.lighter(0.62);
inline constexpr Rgb hillFar = leaf.lighter(0.45).muted(0.25);
inline constexpr Rgb hillNear = leaf.lighter(0.2).muted(0.15);
inline constexpr Rgb wallTile = mist.mix(sky, 0.18);
inline constexpr Rgb wallGrout = mist.mix(stone, 0.7);
inline constexpr Rgb floorBoard = wood.lighter(0.45).muted(0.2);
// Text: dark on light plates, light on dark ones.
inline constexpr Rgb ink = characterLine;
// Teeth, clean and not yet brushed.
inline constexpr Rgb tooth = white;
inline constexpr Rgb stainedTooth = sun.mix(wood, 0.3).lighter(0.15);
inline constexpr Rgb cheek = elephantPink;
}  // namespace pal

// Line widths in design units.
namespace line {
inline constexpr double large = 6;  // characters, big objects
inline constexpr double small = 4;  // small objects, icons
}  // namespace line

}  // namespace assetgen
