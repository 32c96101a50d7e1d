#pragma once
// A surface encoded as PNG in memory (test programs run side by side, so
// none writes a shared file).

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace stagetest {

inline std::string pngBytes(SDL_Surface* s) {
    // Room for the rows unpacked, a filter byte a row and zlib's worst case.
    const size_t raw = size_t(s->w) * size_t(s->h) * 4 + size_t(s->h);
    std::string buf(raw + raw / 1000 + 8192, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
    IMG_SavePNG_RW(s, rw, 0);
    buf.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buf;
}

}  // namespace stagetest
