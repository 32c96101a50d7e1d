/*
 * Puts a volume-scaling layer between the game and a real audio back end, and separately pauses
 * the output devices. The wrapper keeps two values for each volume: the one the game set, which it
 * reports back, and the product with the host's factor, which goes to the inner back end. Other
 * calls are forwarded as they are. Pausing works on SDL's devices directly, so the back end's own
 * pause state is not touched.
 */
#include "hosts/desktop/host_audio.h"

#include <SDL.h>

namespace splishmoor {
namespace {

class ScaledAudioBackend : public stage::AudioBackend {
public:
    ScaledAudioBackend(std::unique_ptr<stage::AudioBackend> inner, float music, float effects)
        : inner_(std::move(inner)), musicScale_(music), effectsScale_(effects) {
        // The inner back end's current volumes count as the game's setting, so they are read
        // before being scaled. With 0.8 inside and a factor of 0.5, the game still reads 0.8 while
        // the inner back end gets 0.4.
        music_ = inner_->musicVolume();
        effects_ = inner_->effectsVolume();
        inner_->setMusicVolume(music_ * musicScale_);
        inner_->setEffectsVolume(effects_ * effectsScale_);
    }

    void preloadMusic(const std::string& path) override { inner_->preloadMusic(path); }
    void playMusic(const std::string& path, bool loop) override { inner_->playMusic(path, loop); }
    void stopMusic(bool release) override { inner_->stopMusic(release); }
    void pauseMusic() override { inner_->pauseMusic(); }
    void resumeMusic() override { inner_->resumeMusic(); }
    void rewindMusic() override { inner_->rewindMusic(); }
    bool willPlayMusic() const override { return inner_->willPlayMusic(); }
    bool isMusicPlaying() const override { return inner_->isMusicPlaying(); }
    // Answers from the stored value, not the inner one. Otherwise a game that reads the volume and
    // sets it again would apply the factor twice: 1 would become 0.5, then 0.25.
    float musicVolume() const override { return music_; }
    void setMusicVolume(float v) override {
        inner_->setMusicVolume(v * musicScale_);
        music_ = v;
    }

    float effectsVolume() const override { return effects_; }
    void setEffectsVolume(float v) override {
        inner_->setEffectsVolume(v * effectsScale_);
        effects_ = v;
    }
    void playEffect(unsigned id, const std::string& path, bool loop) override { inner_->playEffect(id, path, loop); }
    void pauseEffect(unsigned id) override { inner_->pauseEffect(id); }
    void resumeEffect(unsigned id) override { inner_->resumeEffect(id); }
    void stopEffect(unsigned id) override { inner_->stopEffect(id); }
    void pauseAllEffects() override { inner_->pauseAllEffects(); }
    void resumeAllEffects() override { inner_->resumeAllEffects(); }
    void stopAllEffects() override { inner_->stopAllEffects(); }
    void preloadEffect(const std::string& path) override { inner_->preloadEffect(path); }
    void unloadEffect(const std::string& path) override { inner_->unloadEffect(path); }
    bool isEffectActive(unsigned id) const override { return inner_->isEffectActive(id); }

private:
    std::unique_ptr<stage::AudioBackend> inner_;
    float musicScale_, effectsScale_;
    float music_ = 1, effects_ = 1;   // what the game set
};

}  // namespace

std::unique_ptr<stage::AudioBackend> scaleVolumes(std::unique_ptr<stage::AudioBackend> inner, float music,
                                                  float effects) {
    // The wrapper uses its inner back end from the constructor on, so no back end in gives none
    // out.
    if (!inner) return nullptr;
    return std::make_unique<ScaledAudioBackend>(std::move(inner), music, effects);
}

int pauseAudioOutput(bool pause) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return 0;
    // SDL numbers open devices from 1 (the legacy device) upwards and reports
    // a closed or unknown id as stopped; the mixer's device is among the
    // first few.
    int changed = 0;
    for (SDL_AudioDeviceID id = 1; id <= 32; ++id) {
        SDL_AudioStatus st = SDL_GetAudioDeviceStatus(id);
        if (st == SDL_AUDIO_STOPPED) continue;
        // Devices already in the wanted state are skipped and not counted, so a repeated call
        // returns 0.
        if ((st == SDL_AUDIO_PAUSED) == pause) continue;
        SDL_PauseAudioDevice(id, pause ? 1 : 0);
        ++changed;
    }
    // Asking about unused ids can leave an error message behind, which later code could mistake
    // for its own.
    SDL_ClearError();
    return changed;
}

}  // namespace splishmoor
