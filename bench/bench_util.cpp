/*
 * Paints a round test picture pixel by pixel and waits for the GPU through glFinish, which is
 * looked up once, so the first wait must come after GL is loaded.
 */
#include "bench_util.h"

#include <cmath>

namespace benchutil {

SDL_Surface* blobSurface(int size, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) * 2.f;
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = r;
            p[1] = g;
            p[2] = b;
            // Alpha falls with the square of the distance: halfway out, d = 0.5 gives 191;
            // corners, where d exceeds 1, clamp to 0.
            p[3] = Uint8(255.f * std::fmax(0.f, 1.f - d * d));
        }
    return s;
}

void finishGpu() {
    using Finish = void (*)();
    static auto fn = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (fn) fn();
}

}  // namespace benchutil
