/*
 * Forwards each music and effect call straight to the one shared audio engine, adding no checks or
 * state of its own. The id returned by playEffect is the handle for pausing, resuming or stopping
 * that single sound.
 */
#include "game/toolkit/mox_sound.h"

#include "engine/audio/audio_engine.h"

namespace {
// Looked up at each call, so the engine is not touched during static initialisation.
stage::AudioEngine& audio() { return stage::AudioEngine::instance(); }
}

void MoxSound::applyPreloadMusic(const std::string& file) { audio().preloadMusic(file); }
void MoxSound::playMusic(const std::string& file, bool loop) { audio().playMusic(file, loop); }
void MoxSound::stopMusic(bool release) { audio().stopMusic(release); }
void MoxSound::pauseMusic() { audio().pauseMusic(); }
void MoxSound::resumeMusic() { audio().resumeMusic(); }
void MoxSound::rewindMusic() { audio().rewindMusic(); }
bool MoxSound::checkPlayMusic() { return audio().willPlayMusic(); }
bool MoxSound::checkMusicPlaying() { return audio().isMusicPlaying(); }
float MoxSound::fetchMusicVolume() { return audio().musicVolume(); }
void MoxSound::applyMusicVolume(float volume) { audio().setMusicVolume(volume); }
float MoxSound::fetchEffectsVolume() { return audio().effectsVolume(); }
void MoxSound::applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }

// Keep the id of a looping effect: stopEffect needs it to end that sound without stopping the
// others.
unsigned int MoxSound::playEffect(const std::string& file, bool loop) { return audio().playEffect(file, loop); }
void MoxSound::pauseEffect(unsigned int id) { audio().pauseEffect(id); }
void MoxSound::resumeEffect(unsigned int id) { audio().resumeEffect(id); }
void MoxSound::stopEffect(unsigned int id) { audio().stopEffect(id); }
void MoxSound::pauseAllEffects() { audio().pauseAllEffects(); }
void MoxSound::resumeAllEffects() { audio().resumeAllEffects(); }
void MoxSound::stopAllEffects() { audio().stopAllEffects(); }
// Loading works by file name, so these two calls need no id.
void MoxSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void MoxSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }
