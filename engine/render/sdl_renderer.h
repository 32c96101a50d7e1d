#pragma once
// The renderer that draws: SDL's 2D renderer, driven with textured
// triangles (SDL_RenderGeometry).
//
// - Canvas points (origin bottom left, y up) are mapped onto the canvas
//   rectangle the director hands over (show-all); drawing is clipped to it,
//   so the bars stay black whatever lies outside the canvas.
// - Consecutive triangles with the same texture and blend function are sent
//   as one SDL_RenderGeometry call; a change of either, flush(), present()
//   and a target push or pop send the batch.
// - Two shortcuts that give the same pixels for less work (a software
//   rasteriser spends nearly all of a frame filling pixels): triangles of a
//   fully opaque texture (or of flat colour) at full vertex alpha under the
//   normal blend draw with blending off; triangles that lay their texture
//   one texel on one output pixel (no scale, no rotation, on the pixel grid)
//   sample it nearest. Either starts a batch of its own.
// - GL-style blend factors become SDL custom blend modes; where the driver
//   refuses one, the nearest standard SDL mode stands in.
// - Textures are uploaded on first draw from the pixels the Texture2D keeps;
//   a lost context only drops the GPU copies.
// - On the offscreen video driver (headless runs) present() waits until the
//   GL has drawn the frame, as a swap on a device does.
// - Render targets: while one is pushed, the canvas covers the whole target
//   texture. A pushed target starts cleared to transparent black.

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/renderer.h"

namespace stage {

class SdlRenderer : public Renderer {
public:
    // Wraps a window the caller created (SDL video initialised by the caller;
    // in headless runs the caller has set SDL_HINT_VIDEODRIVER to
    // "offscreen"). Tries the accelerated renderer first, then software.
    // Returns null with a logged reason if neither works.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, bool vsync);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The SDL driver in use, e.g. "opengl", "software".
    const std::string& driverName() const { return driverName_; }
    // The graphics context is lost and made again: destroys and re-creates
    // the SDL_Renderer; every texture copy is dropped (they upload again on
    // their next draw) and pushed targets are forgotten.
    void recreate();

    Size outputSize() const override;
    int maxTextureSize() const override { return maxTextureSize_; }
    void beginFrame() override;
    void setCanvas(const Rect& canvasInPixels, Size canvasPoints) override;
    void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendFunc blend) override;
    void flush() override;
    void present() override;
    void pushTarget(Texture2D* target) override;
    void popTarget() override;
    Texture2D* createCanvasTarget() override;
    bool readPixels(std::vector<uint32_t>& rgba, int& width, int& height) override;
    void contextLost() override;
    void releaseTexture(Texture2D* texture) override;
    Stats lastFrameStats() const override { return lastStats_; }
    // The shortcuts above (on by default); off draws every batch blended and
    // filtered as asked, for comparing pictures.
    void setFastPaths(bool on) { flush(); fastPaths_ = on; }
    bool fastPaths() const { return fastPaths_; }
    // Counters of the frame being drawn (not yet presented).
    Stats currentFrameStats() const { return stats_; }

    // The SDL blend mode a blend function maps to on this driver.
    SDL_BlendMode blendModeFor(BlendFunc blend);

    // A GPU copy of one Texture2D (the Texture2D's backend handle).
    struct GpuTexture;

private:
    SdlRenderer(SDL_Window* window, bool vsync);
    bool makeRenderer();
    // The texture's GPU copy (uploaded on first use), or null.
    GpuTexture* gpuCopy(Texture2D* texture);
    // Its SDL texture, filtered nearest when asked or when it is not smooth.
    SDL_Texture* bind(Texture2D* texture, bool nearest);
    GpuTexture* upload(Texture2D* texture);
    void dropAllTextures();
    void forget(GpuTexture* gpu);
    void applyMapping();
    friend void releaseGpuTexture(void* handle);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::string driverName_;
    void (*finishGl_)() = nullptr;  // glFinish, where present waits for the GL
    int maxTextureSize_ = kDefaultMaxTextureSize;

    // Where canvas points land on the output, and the current mapping
    // (the canvas, or the whole of a pushed target).
    CanvasPlacement canvas_;
    float scaleX_ = 0, scaleY_ = 0, originX_ = 0, originY_ = 0;
    bool mappingValid_ = false;

    // The batch being gathered: what its triangles share.
    struct Batch {
        Texture2D* texture = nullptr;
        BlendFunc blend;
        bool opaque = false;   // drawn with blending off
        bool nearest = false;  // sampled nearest
        bool operator==(const Batch&) const = default;
    };
    Batch batch_;
    bool fastPaths_ = true;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;

    std::vector<Texture2D*> targets_;  // retained while pushed
    std::vector<GpuTexture*> live_;     // every GPU copy this renderer made

    struct BlendEntry {
        BlendFunc func;
        SDL_BlendMode mode;
    };
    std::vector<BlendEntry> blendModes_;

    Stats stats_;
    Stats lastStats_;
};

// A hidden window on the current video driver (offscreen in headless runs),
// made for GL so the accelerated renderer can use it. Null on failure.
SDL_Window* createHeadlessWindow(int w, int h);

}  // namespace stage
