#include "engine/render/sdl_renderer.h"

#ifdef __linux__
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/base/log.h"

namespace stage {

struct SdlRenderer::GpuTexture {
    SDL_Texture* texture = nullptr;
    SdlRenderer* owner = nullptr;
    Texture2D* image = nullptr;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    // Every texel has alpha 255 (decided once, at upload; never for targets).
    bool opaque = false;
};

// Installed as the Texture2D releaser: a dying texture frees its GPU copy.
void releaseGpuTexture(void* handle) {
    auto* gpu = static_cast<SdlRenderer::GpuTexture*>(handle);
    gpu->owner->forget(gpu);
}

namespace {

bool toSdlFactor(int gl, SDL_BlendFactor& out) {
    switch (gl) {
        case kBlendZero: out = SDL_BLENDFACTOR_ZERO; return true;
        case kBlendOne: out = SDL_BLENDFACTOR_ONE; return true;
        case kBlendSrcColor: out = SDL_BLENDFACTOR_SRC_COLOR; return true;
        case kBlendOneMinusSrcColor: out = SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR; return true;
        case kBlendSrcAlpha: out = SDL_BLENDFACTOR_SRC_ALPHA; return true;
        case kBlendOneMinusSrcAlpha: out = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA; return true;
        case kBlendDstAlpha: out = SDL_BLENDFACTOR_DST_ALPHA; return true;
        case kBlendOneMinusDstAlpha: out = SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA; return true;
        case kBlendDstColor: out = SDL_BLENDFACTOR_DST_COLOR; return true;
        case kBlendOneMinusDstColor: out = SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR; return true;
        default: return false;
    }
}

// The standard SDL mode closest to a blend function, for drivers without
// custom blending (the software renderer).
SDL_BlendMode nearestStandardMode(BlendFunc b) {
    if (b.dst == kBlendOne) return SDL_BLENDMODE_ADD;
    if ((b.src == kBlendDstColor && b.dst == kBlendZero) || (b.src == kBlendZero && b.dst == kBlendSrcColor))
        return SDL_BLENDMODE_MOD;
    if (b.src == kBlendDstColor && b.dst == kBlendOneMinusSrcAlpha) return SDL_BLENDMODE_MUL;
    if (b.dst == kBlendZero) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

#ifdef __linux__
int pinIfGl(struct dl_phdr_info* info, size_t, void*) {
    const char* name = info->dlpi_name;
    if (!name || !*name) return 0;
    const char* base = std::strrchr(name, '/');
    base = base ? base + 1 : name;
    static const char* const parts[] = {"GL", "EGL", "glapi", "_dri", "gallium", "LLVM"};
    for (const char* part : parts)
        if (std::strstr(base, part)) {
            dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // never closed
            break;
        }
    return 0;
}
#endif

// The GL driver stays loaded for the life of the process. SDL unloads it
// with the last GL window and at SDL_Quit, and loads it again for the next
// window; besides the cost, a driver unloaded before exit leaves its
// allocations without an owner that leak checkers can see.
void pinGlDriver() {
#ifdef __linux__
    static bool pinned = false;
    if (pinned) return;
    pinned = true;
    dl_iterate_phdr(&pinIfGl, nullptr);
#endif
}

// True when every pixel of an RGBA32 surface has alpha 255.
bool allOpaque(SDL_Surface* rgba) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    SDL_LockSurface(rgba);
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            if (row[4 * x + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(rgba);
    return opaque;
}

// Blend functions that leave the destination untouched where the source
// alpha is 1: for an opaque source they are a plain copy.
bool copiesOpaqueSource(BlendFunc b) {
    return b.dst == kBlendOneMinusSrcAlpha && (b.src == kBlendSrcAlpha || b.src == kBlendOne);
}

// Whether triangles, mapped to output pixels by p = origin + point * scale
// (y flipped), lay their texture one texel on one pixel: every vertex at
// pixel = offset + flip * texel, with each flip +1 or -1 and integer offsets.
// Then a pixel centre falls on a texel centre, and linear filtering gives
// exactly the texel that nearest sampling picks.
bool texelForPixel(const Vertex* v, int n, float sx, float sy, float ox, float oy, float tw, float th) {
    constexpr float kEps = 1e-3f;  // far below a weight that could move a rounded 8-bit channel
    auto px = [&](int i) { return ox + v[i].x * sx; };
    auto py = [&](int i) { return oy - v[i].y * sy; };
    const float tx0 = v[0].u * tw, ty0 = v[0].v * th;
    float fx = 0, fy = 0;
    for (int i = 1; i < n && (fx == 0 || fy == 0); ++i) {
        float dtx = v[i].u * tw - tx0, dty = v[i].v * th - ty0;
        if (fx == 0 && std::fabs(dtx) >= 0.5f) fx = (px(i) - px(0)) / dtx;
        if (fy == 0 && std::fabs(dty) >= 0.5f) fy = (py(i) - py(0)) / dty;
    }
    if (std::fabs(std::fabs(fx) - 1.f) > 1e-4f || std::fabs(std::fabs(fy) - 1.f) > 1e-4f) return false;
    fx = fx > 0 ? 1.f : -1.f;
    fy = fy > 0 ? 1.f : -1.f;
    const float ax = px(0) - fx * tx0, ay = py(0) - fy * ty0;
    if (std::fabs(ax - std::round(ax)) > kEps || std::fabs(ay - std::round(ay)) > kEps) return false;
    for (int i = 1; i < n; ++i) {
        if (std::fabs(px(i) - (ax + fx * v[i].u * tw)) > kEps) return false;
        if (std::fabs(py(i) - (ay + fy * v[i].v * th)) > kEps) return false;
    }
    return true;
}

}  // namespace

bool firstUploadFailure(const std::string& key) {
    static std::set<std::string> failed;
    return failed.insert(key).second;
}

// --- life ------------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Window* window, bool vsync) : window_(window), vsync_(vsync) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, bool vsync) {
    if (!window) {
        log("SdlRenderer: no window to draw into");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(window, vsync));
    if (!r->makeRenderer()) return nullptr;
    setTextureHandleReleaser(&releaseGpuTexture);
    return r;
}

bool SdlRenderer::makeRenderer() {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        log("SdlRenderer: no accelerated renderer (%s), trying software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        log("SdlRenderer: no renderer at all: %s", SDL_GetError());
        driverName_.clear();
        return false;
    }
    SDL_RendererInfo info;
    bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    driverName_ = known && info.name ? info.name : "unknown";
    maxTextureSize_ = known && info.max_texture_width > 0 && info.max_texture_height > 0
                          ? std::min(info.max_texture_width, info.max_texture_height)
                          : kDefaultMaxTextureSize;
    blendModes_.clear();
    const bool glWindow = SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL;
    if (glWindow) pinGlDriver();
    // Nothing swaps an offscreen surface on a display, so nothing would hold
    // the game back while the GL works: frames would pile up in the driver
    // without bound (a software rasteriser keeps each one in memory until it
    // is drawn). There present waits for the frame's GL work, as a swap on a
    // device does.
    const char* video = SDL_GetCurrentVideoDriver();
    finishGl_ = nullptr;
    if (glWindow && driverName_.rfind("opengl", 0) == 0 && video && std::strcmp(video, "offscreen") == 0)
        finishGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return true;
}

SdlRenderer::~SdlRenderer() {
    vertices_.clear();
    indices_.clear();
    batch_ = {};
    for (Texture2D* t : targets_) t->release();
    targets_.clear();
    dropAllTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::recreate() {
    vertices_.clear();
    indices_.clear();
    batch_ = {};
    for (Texture2D* t : targets_) t->release();
    targets_.clear();
    dropAllTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    makeRenderer();
    applyMapping();
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    return Size(float(w), float(h));
}

// --- textures ------------------------------------------------------------------------

SdlRenderer::GpuTexture* SdlRenderer::upload(Texture2D* image) {
    if (!renderer_) return nullptr;
    SDL_Texture* tex = nullptr;
    bool opaque = false;
    if (image->isRenderTarget()) {
        if (image->pixelsWide() > 0 && image->pixelsHigh() > 0)
            tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, image->pixelsWide(),
                                    image->pixelsHigh());
    } else if (SDL_Surface* s = image->surface()) {
        SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba) {
            tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h);
            if (tex) opaque = allOpaque(rgba);
            if (tex) {
                SDL_LockSurface(rgba);
                SDL_UpdateTexture(tex, nullptr, rgba->pixels, rgba->pitch);
                SDL_UnlockSurface(rgba);
            }
            if (rgba != s) SDL_FreeSurface(rgba);
        }
    }
    if (!tex) {
        if (firstUploadFailure(image->key()))
            log("SdlRenderer: cannot upload texture \"%s\" (%dx%d): %s", image->key().c_str(), image->pixelsWide(),
                image->pixelsHigh(), SDL_GetError());
        return nullptr;
    }
    auto* gpu = new GpuTexture();
    gpu->texture = tex;
    gpu->owner = this;
    gpu->image = image;
    gpu->opaque = opaque;
    gpu->scale = image->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_SetTextureScaleMode(tex, gpu->scale);
    image->setBackendHandle(gpu);
    live_.push_back(gpu);
    return gpu;
}

SdlRenderer::GpuTexture* SdlRenderer::gpuCopy(Texture2D* image) {
    auto* gpu = static_cast<GpuTexture*>(image->backendHandle());
    if (gpu && gpu->owner != this) {
        image->invalidateBackend();
        gpu = nullptr;
    }
    return gpu ? gpu : upload(image);
}

SDL_Texture* SdlRenderer::bind(Texture2D* image, bool nearest) {
    GpuTexture* gpu = gpuCopy(image);
    if (!gpu) return nullptr;
    SDL_ScaleMode want = image->smooth && !nearest ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (gpu->scale != want) {
        // The filter is the texture's own state: draws queued with the old
        // one go out first (SDL does not send them by itself).
        SDL_RenderFlush(renderer_);
        gpu->scale = want;
        SDL_SetTextureScaleMode(gpu->texture, want);
    }
    return gpu->texture;
}

void SdlRenderer::forget(GpuTexture* gpu) {
    // Triangles of this texture still waiting go out before it disappears.
    if (batch_.texture == gpu->image) {
        flush();
        batch_ = {};
    }
    auto it = std::find(live_.begin(), live_.end(), gpu);
    if (it != live_.end()) live_.erase(it);
    if (renderer_) SDL_DestroyTexture(gpu->texture);
    delete gpu;
}

void SdlRenderer::dropAllTextures() {
    std::vector<GpuTexture*> all;
    all.swap(live_);
    for (GpuTexture* gpu : all) {
        if (renderer_) SDL_DestroyTexture(gpu->texture);
        gpu->image->setBackendHandle(nullptr);
        delete gpu;
    }
}

void SdlRenderer::contextLost() {
    flush();
    dropAllTextures();
    // A pushed target lost its texture with the rest: carry on into a fresh one.
    if (renderer_ && !targets_.empty()) {
        SDL_SetRenderTarget(renderer_, bind(targets_.back(), false));
        applyMapping();
    }
}

void SdlRenderer::releaseTexture(Texture2D* texture) {
    if (texture) texture->invalidateBackend();
}

SDL_BlendMode SdlRenderer::blendModeFor(BlendFunc blend) {
    for (const BlendEntry& e : blendModes_)
        if (e.func == blend) return e.mode;
    SDL_BlendFactor src, dst;
    SDL_BlendMode mode = nearestStandardMode(blend);
    if (renderer_ && toSdlFactor(blend.src, src) && toSdlFactor(blend.dst, dst)) {
        // Alpha: "over" where the colour is blended over, the destination's
        // alpha replaced for a plain copy, and kept for the adding and
        // multiplying modes (as SDL's own standard modes do).
        SDL_BlendFactor srcA = SDL_BLENDFACTOR_ZERO, dstA = SDL_BLENDFACTOR_ONE;
        if (blend.dst == kBlendOneMinusSrcAlpha) {
            srcA = SDL_BLENDFACTOR_ONE;
            dstA = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        } else if (blend.dst == kBlendZero) {
            srcA = SDL_BLENDFACTOR_ONE;
            dstA = SDL_BLENDFACTOR_ZERO;
        }
        SDL_BlendMode custom =
            SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, srcA, dstA, SDL_BLENDOPERATION_ADD);
        SDL_BlendMode before = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawBlendMode(renderer_, &before);
        if (SDL_SetRenderDrawBlendMode(renderer_, custom) == 0) mode = custom;
        SDL_SetRenderDrawBlendMode(renderer_, before);
    }
    blendModes_.push_back({blend, mode});
    return mode;
}

// --- mapping -------------------------------------------------------------------------

void SdlRenderer::setCanvas(const Rect& canvasInPixels, Size canvasPoints) {
    flush();
    canvas_ = {canvasInPixels, canvasPoints};
    applyMapping();
}

void SdlRenderer::applyMapping() {
    mappingValid_ = false;
    if (!renderer_ || !canvas_.valid()) return;
    if (!targets_.empty()) {
        Texture2D* t = targets_.back();
        float tw = float(t->pixelsWide()), th = float(t->pixelsHigh());
        if (tw <= 0 || th <= 0 || !t->backendHandle()) return;
        scaleX_ = tw / canvas_.points.width;
        scaleY_ = th / canvas_.points.height;
        originX_ = 0;
        originY_ = th;
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        scaleX_ = canvas_.pixels.size.width / canvas_.points.width;
        scaleY_ = canvas_.pixels.size.height / canvas_.points.height;
        originX_ = canvas_.pixels.origin.x;
        originY_ = canvas_.pixels.origin.y + canvas_.pixels.size.height;
        const CanvasPlacement::PixelBox box = canvas_.pixelBox();
        if (box.empty()) return;
        SDL_Rect clip{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    mappingValid_ = true;
}

// --- frame ---------------------------------------------------------------------------

void SdlRenderer::beginFrame() {
    vertices_.clear();
    indices_.clear();
    batch_ = {};
    stats_ = {};
    if (!renderer_) return;
    if (!targets_.empty()) {
        // A frame left a target pushed: drawing starts on the output again.
        for (Texture2D* t : targets_) t->release();
        targets_.clear();
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    applyMapping();
}

void SdlRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendFunc blend) {
    if (!mappingValid_ || !vertices || vertexCount <= 0) return;
    if (!indices) indexCount = vertexCount - vertexCount % 3;
    if (indexCount <= 0) return;
    // Upload now: a texture with a GPU copy tells us when it dies, so its
    // waiting triangles go out first (see forget()); and its opacity is
    // known from the upload on.
    GpuTexture* gpu = texture ? gpuCopy(texture) : nullptr;
    if (texture && !gpu) {
        flush();
        batch_ = {};
        return;
    }
    Batch key{texture, blend, false, false};
    if (fastPaths_) {
        if (copiesOpaqueSource(blend) && (!gpu || gpu->opaque)) {
            key.opaque = true;
            for (int i = 0; i < vertexCount && key.opaque; ++i) key.opaque = vertices[i].color.a == 255;
        }
        key.nearest = texture && texture->smooth &&
                      texelForPixel(vertices, vertexCount, scaleX_, scaleY_, originX_, originY_,
                                    float(texture->pixelsWide()), float(texture->pixelsHigh()));
    }
    if (!(key == batch_)) {
        flush();
        batch_ = key;
    }
    const int base = int(vertices_.size());
    const size_t firstIndex = indices_.size();
    indices_.resize(firstIndex + size_t(indexCount));
    int* out = indices_.data() + firstIndex;
    for (int i = 0; i < indexCount; ++i) {
        int k = indices ? indices[i] : i;
        if (k < 0 || k >= vertexCount) {
            // A broken mesh would make SDL refuse the whole batch: drop it alone.
            indices_.resize(firstIndex);
            return;
        }
        out[i] = base + k;
    }
    vertices_.resize(size_t(base) + size_t(vertexCount));
    SDL_Vertex* dst = vertices_.data() + base;
    const float sx = scaleX_, sy = scaleY_, ox = originX_, oy = originY_;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        dst[i].position.x = ox + v.x * sx;
        dst[i].position.y = oy - v.y * sy;
        dst[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        dst[i].tex_coord.x = v.u;
        dst[i].tex_coord.y = v.v;
    }
}

void SdlRenderer::flush() {
    if (indices_.empty() || !renderer_) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    SDL_Texture* tex = nullptr;
    bool drawable = true;
    if (batch_.texture) {
        tex = bind(batch_.texture, batch_.nearest);
        drawable = tex != nullptr;
    }
    if (drawable) {
        SDL_BlendMode mode = batch_.opaque ? SDL_BLENDMODE_NONE : blendModeFor(batch_.blend);
        if (tex)
            SDL_SetTextureBlendMode(tex, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        if (SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), indices_.data(),
                               int(indices_.size())) == 0) {
            const int triangles = int(indices_.size() / 3);
            ++stats_.drawCalls;
            stats_.triangles += triangles;
            if (batch_.opaque) stats_.opaqueTriangles += triangles;
            if (batch_.nearest) stats_.nearestTriangles += triangles;
        }
    }
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::present() {
    flush();
    if (renderer_) SDL_RenderPresent(renderer_);
    if (renderer_ && finishGl_) finishGl_();
    lastStats_ = stats_;
    stats_ = {};
}

// --- targets -------------------------------------------------------------------------

Texture2D* SdlRenderer::createCanvasTarget() {
    return Texture2D::createRenderTarget(canvas_.targetWide(), canvas_.targetHigh());
}

void SdlRenderer::pushTarget(Texture2D* target) {
    flush();
    if (!target) return;
    target->retain();
    targets_.push_back(target);
    if (!renderer_) return;
    SDL_Texture* tex = target->isRenderTarget() ? bind(target, false) : nullptr;
    if (tex && SDL_SetRenderTarget(renderer_, tex) == 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        applyMapping();
    } else {
        // Nothing to draw into: drawing is dropped until the pop.
        log("SdlRenderer: cannot draw into target: %s", tex ? SDL_GetError() : "not a render target");
        mappingValid_ = false;
    }
}

void SdlRenderer::popTarget() {
    if (targets_.empty()) return;
    flush();
    Texture2D* top = targets_.back();
    targets_.pop_back();
    if (renderer_) {
        SDL_Texture* next = nullptr;
        if (!targets_.empty()) {
            auto* gpu = static_cast<GpuTexture*>(targets_.back()->backendHandle());
            next = gpu && gpu->owner == this ? gpu->texture : nullptr;
        }
        SDL_SetRenderTarget(renderer_, next);
        applyMapping();
    }
    top->release();
}

// --- reading back ----------------------------------------------------------------------

bool SdlRenderer::readPixels(std::vector<uint32_t>& rgba, int& width, int& height) {
    width = height = 0;
    if (!renderer_) return false;
    flush();
    bool redirected = !targets_.empty();
    if (redirected) SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    bool ok = SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
    if (ok) {
        rgba.assign(size_t(w) * size_t(h), 0);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    }
    if (redirected) {
        auto* gpu = static_cast<GpuTexture*>(targets_.back()->backendHandle());
        SDL_SetRenderTarget(renderer_, gpu && gpu->owner == this ? gpu->texture : nullptr);
    }
    applyMapping();
    if (!ok) {
        rgba.clear();
        return false;
    }
    width = w;
    height = h;
    return true;
}

// --- windows -----------------------------------------------------------------------------

SDL_Window* createHeadlessWindow(int w, int h) {
    const Uint32 flags = SDL_WINDOW_HIDDEN;
    SDL_Window* win = SDL_CreateWindow("Splishmoor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                       flags | SDL_WINDOW_OPENGL);
    if (!win) win = SDL_CreateWindow("Splishmoor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, flags);
    if (!win) log("createHeadlessWindow %dx%d: %s", w, h, SDL_GetError());
    return win;
}

}  // namespace stage
