// Our side of the peer benchmark: the busy scene (N sprites, four effects)
// drawn by the engine in a 768 x 1024 window of the current display, vsync
// off, exactly as main.lua has LÖVE draw it. Prints the median and mean of
// the measured frames' times (present to present), in milliseconds.
//
//     peer_scene N [WARMUP_FRAMES MEASURED_FRAMES]

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "busy_scene.h"
#include "engine/base/engine.h"
#include "engine/director/director.h"
#include "engine/render/sdl_renderer.h"

int main(int argc, char** argv) {
    using namespace busyscene;
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: peer_scene N [WARMUP_FRAMES MEASURED_FRAMES]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const int warmup = argc == 4 ? std::atoi(argv[2]) : 120;
    const int measured = argc == 4 ? std::atoi(argv[3]) : 300;
    if (n <= 0 || warmup < 0 || measured <= 0) {
        std::fprintf(stderr, "peer_scene: N and the frame counts are positive numbers\n");
        return 2;
    }
    stage::Engine::initLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "peer_scene: no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("peer_scene", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    auto renderer = window ? stage::SdlRenderer::create(window, false) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "peer_scene: no window or renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::fprintf(stderr, "peer_scene: %s renderer on %s\n", renderer->driverName().c_str(),
                 SDL_GetCurrentVideoDriver());
    auto& director = stage::Director::instance();
    director.setFrameSize(stage::Size(kWidth, kHeight));
    director.setDesignResolution(stage::Size(kWidth, kHeight), stage::ResolutionPolicy::ShowAll);
    director.setRenderer(std::move(renderer));
    buildScene(n);

    std::vector<double> ms;
    ms.reserve(size_t(measured));
    auto last = std::chrono::steady_clock::now();
    for (int i = 0; i < warmup + measured; ++i) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
        }
        director.mainLoop(kDt);
        auto now = std::chrono::steady_clock::now();
        if (i >= warmup) ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::printf("median_ms %.3f mean_ms %.3f frames %zu\n", sorted[sorted.size() / 2], mean, ms.size());
    stage::Engine::shutdown();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
