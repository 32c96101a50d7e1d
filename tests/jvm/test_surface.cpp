// The JVM test's stand-in for a phone's GL surface view: an OpenGL ES 2
// context on an offscreen surface, made current on the calling thread
// before the game's library draws, and the pixels read back afterwards.
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <set>
#include <vector>

#include "gles/egl_pbuffer.h"

namespace {

// Never destroyed: the JVM may exit with the context still current.
EglPbuffer& surface() {
    static auto* s = new EglPbuffer();
    return *s;
}

// The surface as 0xAARRGGBB, top row first.
std::vector<jint> frame() {
    const int w = surface().width(), h = surface().height();
    std::vector<uint32_t> rgba(size_t(w) * size_t(h));   // bytes R, G, B, A; bottom row first
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> out(rgba.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = rgba[size_t(h - 1 - y) * size_t(w) + size_t(x)];
            out[size_t(y) * size_t(w) + size_t(x)] = jint((p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu));
        }
    return out;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_TestSurface_create(JNIEnv*, jclass, jint w, jint h) {
    if (surface().create(w, h)) return JNI_TRUE;
    std::fprintf(stderr, "TestSurface: %s\n", surface().error().c_str());
    return JNI_FALSE;
}

JNIEXPORT void JNICALL Java_TestSurface_destroy(JNIEnv*, jclass) { surface().destroy(); }

JNIEXPORT jstring JNICALL Java_TestSurface_renderer(JNIEnv* env, jclass) {
    const GLubyte* r = glGetString(GL_RENDERER);
    return env->NewStringUTF(r ? reinterpret_cast<const char*>(r) : "none");
}

JNIEXPORT jintArray JNICALL Java_TestSurface_pixels(JNIEnv* env, jclass) {
    std::vector<jint> px = frame();
    jintArray a = env->NewIntArray(jsize(px.size()));
    if (a) env->SetIntArrayRegion(a, 0, jsize(px.size()), px.data());
    return a;
}

JNIEXPORT jint JNICALL Java_TestSurface_pixel(JNIEnv*, jclass, jint x, jint y) {
    if (x < 0 || y < 0 || x >= surface().width() || y >= surface().height()) return 0;
    return frame()[size_t(y) * size_t(surface().width()) + size_t(x)];
}

JNIEXPORT jint JNICALL Java_TestSurface_distinctColours(JNIEnv*, jclass, jint step) {
    if (step < 1) return 0;
    std::vector<jint> px = frame();
    std::set<jint> colours;
    for (int y = 0; y < surface().height(); y += step)
        for (int x = 0; x < surface().width(); x += step) colours.insert(px[size_t(y) * size_t(surface().width()) + size_t(x)]);
    return jint(colours.size());
}

}  // extern "C"
