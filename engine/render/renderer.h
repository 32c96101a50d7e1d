#pragma once
// The render service. Nodes describe themselves as textured triangles in
// canvas points; the renderer maps points to pixels with the projection the
// director sets (show-all letterboxing), batches by texture and blend mode,
// and draws through SDL's renderer. Render targets let transitions and grid
// effects draw a scene into a texture first.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

struct SDL_Surface;

namespace stage {

// OpenGL-style blend factors, as particle files name them.
enum BlendFactor : int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcColor = 0x0300,
    kBlendOneMinusSrcColor = 0x0301,
    kBlendSrcAlpha = 0x0302,
    kBlendOneMinusSrcAlpha = 0x0303,
    kBlendDstAlpha = 0x0304,
    kBlendOneMinusDstAlpha = 0x0305,
    kBlendDstColor = 0x0306,
    kBlendOneMinusDstColor = 0x0307,
};

// Where the canvas lies on the output, as a drawing back end keeps it: its
// rectangle in output pixels (origin top left, y down) and its size in points.
struct CanvasPlacement {
    Rect pixels;
    Size points;

    // Both sizes are positive: there is a canvas to map to.
    bool valid() const {
        return pixels.size.width > 0 && pixels.size.height > 0 && points.width > 0 && points.height > 0;
    }
    // The canvas rounded to whole output pixels, right and bottom exclusive.
    struct PixelBox {
        int x0, y0, x1, y1;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    PixelBox pixelBox() const {
        return {int(std::lround(pixels.origin.x)), int(std::lround(pixels.origin.y)),
                int(std::lround(pixels.origin.x + pixels.size.width)),
                int(std::lround(pixels.origin.y + pixels.size.height))};
    }
    // The canvas's size in whole pixels, at least one each way: a target to
    // draw the whole canvas into.
    int targetWide() const { return std::max(1, int(std::lround(pixels.size.width))); }
    int targetHigh() const { return std::max(1, int(std::lround(pixels.size.height))); }
};

// True the first time an image of this key fails to upload (so a back end
// says so once, not every frame).
bool firstUploadFailure(const std::string& key);

struct BlendFunc {
    int src = kBlendSrcAlpha;
    int dst = kBlendOneMinusSrcAlpha;
    bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc normal() { return {kBlendSrcAlpha, kBlendOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {kBlendSrcAlpha, kBlendOne}; }
};

struct Vertex {
    float x = 0, y = 0;          // canvas points (or target points)
    Color4B color;               // multiplies the texel
    float u = 0, v = 0;          // texture coordinates 0..1, v = 0 at the top
};

// An image in memory (straight, not premultiplied RGBA) plus the GPU copy
// the renderer made of it. The pixels are kept so that a lost graphics
// context can be rebuilt.
class Texture2D : public Ref {
public:
    ~Texture2D() override;
    // Takes ownership of an RGBA32 surface.
    static Texture2D* createWithSurface(SDL_Surface* rgba, const std::string& key);
    // A texture that the renderer draws into (no pixels in memory).
    static Texture2D* createRenderTarget(int width, int height);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // Content size in points: the engine runs with one point per texture pixel.
    Size contentSize() const { return Size(float(width_), float(height_)); }
    const std::string& key() const { return key_; }
    SDL_Surface* surface() const { return surface_; }
    bool isRenderTarget() const { return renderTarget_; }

    // Renderer-owned GPU object; null until the renderer uploads it.
    void* backendHandle() const { return handle_; }
    void setBackendHandle(void* h) { handle_ = h; }
    // Drops the GPU copy (context loss); the renderer uploads it again.
    void invalidateBackend();

    bool smooth = true;

private:
    Texture2D() = default;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string key_;
    void* handle_ = nullptr;
    bool renderTarget_ = false;
};

// The SDL renderer registers how GPU copies are destroyed.
void setTextureHandleReleaser(void (*fn)(void*));

// The largest texture side when a renderer names none (SDL's software
// renderer): images beyond it are refused as they are loaded.
inline constexpr int kDefaultMaxTextureSize = 8192;

class Renderer {
public:
    virtual ~Renderer() = default;

    // The widest and tallest texture the renderer takes, in pixels.
    virtual int maxTextureSize() const { return kDefaultMaxTextureSize; }

    // Size of the output in pixels (window or offscreen frame).
    virtual Size outputSize() const = 0;

    // Starts a frame: clears the whole output (bars included) to black.
    virtual void beginFrame() = 0;
    // Maps canvas points to output pixels and clips to the canvas rectangle.
    // `canvasInPixels` is where the canvas lies on the output (origin top
    // left, y down); `canvasPoints` its size in points (y up).
    virtual void setCanvas(const Rect& canvasInPixels, Size canvasPoints) = 0;
    // Draws triangles in canvas points. `texture` may be null (flat colour).
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendFunc blend) = 0;
    // Sends everything batched so far.
    virtual void flush() = 0;
    // Ends the frame and shows it.
    virtual void present() = 0;

    // Render targets: while a target is pushed, drawing goes into it; the
    // target covers the canvas (one texel per output pixel of the canvas).
    virtual void pushTarget(Texture2D* target) = 0;
    virtual void popTarget() = 0;
    // Creates a target texture the size of the canvas on the output.
    virtual Texture2D* createCanvasTarget() = 0;

    // The last presented (or current) output as RGBA32 rows, top row first.
    virtual bool readPixels(std::vector<uint32_t>& rgba, int& width, int& height) = 0;
    // The output as a PNG file; false when it could not be read or written
    // (a write failure, a full device included, leaves its reason in
    // SDL_GetError()).
    virtual bool saveScreenshot(const std::string& pngPath);

    // The GPU copies of all textures are gone (new context): drop handles.
    virtual void contextLost() {}
    virtual void releaseTexture(Texture2D* texture) {}

    // Counters of the last frame, for tests and benchmarks.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int opaqueTriangles = 0;   // of those, drawn with blending off
        int nearestTriangles = 0;  // of those, sampled nearest
    };
    virtual Stats lastFrameStats() const { return {}; }
};

// Records draw calls without drawing: tests of drawing order use it.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        std::string texture;   // texture key ("" for none)
        int vertexCount = 0;
        Vertex first;          // first vertex, in canvas points
        BlendFunc blend;
        bool intoTarget = false;
    };
    explicit RecordingRenderer(Size output) : output_(output) {}
    Size outputSize() const override { return output_; }
    void setOutputSize(Size s) { output_ = s; }
    void beginFrame() override {
        draws.clear();
        stats_ = {};
    }
    void setCanvas(const Rect& px, Size pts) override { canvasPx = px; canvasPts = pts; }
    void drawTriangles(Texture2D* t, const Vertex* v, int n, const int*, int, BlendFunc b) override;
    void flush() override {}
    Stats lastFrameStats() const override { return last_; }
    void present() override {
        ++frames;
        last_ = stats_;
    }
    void pushTarget(Texture2D*) override { ++targetDepth; }
    void popTarget() override { --targetDepth; }
    Texture2D* createCanvasTarget() override;
    bool readPixels(std::vector<uint32_t>&, int&, int&) override { return false; }

    std::vector<Draw> draws;   // this frame's, while keepDraws
    bool keepDraws = true;     // false: only the counters of Stats
    Rect canvasPx;
    Size canvasPts;
    int frames = 0;
    int targetDepth = 0;

private:
    Size output_;
    Stats stats_, last_;
};

}  // namespace stage
