#pragma once
// The audio service: one background music track and any number of sound
// effects identified by ids. AudioEngine is what the game talks to; it
// records every call in the trace (`music` and `effect` events) and forwards
// it to the installed back end (recording-only for headless runs and tests,
// SDL2_mixer with FFmpeg decoding for the desktop).

#include <memory>
#include <string>

namespace stage {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Music: one track at a time.
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    virtual bool willPlayMusic() const = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual float musicVolume() const = 0;
    virtual void setMusicVolume(float v) = 0;

    // Effects: ids are chosen by AudioEngine (unique for the run, never 0)
    // and handed to the back end with each play.
    virtual float effectsVolume() const = 0;
    virtual void setEffectsVolume(float v) = 0;
    virtual void playEffect(unsigned id, const std::string& path, bool loop) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;  // paused effects too
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Whether the effect is still playing or paused (not finished, not stopped).
    // Unknown ids and 0 are simply not active.
    virtual bool isEffectActive(unsigned id) const = 0;
};

// A back end that plays nothing but keeps the state a player would have:
// the music's playing and paused state and volume, the active effects.
// Looping effects stay active until stopped; one-shot effects finish at once.
std::unique_ptr<AudioBackend> makeRecordingAudioBackend();

// File names are resolved through FileUtils' search paths; a file that is
// not there is reported once (`asset-missing`) and plays nothing, though
// playEffect still returns a fresh id. Volumes are clamped to 0..1.
class AudioEngine {
public:
    static AudioEngine& instance();
    // Installs a back end (null: the recording one). Resets the effect ids.
    static void install(std::unique_ptr<AudioBackend> backend);
    static void destroy();
    static bool exists();
    AudioBackend& backend();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = false);
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool willPlayMusic();
    bool isMusicPlaying();
    float musicVolume();
    void setMusicVolume(float v);

    float effectsVolume();
    void setEffectsVolume(float v);
    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Effects still playing or paused (soak figures; looks at every id).
    size_t activeEffectCount();

private:
    AudioEngine();
    std::unique_ptr<AudioBackend> backend_;
    unsigned nextId_ = 1;
};

}  // namespace stage
