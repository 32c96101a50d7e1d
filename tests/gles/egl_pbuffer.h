#pragma once
// An OpenGL ES 2 context on an offscreen surface, as a phone's GL surface
// view makes one: a Mesa pbuffer, on the surfaceless platform where there is
// one (no display server needed), else on the default display.

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <string>

class EglPbuffer {
public:
    ~EglPbuffer() { destroy(); }

    // Makes a new context on a new w x h surface current on this thread
    // (the old ones go). False with `error` set on failure.
    bool create(int w, int h) {
        destroy();
        if (display_ == EGL_NO_DISPLAY) display_ = openDisplay();
        if (display_ == EGL_NO_DISPLAY) return fail("no EGL display");
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("no OpenGL ES");
        const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                        EGL_NONE};
        EGLConfig config;
        EGLint n = 0;
        if (!eglChooseConfig(display_, configAttribs, &config, 1, &n) || n < 1) return fail("no RGBA pbuffer config");
        const EGLint surfaceAttribs[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, surfaceAttribs);
        if (surface_ == EGL_NO_SURFACE) return fail("no pbuffer");
        const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttribs);
        if (context_ == EGL_NO_CONTEXT) return fail("no GL ES 2 context");
        if (!eglMakeCurrent(display_, surface_, surface_, context_)) return fail("cannot make the context current");
        width_ = w;
        height_ = h;
        return true;
    }

    void destroy() {
        if (display_ == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        context_ = EGL_NO_CONTEXT;
        surface_ = EGL_NO_SURFACE;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& error() const { return error_; }

private:
    static EGLDisplay openDisplay() {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay d = EGL_NO_DISPLAY;
        if (getPlatformDisplay) d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr)) return EGL_NO_DISPLAY;
        return d;
    }
    bool fail(const char* what) {
        char code[32];
        std::snprintf(code, sizeof code, " (EGL error 0x%x)", eglGetError());
        error_ = std::string(what) + code;
        return false;
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    int width_ = 0, height_ = 0;
    std::string error_;
};
