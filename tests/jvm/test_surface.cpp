// The JVM test's stand-in for a phone's GL surface view: an OpenGL ES 2
// context on an offscreen surface (a Mesa pbuffer, on the surfaceless
// platform where there is one), made current on the calling thread before
// the game's library draws, and the pixels read back afterwards.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <set>
#include <vector>

namespace {

EGLDisplay g_display = EGL_NO_DISPLAY;
EGLSurface g_surface = EGL_NO_SURFACE;
EGLContext g_context = EGL_NO_CONTEXT;
int g_width = 0, g_height = 0;

EGLDisplay openDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay d = EGL_NO_DISPLAY;
    if (getPlatformDisplay) d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d == EGL_NO_DISPLAY) d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr)) return EGL_NO_DISPLAY;
    return d;
}

bool fail(const char* what) {
    std::fprintf(stderr, "TestSurface: %s (EGL error 0x%x)\n", what, eglGetError());
    return false;
}

bool create(int w, int h) {
    if (g_display == EGL_NO_DISPLAY) g_display = openDisplay();
    if (g_display == EGL_NO_DISPLAY) return fail("no EGL display");
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("no OpenGL ES");
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_NONE};
    EGLConfig config;
    EGLint n = 0;
    if (!eglChooseConfig(g_display, configAttribs, &config, 1, &n) || n < 1) return fail("no RGBA pbuffer config");
    const EGLint surfaceAttribs[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
    g_surface = eglCreatePbufferSurface(g_display, config, surfaceAttribs);
    if (g_surface == EGL_NO_SURFACE) return fail("no pbuffer");
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    g_context = eglCreateContext(g_display, config, EGL_NO_CONTEXT, contextAttribs);
    if (g_context == EGL_NO_CONTEXT) return fail("no GL ES 2 context");
    if (!eglMakeCurrent(g_display, g_surface, g_surface, g_context)) return fail("cannot make the context current");
    g_width = w;
    g_height = h;
    return true;
}

void destroy() {
    if (g_display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(g_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (g_context != EGL_NO_CONTEXT) eglDestroyContext(g_display, g_context);
    if (g_surface != EGL_NO_SURFACE) eglDestroySurface(g_display, g_surface);
    g_context = EGL_NO_CONTEXT;
    g_surface = EGL_NO_SURFACE;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_TestSurface_create(JNIEnv*, jclass, jint w, jint h) {
    destroy();
    return create(w, h) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_TestSurface_destroy(JNIEnv*, jclass) { destroy(); }

JNIEXPORT jstring JNICALL Java_TestSurface_renderer(JNIEnv* env, jclass) {
    const GLubyte* r = glGetString(GL_RENDERER);
    return env->NewStringUTF(r ? reinterpret_cast<const char*>(r) : "none");
}

// The pixel at (x, y), y from the top, as 0xAARRGGBB.
JNIEXPORT jint JNICALL Java_TestSurface_pixel(JNIEnv*, jclass, jint x, jint y) {
    GLubyte p[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(x, g_height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return jint((uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
}

// The whole surface, top row first, as 0xAARRGGBB.
JNIEXPORT jintArray JNICALL Java_TestSurface_pixels(JNIEnv* env, jclass) {
    std::vector<uint32_t> px(size_t(g_width) * size_t(g_height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, g_width, g_height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    std::vector<jint> out(px.size());
    for (int y = 0; y < g_height; ++y)
        for (int x = 0; x < g_width; ++x) {
            uint32_t p = px[size_t(g_height - 1 - y) * size_t(g_width) + size_t(x)];   // bytes R, G, B, A
            out[size_t(y) * size_t(g_width) + size_t(x)] =
                jint((p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu));
        }
    jintArray a = env->NewIntArray(jsize(out.size()));
    if (a) env->SetIntArrayRegion(a, 0, jsize(out.size()), out.data());
    return a;
}

// How many different colours a grid of every `step`-th pixel holds.
JNIEXPORT jint JNICALL Java_TestSurface_distinctColours(JNIEnv*, jclass, jint step) {
    if (step < 1 || g_width <= 0) return 0;
    std::vector<uint32_t> px(size_t(g_width) * size_t(g_height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, g_width, g_height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    std::set<uint32_t> colours;
    for (int y = 0; y < g_height; y += step)
        for (int x = 0; x < g_width; x += step) colours.insert(px[size_t(y) * size_t(g_width) + size_t(x)]);
    return jint(colours.size());
}

}  // extern "C"
