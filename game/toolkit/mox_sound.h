#pragma once
// The background music track and the sound effects. Music and effects are
// independent: pausing one leaves the other playing. Effect ids are unique
// for the run and never reused; acting on an id that is not playing
// (finished, never started, or 0) does nothing. Every call is recorded in the
// trace as a `music` or `effect` event.

#include <string>

class MoxSound {
public:
    static void applyPreloadMusic(const std::string& file);
    // Starts the file as the music track, replacing any track.
    static void playMusic(const std::string& file, bool loop = false);
    // Stops the music; release drops its data too.
    static void stopMusic(bool release = false);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    // Whether music will play at all.
    static bool checkPlayMusic();
    // Whether the track is playing now.
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);

    // Starts an effect and returns its id.
    static unsigned int playEffect(const std::string& file, bool loop = false);
    static void pauseEffect(unsigned int id);
    static void resumeEffect(unsigned int id);
    static void stopEffect(unsigned int id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    // Paused effects are stopped too.
    static void stopAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
