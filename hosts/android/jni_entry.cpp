// The native entry points a Java host calls: library load, the renderer's
// surface, frames, touches, the back key, pause and resume.
#include <jni.h>
#ifdef __ANDROID__
#include <android/log.h>
#endif

#include <memory>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/base/engine.h"
#include "engine/base/file_utils.h"
#include "engine/http/curl_backend.h"
#include "engine/http/http_client.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_pictures.h"
#include "game/app/game_application.h"
#include "hosts/android/gles_renderer.h"
#include "hosts/android/java_audio.h"
#include "hosts/android/java_bridge.h"

namespace {

using namespace splishmoor::android;

// Open-URL through the Java host's static GameActivity.openURL(String).
class JavaHost : public stage::Host {
public:
    // Each failed lookup leaves a Java exception pending, and few JNI calls are permitted while
    // one is. So each early return clears it first, and a link that cannot be opened ends as a log
    // line, not as an exception in the host.
    void openURL(const std::string& url) override {
        JNIEnv* e = env();
        if (!e) return;
        // FindClass searches with the class loader of the Java code that called in. On a thread
        // that env() had to attach there is no such caller, so the system loader is used and the
        // host's own class may not be found.
        jclass cls = e->FindClass(kHostClass);
        if (!cls) {
            e->ExceptionClear();
            stage::log("open-URL: no host class %s", kHostClass);
            return;
        }
        jmethodID m = e->GetStaticMethodID(cls, "openURL", "(Ljava/lang/String;)V");
        if (!m) {
            e->ExceptionClear();
            e->DeleteLocalRef(cls);
            stage::log("open-URL: the host class has no openURL(String)");
            return;
        }
        jstring s = e->NewStringUTF(url.c_str());
        e->CallStaticVoidMethod(cls, m, s);
        // An exception thrown by the Java method is dropped here; left pending, it would surface
        // in the host once the native call returns.
        if (e->ExceptionCheck()) e->ExceptionClear();
        // Local references are otherwise freed only when control returns to Java, or when an
        // attached thread detaches, so a long-lived caller would pile them up.
        e->DeleteLocalRef(s);
        e->DeleteLocalRef(cls);
    }
};

// The renderer for the context the host has made current; the recording
// one (the game runs, nothing is drawn) when GL ES 2 cannot draw there.
std::unique_ptr<stage::Renderer> makeRenderer(int w, int h) {
    stage::Size size(static_cast<float>(w), static_cast<float>(h));
    if (auto gles = GlesRenderer::create(size)) return gles;
    stage::log("no GL ES 2 context to draw into: nothing will be drawn");
    return std::make_unique<stage::RecordingRenderer>(size);
}

// The four touch entry points meet here. The event is only queued, with the host's pointer id and
// coordinates passed on unscaled.
void touch(stage::InputEvent::Kind kind, jint id, jfloat x, jfloat y) {
    stage::Director::instance().queueInput({kind, int(id), stage::Vec2(x, y)});
}

}  // namespace

extern "C" {

// Stays 0 until JNI_OnLoad has run, so nativeJniVersion tells whether the VM called it and what it
// was answered.
static jint g_answeredVersion = 0;

// The VM has to be stored before anything calls back into Java, since env() returns null without
// it. The returned number is the JNI version this library needs, the same one env() asks for; a VM
// that does not support it refuses to load the library.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    setJavaVM(vm);
#ifdef __ANDROID__
    // A phone's standard error goes nowhere: the log goes to logcat.
    stage::setLogQuiet(true);
    stage::setLogHook([](const std::string& line) { __android_log_write(ANDROID_LOG_INFO, "splishmoor", line.c_str()); });
#endif
    g_answeredVersion = JNI_VERSION_1_4;
    return g_answeredVersion;
}

JNIEXPORT jint JNICALL Java_org_splishmoor_host_GameRenderer_nativeJniVersion(JNIEnv*, jclass) {
    return g_answeredVersion;
}

// Runs for each new surface, with its GL context current, because makeRenderer() draws into
// whatever context the calling thread has. hasView() tells the first surface from later ones: the
// back ends are installed once, while a later surface only renews the renderer and the size. Both
// paths end in rendererInit().
JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeInit(JNIEnv*, jclass, jint w, jint h) {
    auto& director = stage::Director::instance();
    if (!director.hasView()) {
        stage::Engine::initLibraries();
        stage::Host::install(std::make_unique<JavaHost>());
        stage::HttpClient::install(stage::makeCurlHttpBackend());
        // The back end looks up its Java methods with this thread's environment, so this must stay
        // on a thread the host created.
        stage::AudioEngine::install(makeJavaAudioBackend());
        stage::ScenePictures::instance().setPreloading(true);
        director.setRenderer(makeRenderer(w, h));
    } else {
        // A new surface, and with it a new GL context: the old context's
        // names are gone with it, and the textures upload again on use.
        if (auto* gles = dynamic_cast<GlesRenderer*>(director.renderer())) {
            gles->contextLost();
            gles->setOutputSize(stage::Size(float(w), float(h)));
        } else {
            // The cast fails when an earlier surface got the recording renderer. Building a
            // renderer again gives the new context its own chance to draw.
            director.setRenderer(makeRenderer(w, h));
        }
        director.setFrameSize(stage::Size(float(w), float(h)));
    }
    splishmoor::rendererInit(int(w), int(h));
}

JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeSetAssetPath(JNIEnv* env, jclass,
                                                                                jstring path) {
    // Here env is the parameter, which hides the bridge's env() function. A null result means the
    // characters could not be obtained; the search paths then stay as they were. Otherwise the
    // characters must be released with the same string.
    const char* chars = env->GetStringUTFChars(path, nullptr);
    if (!chars) return;
    stage::FileUtils::setSearchPaths({chars});
    env->ReleaseStringUTFChars(path, chars);
}

JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeRender(JNIEnv*, jclass) {
    auto& director = stage::Director::instance();
    // Each call hands over a fixed step of 1/60 s, not the measured time, so 60 calls advance the
    // director by one second however long they took. While it is not animating, the call does
    // nothing.
    if (director.isAnimating()) director.mainLoop(1.0 / 60.0);
}

JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                 jfloat y) {
    touch(stage::InputEvent::TouchBegan, id, x, y);
}
JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeTouchesMove(JNIEnv*, jclass, jint id, jfloat x,
                                                                                jfloat y) {
    touch(stage::InputEvent::TouchMoved, id, x, y);
}
JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                               jfloat y) {
    touch(stage::InputEvent::TouchEnded, id, x, y);
}
JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeTouchesCancel(JNIEnv*, jclass, jint id, jfloat x,
                                                                                  jfloat y) {
    touch(stage::InputEvent::TouchCancelled, id, x, y);
}
JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeKeyBack(JNIEnv*, jclass) {
    // The key goes through the same queue as the touches; it has no pointer or place, hence id 0
    // and an empty position.
    stage::Director::instance().queueInput({stage::InputEvent::BackKey, 0, {}});
}
JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    // The host may pause before an application object exists, so a null pointer is passed over
    // quietly.
    if (auto* app = stage::Application::sharedApplication()) app->applicationDidEnterBackground();
}
JNIEXPORT void JNICALL Java_org_splishmoor_host_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (auto* app = stage::Application::sharedApplication()) app->applicationWillEnterForeground();
}
JNIEXPORT jint JNICALL Java_org_splishmoor_host_GameRenderer_nativeApplicationCount(JNIEnv*, jclass) {
    return GameApplication::instancesMade();
}

}  // extern "C"
