/*
 * Gathers triangles in memory and sends them to OpenGL ES 2 in batches that share a texture and a
 * blend function. drawTriangles fills the batch and flush uploads and draws it with the mapping
 * and framebuffer then in force, so setCanvas, pushTarget and popTarget flush before they change
 * either. An image gets its GPU copy in bind, on first use; the copy is known both to the image,
 * as its backend handle, and to live_. beginFrame must come before the frame's draws because it
 * sets the GL state they rely on, and present sends the last batch. A zero program_ means the
 * context cannot draw, and drawing is then dropped.
 */
#include "hosts/android/gles_renderer.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/base/log.h"

namespace splishmoor::android {

// The GPU side of one image, reached through the image's backend handle and listed in its owner's
// live_. Its smooth is the filter last set on the GL texture, which may lag behind the image's own
// setting until the next bind.
struct GlesRenderer::GpuTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;   // render targets only
    GlesRenderer* owner = nullptr;
    stage::Texture2D* image = nullptr;
    bool smooth = true;
};

// Installed as the Texture2D releaser: a dying texture frees its GPU copy.
void releaseGlesTexture(void* handle) {
    // The releaser is a plain function that gets nothing but the handle, so the renderer to notify
    // has to be stored in the handle itself.
    auto* gpu = static_cast<GlesRenderer::GpuTexture*>(handle);
    gpu->owner->forget(gpu);
}

namespace {

// Indices count from the start of the batch, so 65536 vertices use 0 to 65535, the whole range of
// uint16_t.
constexpr int kMaxBatchVertices = 65536;   // 16-bit indices

// u_transform carries the scale in xy and the offset in zw, so changing the mapping needs one
// uniform and no change to the vertices.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
uniform vec4 u_transform;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_color = a_color;
    v_uv = a_uv;
}
)";

// The texel is multiplied by the vertex colour, which is why a white texture leaves the colour of
// untextured triangles unchanged.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// GL rejects an unknown factor with an error and keeps the blending set before, so values are
// checked here first.
bool isFactor(int f) {
    switch (f) {
        case stage::kBlendZero: case stage::kBlendOne:
        case stage::kBlendSrcColor: case stage::kBlendOneMinusSrcColor:
        case stage::kBlendSrcAlpha: case stage::kBlendOneMinusSrcAlpha:
        case stage::kBlendDstAlpha: case stage::kBlendOneMinusDstAlpha:
        case stage::kBlendDstColor: case stage::kBlendOneMinusDstColor:
            return true;
        default:
            return false;
    }
}

// The blend functions are GL's own factors. Alpha: "over" where the colour
// is blended over, replaced for a plain copy, kept for the adding and
// multiplying modes (as the SDL renderer does).
void applyBlend(stage::BlendFunc b) {
    // One unknown factor replaces the whole pair, not just that factor.
    if (!isFactor(b.src) || !isFactor(b.dst)) b = stage::BlendFunc::normal();
    GLenum srcA = GL_ZERO, dstA = GL_ONE;
    // Alpha needs a source factor of one here. Drawing alpha 0.5 over alpha 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75; with source alpha as the factor it would stay at 0.25 + 0.25 = 0.5, and render
    // targets would come out too transparent.
    if (b.dst == stage::kBlendOneMinusSrcAlpha) {
        srcA = GL_ONE;
        dstA = GL_ONE_MINUS_SRC_ALPHA;
    } else if (b.dst == stage::kBlendZero) {
        srcA = GL_ONE;
        dstA = GL_ZERO;
    }
    glBlendFuncSeparate(GLenum(b.src), GLenum(b.dst), srcA, dstA);
}

// Gives 0 on failure, which GL never uses as a shader name, so the caller can test for it.
GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        stage::log("GlesRenderer: shader does not compile: %s", info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// --- life ------------------------------------------------------------------------

GlesRenderer::GlesRenderer(stage::Size surfacePixels) : output_(surfacePixels) {
    // Room for 1024 quads of four vertices and six indices; larger batches make the vectors grow.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

std::unique_ptr<GlesRenderer> GlesRenderer::create(stage::Size surfacePixels) {
    std::unique_ptr<GlesRenderer> r(new GlesRenderer(surfacePixels));
    // A failed build leaves the GL names at 0, so destroying the half-made renderer deletes
    // nothing, and the releaser is not installed.
    if (!r->buildProgram()) return nullptr;
    stage::setTextureHandleReleaser(&releaseGlesTexture);
    return r;
}

GlesRenderer::~GlesRenderer() {
    // A release may drop the last reference and lead back into forget, so this runs while the
    // program, the buffers and live_ still exist. The context must still be current for the
    // deletions below.
    for (stage::Texture2D* t : targets_) t->release();
    targets_.clear();
    // Also nulls the handles of images that outlive the renderer, so that none points to a deleted
    // entry.
    forgetAll(true);
    if (program_) glDeleteProgram(program_);
    if (white_) glDeleteTextures(1, &white_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool GlesRenderer::buildProgram() {
    // The names are zeroed without deleting them, since after contextLost they belong to the old
    // context. If the build fails they stay 0.
    program_ = white_ = vbo_ = ibo_ = 0;
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Locations take effect at the link, so they must be bound before it; flush relies on exactly
    // 0, 1 and 2.
    glBindAttribLocation(p, 0, "a_position");
    glBindAttribLocation(p, 1, "a_color");
    glBindAttribLocation(p, 2, "a_uv");
    glLinkProgram(p);
    // Shaders attached to a program live on until the program is deleted, so this only gives up
    // our own hold on them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        stage::log("GlesRenderer: shaders do not link: %s", info);
        glDeleteProgram(p);
        return false;
    }
    program_ = p;
    uTransform_ = glGetUniformLocation(p, "u_transform");
    uTexture_ = glGetUniformLocation(p, "u_texture");

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without this line the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    return true;
}

void GlesRenderer::contextLost() {
    // Waiting triangles are dropped, not flushed: the program and buffers that flush would use
    // went with the old context.
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    for (stage::Texture2D* t : targets_) t->release();
    targets_.clear();
    forgetAll(false);
    if (!buildProgram()) stage::log("GlesRenderer: the new context cannot draw");
    // Whether the mapping is valid depends on program_, so it is worked out again. Without a
    // program it becomes invalid and later draws are dropped.
    applyMapping();
}

// --- textures ------------------------------------------------------------------------

GlesRenderer::GpuTexture* GlesRenderer::upload(stage::Texture2D* image) {
    // Gives null when there is no program, no size, no surface to read or a GL error. On success
    // the new entry is put in both the image's handle and live_, and is deleted in forget or
    // forgetAll.
    if (!program_) return nullptr;
    const int w = image->pixelsWide(), h = image->pixelsHigh();
    GLuint tex = 0, fbo = 0;
    bool ok = w > 0 && h > 0;
    if (ok) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        // ES 2 samples textures whose sides are not powers of two only when they clamp to the edge
        // and use no mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Errors left by earlier calls are cleared, so that the check after the upload speaks for
        // this texture alone.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    if (ok && image->isRenderTarget()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Checking the new framebuffer displaced the one in use. When the image is a target just
        // pushed, its handle is not set yet and this binds 0; pushTarget then binds the right
        // framebuffer itself.
        useTargetFramebuffer();
    } else if (ok) {
        SDL_Surface* s = image->surface();
        // RGBA32 means the bytes R, G, B, A in memory on any machine, which is what GL_RGBA with
        // unsigned bytes reads. A surface already in that form is used directly; only a converted
        // copy is freed below.
        SDL_Surface* rgba = !s ? nullptr
                            : s->format->format == SDL_PIXELFORMAT_RGBA32
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        ok = rgba != nullptr;
        if (ok) {
            SDL_LockSurface(rgba);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // ES 2 cannot be told a row length, so padded rows are packed first. With w = 3 and a
            // pitch of 16, rows at bytes 0, 16 and 32 move to 0, 12 and 24.
            if (rgba->pitch == w * 4) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
            } else {
                std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
                for (int y = 0; y < h; ++y)
                    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                                size_t(w) * 4, rows.data() + size_t(y) * size_t(w) * 4);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
            }
            SDL_UnlockSurface(rgba);
            if (rgba != s) SDL_FreeSurface(rgba);
        }
    }
    ok = ok && glGetError() == GL_NO_ERROR;
    if (!ok) {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (tex) glDeleteTextures(1, &tex);
        // A failed image keeps no handle, so its next draw tries the upload again;
        // firstUploadFailure decides whether this failure is logged.
        if (stage::firstUploadFailure(image->key()))
            stage::log("GlesRenderer: cannot upload texture \"%s\" (%dx%d)", image->key().c_str(), w, h);
        return nullptr;
    }
    auto* gpu = new GpuTexture();
    gpu->texture = tex;
    gpu->framebuffer = fbo;
    gpu->owner = this;
    gpu->image = image;
    gpu->smooth = !image->smooth;   // forces the filter to be set on bind
    image->setBackendHandle(gpu);
    live_.push_back(gpu);
    return gpu;
}

GlesRenderer::GpuTexture* GlesRenderer::bind(stage::Texture2D* image) {
    auto* gpu = static_cast<GpuTexture*>(image->backendHandle());
    // A copy made by another renderer is of no use here, so its handle is dropped and the image
    // uploaded afresh.
    if (gpu && gpu->owner != this) {
        image->invalidateBackend();
        gpu = nullptr;
    }
    if (!gpu) gpu = upload(image);
    if (!gpu) return nullptr;
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    // The filter is stored in the GL texture, so it is set only when the image's setting has
    // changed. flush binds again, so a change made while triangles wait applies to the whole
    // batch.
    if (gpu->smooth != image->smooth) {
        gpu->smooth = image->smooth;
        GLint filter = image->smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return gpu;
}

void GlesRenderer::forget(GpuTexture* gpu) {
    // Triangles of this texture still waiting go out before it disappears.
    if (batchTexture_ == gpu->image) flush();
    // The entry leaves live_ before it is deleted, so forgetAll cannot meet it again. The image's
    // handle is not touched here.
    auto it = std::find(live_.begin(), live_.end(), gpu);
    if (it != live_.end()) live_.erase(it);
    if (gpu->framebuffer) glDeleteFramebuffers(1, &gpu->framebuffer);
    glDeleteTextures(1, &gpu->texture);
    delete gpu;
}

void GlesRenderer::forgetAll(bool deleteNames) {
    std::vector<GpuTexture*> all;
    // live_ is emptied before the entries go, so it never lists a deleted one.
    all.swap(live_);
    for (GpuTexture* gpu : all) {
        if (deleteNames) {
            if (gpu->framebuffer) glDeleteFramebuffers(1, &gpu->framebuffer);
            glDeleteTextures(1, &gpu->texture);
        }
        // With a null handle the next bind uploads the image again.
        gpu->image->setBackendHandle(nullptr);
        delete gpu;
    }
}

void GlesRenderer::releaseTexture(stage::Texture2D* texture) {
    if (texture) texture->invalidateBackend();
}

// --- mapping -------------------------------------------------------------------------

void GlesRenderer::setCanvas(const stage::Rect& canvasInPixels, stage::Size canvasPoints) {
    // The transform is applied when the batch is sent, so triangles waiting for the old canvas
    // must go out before it changes.
    flush();
    canvas_ = {canvasInPixels, canvasPoints};
    applyMapping();
}

void GlesRenderer::applyMapping() {
    // Stays false unless every check below passes; each early return thus makes drawTriangles drop
    // what it is given.
    mappingValid_ = false;
    if (!program_ || !canvas_.valid()) return;
    if (!targets_.empty()) {
        // The target covers the canvas, its first row the canvas's top (as
        // images have theirs), so sampling it matches sampling an image.
        stage::Texture2D* t = targets_.back();
        if (t->pixelsWide() <= 0 || t->pixelsHigh() <= 0 || !t->backendHandle()) return;
        glViewport(0, 0, t->pixelsWide(), t->pixelsHigh());
        glDisable(GL_SCISSOR_TEST);
        // Points have y going up while row 0 of the target is the canvas's top, hence the negative
        // y scale. For a canvas of 480 x 320 points, (0, 0) goes to (-1, 1) and (480, 320) to (1,
        // -1), where row 0 begins.
        transform_[0] = 2.f / canvas_.points.width;
        transform_[1] = -2.f / canvas_.points.height;
        transform_[2] = -1.f;
        transform_[3] = 1.f;
    } else {
        const float W = output_.width, H = output_.height;
        if (W <= 0 || H <= 0) return;
        glViewport(0, 0, GLsizei(std::lround(W)), GLsizei(std::lround(H)));
        const float sx = canvas_.pixels.size.width / canvas_.points.width;
        const float sy = canvas_.pixels.size.height / canvas_.points.height;
        const float top = canvas_.pixels.origin.y, left = canvas_.pixels.origin.x;
        // For a 1000 x 640 surface with a 480 x 320 point canvas on 960 x 640 pixels at left 20,
        // top 0, sx and sy are 2. The x scale is 0.004 and the offset -0.96, so x = 480 lands at
        // 0.96 and leaves a bar on each side; y = 0 lands at -1 and y = 320 at 1.
        transform_[0] = 2.f * sx / W;
        transform_[1] = 2.f * sy / H;
        transform_[2] = 2.f * left / W - 1.f;
        transform_[3] = 1.f - 2.f * (top + canvas_.pixels.size.height) / H;
        const stage::CanvasPlacement::PixelBox box = canvas_.pixelBox();
        if (box.empty()) return;
        glEnable(GL_SCISSOR_TEST);
        // The box counts rows from the top, GL from the bottom. With H = 640, y0 = 10 and y1 = 600
        // the scissor starts at row 40 and is 590 high.
        glScissor(box.x0, int(std::lround(H)) - box.y1, box.x1 - box.x0, box.y1 - box.y0);
    }
    mappingValid_ = true;
}

void GlesRenderer::useTargetFramebuffer() {
    // Stays 0, the surface, when no target is pushed or the top one has no copy of this renderer.
    GLuint fbo = 0;
    if (!targets_.empty())
        if (auto* gpu = static_cast<GpuTexture*>(targets_.back()->backendHandle()); gpu && gpu->owner == this)
            fbo = gpu->framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
}

// --- frame ---------------------------------------------------------------------------

void GlesRenderer::beginFrame() {
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    stats_ = {};
    for (stage::Texture2D* t : targets_) t->release();   // a frame left one pushed
    targets_.clear();
    if (!program_) return;
    // The host's context may have been used for something else in between:
    // every piece of state this renderer relies on is set here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glUniform1i(uTexture_, 0);
    // The sampler was set to unit 0 above, and every later texture bind acts on the active unit,
    // so the two must agree.
    glActiveTexture(GL_TEXTURE0);
    // A clear obeys the scissor. It must be off here so that the bars are cleared too;
    // applyMapping turns it on again for the canvas.
    glDisable(GL_SCISSOR_TEST);
    if (output_.width > 0 && output_.height > 0)
        glViewport(0, 0, GLsizei(std::lround(output_.width)), GLsizei(std::lround(output_.height)));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // canvas_ carries over from the last frame, while setOutputSize only stores the size, so a
    // resized surface is taken into the mapping here.
    applyMapping();
}

void GlesRenderer::drawTriangles(stage::Texture2D* texture, const stage::Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount, stage::BlendFunc blend) {
    // A mesh of more than 65536 vertices is dropped whole, not split.
    if (!mappingValid_ || !vertices || vertexCount <= 0 || vertexCount > kMaxBatchVertices) return;
    // Without indices the vertices are used in order and the passed indexCount is ignored; an
    // incomplete last triangle is cut off, so 8 vertices give 6 indices.
    if (!indices) indexCount = vertexCount - vertexCount % 3;
    if (indexCount <= 0) return;
    // A batch is also sent when the new vertices would not fit: 65000 waiting and 600 more make
    // 65600, which 16-bit indices cannot reach.
    if (texture != batchTexture_ || !(blend == batchBlend_) ||
        vertices_.size() + size_t(vertexCount) > size_t(kMaxBatchVertices)) {
        flush();
        // Upload now: a texture with a GPU copy tells us when it dies, so
        // its waiting triangles go out first (see forget()).
        if (texture && !bind(texture)) {
            batchTexture_ = nullptr;
            return;
        }
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    // Read after a possible flush, which resets it to 0. With 4 vertices waiting, a quad's indices
    // 0, 1, 2, 2, 3, 0 become 4, 5, 6, 6, 7, 4.
    const size_t base = vertices_.size();
    const size_t firstIndex = indices_.size();
    indices_.resize(firstIndex + size_t(indexCount));
    uint16_t* out = indices_.data() + firstIndex;
    for (int i = 0; i < indexCount; ++i) {
        int k = indices ? indices[i] : i;
        if (k < 0 || k >= vertexCount) {
            indices_.resize(firstIndex);   // a broken mesh is dropped alone
            return;
        }
        out[i] = uint16_t(base + size_t(k));
    }
    // Vertices are added only once every index has passed, so dropping a broken mesh has just the
    // indices to undo.
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
}

void GlesRenderer::flush() {
    // Without a program or a valid mapping the batch is discarded, so it cannot turn up later
    // under another mapping.
    if (indices_.empty() || !program_ || !mappingValid_) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    GLuint tex = white_;
    if (batchTexture_) {
        GpuTexture* gpu = bind(batchTexture_);
        // If the texture cannot be bound the drawing is skipped, but the batch is still emptied
        // below.
        tex = gpu ? gpu->texture : 0;
    }
    if (tex) {
        glBindTexture(GL_TEXTURE_2D, tex);
        applyBlend(batchBlend_);
        glUniform4fv(uTransform_, 1, transform_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Passing the data anew gives the buffer fresh storage, so the driver need not wait for
        // earlier draws that still read the old contents.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(stage::Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        const GLsizei stride = sizeof(stage::Vertex);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so vbo_
        // has to be bound first.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(stage::Vertex, x)));
        // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(stage::Vertex, color)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(stage::Vertex, u)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint16_t)), indices_.data(),
                     GL_STREAM_DRAW);
        // With ibo_ bound, the null pointer means offset 0 in that buffer.
        glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
        stats_.triangles += int(indices_.size() / 3);
    }
    vertices_.clear();
    indices_.clear();
}

void GlesRenderer::present() {
    // Comes before the statistics are copied, so that the last batch is counted in its own frame.
    flush();
    // The host shows the frame (the surface view swaps its buffers).
    lastStats_ = stats_;
    stats_ = {};
}

// --- targets -------------------------------------------------------------------------

stage::Texture2D* GlesRenderer::createCanvasTarget() {
    // The size comes from canvas_, so setCanvas has to be called first.
    return stage::Texture2D::createRenderTarget(canvas_.targetWide(), canvas_.targetHigh());
}

void GlesRenderer::pushTarget(stage::Texture2D* target) {
    // Triangles still waiting belong to the framebuffer in use until now.
    flush();
    if (!target) return;
    target->retain();
    // A target that cannot be drawn into is pushed all the same, so that its popTarget removes it
    // and not the one below.
    targets_.push_back(target);
    GpuTexture* gpu = target->isRenderTarget() ? bind(target) : nullptr;
    if (gpu && gpu->framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, gpu->framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, target->pixelsWide(), target->pixelsHigh());
        // The scissor is already off here, so the clear covers the whole target.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        applyMapping();
    } else {
        // Nothing to draw into: drawing is dropped until the pop.
        stage::log("GlesRenderer: cannot draw into target: %s", gpu ? "no framebuffer" : "not a render target");
        mappingValid_ = false;
    }
}

void GlesRenderer::popTarget() {
    if (targets_.empty()) return;
    // Must run while the target is still on top and its framebuffer bound, or its last triangles
    // would land in the one below.
    flush();
    stage::Texture2D* top = targets_.back();
    targets_.pop_back();
    useTargetFramebuffer();
    applyMapping();
    // Released last: this may be the final reference, and by now neither the framebuffer binding
    // nor the mapping depends on the target.
    top->release();
}

// --- reading back ----------------------------------------------------------------------

bool GlesRenderer::readPixels(std::vector<uint32_t>& rgba, int& width, int& height) {
    // On failure both sizes stay 0 and the caller's pixels are left as they were.
    width = height = 0;
    if (!program_) return false;
    flush();
    const int w = int(std::lround(output_.width)), h = int(std::lround(output_.height));
    if (w <= 0 || h <= 0) return false;
    // The surface is read even while a target is pushed; the target's framebuffer is bound again
    // after the read.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<uint32_t> up(size_t(w) * size_t(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    while (glGetError() != GL_NO_ERROR) {
    }
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
    bool ok = glGetError() == GL_NO_ERROR;
    useTargetFramebuffer();
    if (!ok) return false;
    // GL's rows run bottom up; ours top down.
    rgba.resize(up.size());
    // With h = 3, our row 0 is copied from GL's row 2 and row 2 from GL's row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(up.data() + size_t(h - 1 - y) * size_t(w), size_t(w), rgba.data() + size_t(y) * size_t(w));
    width = w;
    height = h;
    return true;
}

}  // namespace splishmoor::android
