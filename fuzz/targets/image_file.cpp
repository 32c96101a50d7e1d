// Image files through our loader: sized from the header first, decoded by
// the decoder the header names, never larger than the bound asked for.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/engine.h"
#include "engine/base/image_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stage::Engine::initLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int kSide = 2048;
    std::string why;
    SDL_Surface* s = stage::decodeImage(std::string(reinterpret_cast<const char*>(data), size), kSide, why);
    if (!s) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    if (s->w <= 0 || s->h <= 0 || s->w > kSide || s->h > kSide || s->format->format != SDL_PIXELFORMAT_RGBA32)
        __builtin_trap();
    SDL_FreeSurface(s);
    return 0;
}
