// A headless present waits for the frame's GL work, as a swap on a device
// does: the driver never holds a backlog of frames, so a frame's time holds
// its pixels and memory stays flat however many frames a session runs.
#include <chrono>
#include <cstdio>

#include "render_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define PACING_TEST_MEASURES_MEMORY 0  // the sanitizer's quarantine grows the process anyway
#else
#define PACING_TEST_MEASURES_MEMORY 1
#endif

namespace rendertest {
namespace {

double residentMiB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

double finishGlMs() {
    using Finish = void (*)();
    static auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    auto t0 = std::chrono::steady_clock::now();
    if (finish) finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

TEST_F(RenderTest, APresentedFrameLeavesTheGlNothingToDo) {
    open(768, 1024);
    // Frames heavy in pixels: eight blended full-screen pictures.
    stage::Texture2D* full = solid(768, 1024, {200, 120, 40, 255}, "full");
    for (int i = 0; i < 8; ++i) sprite(full, 384, 512)->setOpacity(uint8_t(60 + 20 * i));
    double frames = 0;
    for (int i = 0; i < 30; ++i) {
        frame();
        frames += stage::Director::instance().lastFrameTiming().total * 1000.0;
    }
    const double frameMs = frames / 30;
    EXPECT_LT(finishGlMs(), 0.25 * frameMs) << "the driver still had a frame to draw; a frame took " << frameMs
                                            << " ms";
}

TEST_F(RenderTest, HeadlessFramesDoNotPileUpInTheDriver) {
    if (!PACING_TEST_MEASURES_MEMORY) GTEST_SKIP() << "resident memory is the sanitizer's";
    open(768, 1024);
    // Thousands of triangles a frame: a driver that let the frames queue
    // would keep every one of them until it is drawn.
    stage::Texture2D* dot = solid(16, 16, {200, 120, 40, 255}, "dot");
    for (int i = 0; i < 3000; ++i)
        sprite(dot, float(i % 60) * 12.f + 20.f, float(i / 60) * 18.f + 40.f)->setOpacity(uint8_t(100 + i % 100));
    for (int i = 0; i < 20; ++i) frame();
    const double before = residentMiB();
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_LT(residentMiB() - before, 20.0) << "from " << before << " MiB";
}

}  // namespace
}  // namespace rendertest
