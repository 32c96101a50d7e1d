// The pack's transparent pixels carry their shape's colour at its edge, so
// that linear filtering (a breathing body, a turned head, the lids moving
// over the eyes) mixes an edge texel with its own colour and not with black.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "assets/pack_fixture.h"

namespace {

using namespace packtest;

class EdgeBleed : public PackTest {};

double luma(const uint8_t* p) { return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]; }

// Each picture, loaded as the game loads it: every fully transparent pixel
// next to solid ones (alpha at least half) is at least half as bright as
// their mean colour (straight after unpremultiplying, it would be black).
TEST_F(EdgeBleed, TransparentEdgePixelsCarryTheShapesColour) {
    for (const char* name : {"PHASE1_BODY.png", "Elp_phs4_Body.png", "rhn_eye-1_select_screen.png",
                             "elp_eye-1_select_screen.png"}) {
        SCOPED_TRACE(name);
        stage::Texture2D* t = texture(name);
        ASSERT_NE(t, nullptr);
        SDL_Surface* s = t->surface();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
        auto at = [s](int x, int y) {
            return static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + size_t(x) * 4;
        };
        int edges = 0, dark = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                if (at(x, y)[3] != 0) continue;
                double sum = 0;
                int solid = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(s->h - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(s->w - 1, x + 1); ++nx)
                        if (at(nx, ny)[3] >= 128) {
                            sum += luma(at(nx, ny));
                            ++solid;
                        }
                if (solid == 0) continue;
                ++edges;
                if (luma(at(x, y)) < 0.5 * sum / solid - 2) {
                    if (dark == 0) ADD_FAILURE() << "dark transparent pixel at " << x << "," << y;
                    ++dark;
                }
            }
        EXPECT_GT(edges, 50);  // the picture has such an edge at all
        EXPECT_EQ(dark, 0) << "of " << edges << " transparent edge pixels";
    }
}

}  // namespace
