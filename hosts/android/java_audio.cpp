/*
 * Forwards the game's audio calls through JNI to static methods of a Java class, which are looked
 * up once in the constructor. Each call goes through call, withPath or ask, which fetch the
 * environment, skip a method that was not found and clear any Java exception afterwards. The music
 * path and both volumes are also kept here, so willPlayMusic and the volume getters answer without
 * Java. If the class is missing, this state still changes but nothing sounds.
 */
#include "hosts/android/java_audio.h"

#include <jni.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "hosts/android/java_bridge.h"

namespace splishmoor::android {
namespace {

// The static methods of GameAudio, in the order of Method.
enum Method {
    // The values index both kMethods and methods_, so a new method needs the same place in the
    // enum and in the table; kMethodCount must stay last.
    PreloadMusic, PlayMusic, StopMusic, PauseMusic, ResumeMusic, RewindMusic, IsMusicPlaying, SetMusicVolume,
    PlayEffect, PauseEffect, ResumeEffect, StopEffect, PauseAllEffects, ResumeAllEffects, StopAllEffects,
    IsEffectActive, SetEffectsVolume, PreloadEffect, UnloadEffect, kMethodCount
};

// sig is a JNI descriptor and has to match the Java method exactly: (ILjava/lang/String;Z)V takes
// an int, a String and a boolean and returns nothing.
struct Signature {
    const char* name;
    const char* sig;
};
constexpr Signature kMethods[kMethodCount] = {
    {"preloadMusic", "(Ljava/lang/String;)V"},
    {"playMusic", "(Ljava/lang/String;Z)V"},
    {"stopMusic", "(Z)V"},
    {"pauseMusic", "()V"},
    {"resumeMusic", "()V"},
    {"rewindMusic", "()V"},
    {"isMusicPlaying", "()Z"},
    {"setMusicVolume", "(F)V"},
    {"playEffect", "(ILjava/lang/String;Z)V"},
    {"pauseEffect", "(I)V"},
    {"resumeEffect", "(I)V"},
    {"stopEffect", "(I)V"},
    {"pauseAllEffects", "()V"},
    {"resumeAllEffects", "()V"},
    {"stopAllEffects", "()V"},
    {"isEffectActive", "(I)Z"},
    {"setEffectsVolume", "(F)V"},
    {"preloadEffect", "(Ljava/lang/String;)V"},
    {"unloadEffect", "(Ljava/lang/String;)V"},
};

// NaN is tested first because std::clamp would let it through, every comparison with it being
// false. 1.7 becomes 1 and -0.2 becomes 0.
float clampVolume(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

class JavaAudioBackend : public stage::AudioBackend {
public:
    JavaAudioBackend() {
        JNIEnv* e = env();
        if (!e) return;
        jclass local = e->FindClass(kAudioClass);
        if (!local) {
            // A failed lookup leaves a Java exception pending, and it must be cleared before
            // further JNI calls.
            e->ExceptionClear();
            stage::log("audio: no host class %s; playing without sound", kAudioClass);
            return;
        }
        // A local reference ends with the native call that made it; the global one keeps the class
        // loaded, and with it the method IDs valid.
        class_ = static_cast<jclass>(e->NewGlobalRef(local));
        e->DeleteLocalRef(local);
        for (int i = 0; i < kMethodCount; ++i) {
            methods_[i] = e->GetStaticMethodID(class_, kMethods[i].name, kMethods[i].sig);
            // A missing method leaves its entry null, which silences that one call and no other.
            if (!methods_[i]) {
                e->ExceptionClear();
                stage::log("audio: the host class has no static %s%s", kMethods[i].name, kMethods[i].sig);
            }
        }
    }
    ~JavaAudioBackend() override {
        if (JNIEnv* e = class_ ? env() : nullptr) e->DeleteGlobalRef(class_);
    }

    void preloadMusic(const std::string& path) override {
        // While music is marked as playing, musicPath_ goes on naming that track and not the
        // preloaded one.
        if (!playing_) musicPath_ = path;
        callWithPath(PreloadMusic, path);
    }
    void playMusic(const std::string& path, bool loop) override {
        musicPath_ = path;
        // Set when playing is asked for, even if Java cannot be reached. It is not cleared by a
        // pause or by the track ending, only by stopMusic.
        playing_ = true;
        withPath(PlayMusic, path,
                 [&](JNIEnv* e, jstring s) { e->CallStaticVoidMethod(class_, methods_[PlayMusic], s, jboolean(loop)); });
    }
    void stopMusic(bool release) override {
        playing_ = false;
        // Without release the path is kept, so rewindMusic can still start the stopped track
        // again.
        if (release) musicPath_.clear();
        call(StopMusic, jboolean(release));
    }
    void pauseMusic() override { call(PauseMusic); }
    void resumeMusic() override { call(ResumeMusic); }
    void rewindMusic() override {
        if (musicPath_.empty()) return;
        playing_ = true;
        call(RewindMusic);
    }
    bool willPlayMusic() const override { return !musicPath_.empty(); }
    // Java is asked here, not playing_, which records only what was requested.
    bool isMusicPlaying() const override { return ask(IsMusicPlaying); }
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float v) override {
        // The clamped value is both stored and sent, so the getter agrees with what Java was
        // given.
        musicVolume_ = clampVolume(v);
        call(SetMusicVolume, jfloat(musicVolume_));
    }

    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float v) override {
        effectsVolume_ = clampVolume(v);
        call(SetEffectsVolume, jfloat(effectsVolume_));
    }
    void playEffect(unsigned id, const std::string& path, bool loop) override {
        withPath(PlayEffect, path, [&](JNIEnv* e, jstring s) {
            e->CallStaticVoidMethod(class_, methods_[PlayEffect], jint(id), s, jboolean(loop));
        });
    }
    void pauseEffect(unsigned id) override { call(PauseEffect, jint(id)); }
    void resumeEffect(unsigned id) override { call(ResumeEffect, jint(id)); }
    void stopEffect(unsigned id) override { call(StopEffect, jint(id)); }
    void pauseAllEffects() override { call(PauseAllEffects); }
    void resumeAllEffects() override { call(ResumeAllEffects); }
    void stopAllEffects() override { call(StopAllEffects); }
    void preloadEffect(const std::string& path) override { callWithPath(PreloadEffect, path); }
    void unloadEffect(const std::string& path) override { callWithPath(UnloadEffect, path); }
    // Id 0 counts as no effect and is answered without a call to Java.
    bool isEffectActive(unsigned id) const override { return id != 0 && ask(IsEffectActive, jint(id)); }

private:
    // The environment when the method exists, else null.
    JNIEnv* ready(Method m) const { return class_ && methods_[m] ? env() : nullptr; }

    // Most JNI calls are not allowed while an exception is pending, so it is printed and cleared
    // here before the next one.
    void settle(JNIEnv* e, Method m) const {
        if (!e->ExceptionCheck()) return;
        e->ExceptionDescribe();
        e->ExceptionClear();
        stage::log("audio: GameAudio.%s threw", kMethods[m].name);
    }

    // The arguments pass through C varargs, where nothing converts them to the Java types; callers
    // therefore cast to jint, jfloat or jboolean to match the descriptor.
    template <typename... Args>
    void call(Method m, Args... args) {
        JNIEnv* e = ready(m);
        if (!e) return;
        e->CallStaticVoidMethod(class_, methods_[m], args...);
        settle(e, m);
    }

    // A call with a path among its arguments: `make` is handed the Java
    // string and calls.
    template <typename Make>
    void withPath(Method m, const std::string& path, Make make) {
        JNIEnv* e = ready(m);
        if (!e) return;
        jstring s = e->NewStringUTF(path.c_str());
        // Null means the string could not be made and an exception is pending; the call is then
        // skipped.
        if (!s) {
            e->ExceptionClear();
            return;
        }
        make(e, s);
        settle(e, m);
        // Freed at once, because on a thread that stays in native code for long, local references
        // would pile up.
        e->DeleteLocalRef(s);
    }
    void callWithPath(Method m, const std::string& path) {
        withPath(m, path, [&](JNIEnv* e, jstring s) { e->CallStaticVoidMethod(class_, methods_[m], s); });
    }

    template <typename... Args>
    bool ask(Method m, Args... args) const {
        JNIEnv* e = ready(m);
        // Without the class, method or environment the answer is no, so music and effects count as
        // not playing.
        if (!e) return false;
        jboolean r = e->CallStaticBooleanMethod(class_, methods_[m], args...);
        settle(e, m);
        return r == JNI_TRUE;
    }

    // A global reference, given back in the destructor; null when the class was not found, which
    // makes ready refuse every method.
    jclass class_ = nullptr;
    jmethodID methods_[kMethodCount] = {};
    std::string musicPath_;
    bool playing_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
};

}  // namespace

// Gives a backend even when the Java class is missing, so the caller needs no null check.
std::unique_ptr<stage::AudioBackend> makeJavaAudioBackend() { return std::make_unique<JavaAudioBackend>(); }

}  // namespace splishmoor::android
