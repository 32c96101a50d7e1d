#pragma once
// Pieces both frame benchmarks use: the test picture and waiting for the GPU.

#include <SDL2/SDL.h>

namespace benchutil {

// A soft round blob of one colour, straight alpha, size x size pixels.
SDL_Surface* blobSurface(int size, Uint8 r, Uint8 g, Uint8 b);

// Waits until the GL work of the frame is done, so that what is measured
// includes the pixels (no-op without a GL context).
void finishGpu();

}  // namespace benchutil
