/*
 * Turns image files into shared textures, hands their GPU copies back for release, and writes
 * screenshots as PNG. A name given to the cache is resolved to a path, decoded (or taken from the
 * preloader) into an SDL surface, and wrapped in a Texture2D that owns that surface and is stored
 * under the name. The GPU copy is an opaque handle, freed through a function the renderer
 * registers, so textures need no knowledge of the backend. Failed loads go through one reporting
 * function that speaks once per name.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/image_file.h"
#include "engine/director/director.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/render/image_preloader.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_pictures.h"
#include "engine/render/texture_cache.h"

namespace stage {

// --- Texture2D ----------------------------------------------------------------

Texture2D::~Texture2D() {
    // The GPU copy goes first, while the object is still whole; a render target has no surface,
    // hence the null test below.
    invalidateBackend();
    if (surface_) SDL_FreeSurface(surface_);
}

// Takes ownership of the surface, which the destructor frees, so the caller must not free it after
// a successful call. Null in gives null out.
Texture2D* Texture2D::createWithSurface(SDL_Surface* rgba, const std::string& key) {
    if (!rgba) return nullptr;
    auto* t = new Texture2D();
    t->surface_ = rgba;
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    t->key_ = key;
    return t;
}

// Sets only a size and a flag: with no surface there are no CPU pixels to upload from.
Texture2D* Texture2D::createRenderTarget(int width, int height) {
    auto* t = new Texture2D();
    t->width_ = width;
    t->height_ = height;
    t->renderTarget_ = true;
    t->key_ = "<target>";
    return t;
}

namespace {
// The renderer that owns GPU copies; set by the SDL renderer.
void (*g_releaseHandle)(void*) = nullptr;
}  // namespace

void setTextureHandleReleaser(void (*fn)(void*)) { g_releaseHandle = fn; }

// Can be called repeatedly: the handle is cleared after release, so a second call does nothing.
// The surface stays.
void Texture2D::invalidateBackend() {
    if (handle_ && g_releaseHandle) g_releaseHandle(handle_);
    handle_ = nullptr;
}

// --- missing assets ----------------------------------------------------------------

namespace {
std::set<std::string>& reported() {
    static std::set<std::string> names;
    return names;
}
}  // namespace

int largestTextureSide() {
    Renderer* r = Director::exists() ? Director::instance().renderer() : nullptr;
    return r ? r->maxTextureSize() : kDefaultMaxTextureSize;
}

void reportMissingAsset(const std::string& file, const char* why) {
    // insert().second is false for a name already in the set, so repeats are silent and the first
    // reason is the one logged, until resetMissingAssets() empties the set.
    if (!reported().insert(file).second) return;
    Trace::event("asset-missing", Json::object().set("file", file).set("reason", why));
    log("asset missing: %s (%s)", file.c_str(), why);
}

void resetMissingAssets() { reported().clear(); }

// --- TextureCache ---------------------------------------------------------------------

namespace {
TextureCache* g_cache = nullptr;
}

TextureCache& TextureCache::instance() {
    if (!g_cache) g_cache = new TextureCache();
    return *g_cache;
}

void TextureCache::destroy() {
    delete g_cache;
    g_cache = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

// Returns a borrowed pointer: the cache keeps the creation reference, so a caller that needs the
// texture beyond a cache purge must retain it. A failure is not cached, so the next call for that
// name tries again.
Texture2D* TextureCache::addImage(const std::string& file) {
    // Comes before the lookup so that cache hits are noted too.
    if (ScenePictures::exists()) ScenePictures::instance().asked(file);
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    std::string path = FileUtils::fullPath(file);
    if (path.empty()) {
        reportMissingAsset(file);
        return nullptr;
    }
    // Pixels decoded ahead by the preloader are the same as decoding them
    // here: the same steps, the same size limit, the same reasons.
    const int maxSide = largestTextureSide();
    std::string why;
    SDL_Surface* rgba = nullptr;
    std::optional<ImagePreloader::Image> preloaded;
    if (ImagePreloader::exists()) preloaded = ImagePreloader::instance().take(path, maxSide);
    // A preloaded result may hold a null surface with its reason; it is then reported as a failure
    // and not decoded a second time.
    if (preloaded) {
        rgba = preloaded->rgba;
        why = preloaded->why;
    } else {
        rgba = decodeImageFile(path, maxSide, why);
    }
    if (!rgba) {
        reportMissingAsset(file, why.c_str());
        return nullptr;
    }
    Texture2D* t = Texture2D::createWithSurface(rgba, file);
    textures_[file] = t;
    return t;
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second;
}

// Gives up the cache's reference only. A texture retained elsewhere lives on, and a later
// addImage() of the same name makes a separate one.
void TextureCache::removeTextureForKey(const std::string& file) {
    auto it = textures_.find(file);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means the cache's own reference is the last, so release() ends the texture;
        // erase() returns the next valid iterator.
        if (it->second->refCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& [k, t] : textures_) t->release();
    textures_.clear();
}

// Drops GPU copies only; entries, pointers held by callers and decoded pixels remain valid.
void TextureCache::reloadAllTextures() {
    for (auto& [k, t] : textures_) t->invalidateBackend();
}

void TextureCache::dumpCachedTextureInfo() const {
    size_t total = 0;
    for (auto& [k, t] : textures_) {
        // Four bytes a pixel: 512x256 gives 524288 bytes, shown as 512 KiB.
        size_t bytes = size_t(t->pixelsWide()) * size_t(t->pixelsHigh()) * 4;
        total += bytes;
        log("\"%s\" rc=%d %dx%d %zu KiB", k.c_str(), t->refCount(), t->pixelsWide(), t->pixelsHigh(),
            bytes / 1024);
    }
    log("TextureCache: %zu textures, %zu KiB", textures_.size(), total / 1024);
}

// --- RecordingRenderer ------------------------------------------------------------------

void RecordingRenderer::drawTriangles(Texture2D* t, const Vertex* v, int n, const int* indices, int indexCount,
                                      BlendFunc b) {
    ++stats_.drawCalls;
    // Without indices, each three vertices make a triangle; a quad of 4 vertices and 6 indices
    // counts as 2.
    stats_.triangles += (indices ? indexCount : n) / 3;
    if (!keepDraws) return;
    Draw d;
    d.texture = t ? t->key() : std::string();
    d.vertexCount = n;
    if (n > 0) d.first = v[0];
    d.blend = b;
    d.intoTarget = targetDepth > 0;
    draws.push_back(d);
}

Texture2D* RecordingRenderer::createCanvasTarget() {
    return Texture2D::createRenderTarget(int(canvasPx.size.width), int(canvasPx.size.height));
}

namespace {

// A write-only SDL stream into memory, so the PNG is encoded first and the
// file written in one checked step (SDL's file stream does not report a
// full device).
size_t appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
Sint64 memorySize(SDL_RWops* rw) {
    return Sint64(static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size());
}
// Since writes only append, the current position and the end are both the vector's size.
Sint64 memorySeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is answered: the encoder writes straight through.
    return offset == 0 && whence != RW_SEEK_SET ? memorySize(rw) : -1;
}
// Frees the stream object only; the vector belongs to saveScreenshot().
int memoryClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool Renderer::saveScreenshot(const std::string& pngPath) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!readPixels(px, w, h) || w <= 0 || h <= 0) return false;
    // The surface borrows px without copying, so px must outlive it; a row is w * 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    std::vector<unsigned char> png;
    SDL_RWops* rw = SDL_AllocRW();
    int rc = -1;
    if (rw) {
        rw->hidden.unknown.data1 = &png;
        rw->write = appendBytes;
        rw->size = memorySize;
        rw->seek = memorySeek;
        rw->close = memoryClose;
        // The final 1 makes the encoder close the stream, so rw must not be used or freed
        // afterwards. If no stream was allocated, rc stays -1.
        rc = IMG_SavePNG_RW(s, rw, 1);
    }
    SDL_FreeSurface(s);
    if (rc != 0 || png.empty()) return false;
    std::string error;
    if (!FileUtils::writeAll(pngPath, png.data(), png.size(), error)) {
        // Leaves the write error where SDL_GetError() finds it; the "%s" keeps a percent sign in
        // the message from being read as a format.
        SDL_SetError("%s", error.c_str());
        return false;
    }
    return true;
}

}  // namespace stage
