#pragma once
// The renderer of the Java host's library: OpenGL ES 2 into whatever GL
// context the host has made current on the calling thread (a phone's GL
// surface view does so on its render thread before every call). The host
// owns the context and shows the frame (the surface view swaps after each
// frame); this renderer only draws into framebuffer 0.
//
// - Canvas points are mapped onto the canvas rectangle the director hands
//   over (show-all); a scissor keeps the bars black.
// - Triangles with the same texture and blend function go out as one draw
//   call of 16-bit indices (a batch is sent before it passes 65536 vertices).
// - Textures upload on first draw from the pixels the Texture2D keeps, so a
//   new context only needs contextLost(): every GL name of the old context
//   is forgotten (never deleted: in the new context it may name something
//   else) and made again on use.
// - Render targets are textures with a framebuffer object; a pushed target
//   starts cleared to transparent black and covers the canvas.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace splishmoor::android {

class GlesRenderer : public stage::Renderer {
public:
    // Needs a current GL ES 2 context; null (with a log line) when the
    // shaders cannot be built in it.
    static std::unique_ptr<GlesRenderer> create(stage::Size surfacePixels);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // The host's surface has this size (a new surface, or the same one resized).
    void setOutputSize(stage::Size pixels) { output_ = pixels; }

    stage::Size outputSize() const override { return output_; }
    void beginFrame() override;
    void setCanvas(const stage::Rect& canvasInPixels, stage::Size canvasPoints) override;
    void drawTriangles(stage::Texture2D* texture, const stage::Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, stage::BlendFunc blend) override;
    void flush() override;
    void present() override;
    void pushTarget(stage::Texture2D* target) override;
    void popTarget() override;
    stage::Texture2D* createCanvasTarget() override;
    bool readPixels(std::vector<uint32_t>& rgba, int& width, int& height) override;
    // The old context is gone and a new one is current: GL names are
    // forgotten, the shaders built again.
    void contextLost() override;
    void releaseTexture(stage::Texture2D* texture) override;
    Stats lastFrameStats() const override { return lastStats_; }

    struct GpuTexture;

private:
    explicit GlesRenderer(stage::Size surfacePixels);
    bool buildProgram();
    GpuTexture* bind(stage::Texture2D* texture);
    GpuTexture* upload(stage::Texture2D* texture);
    void forget(GpuTexture* gpu);
    void forgetAll(bool deleteNames);
    void applyMapping();
    void useTargetFramebuffer();
    friend void releaseGlesTexture(void* handle);

    stage::Size output_;
    unsigned program_ = 0;
    int uTransform_ = -1, uTexture_ = -1;
    unsigned white_ = 0;   // 1 x 1 white texture for untextured triangles
    unsigned vbo_ = 0, ibo_ = 0;

    stage::CanvasPlacement canvas_;
    bool mappingValid_ = false;
    float transform_[4] = {0, 0, 0, 0};   // ndc = point * (sx, sy) + (ox, oy)

    stage::Texture2D* batchTexture_ = nullptr;
    stage::BlendFunc batchBlend_;
    std::vector<stage::Vertex> vertices_;
    std::vector<uint16_t> indices_;

    std::vector<stage::Texture2D*> targets_;   // retained while pushed
    std::vector<GpuTexture*> live_;

    Stats stats_;
    Stats lastStats_;
};

}  // namespace splishmoor::android
