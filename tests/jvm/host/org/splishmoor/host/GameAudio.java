package org.splishmoor.host;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The test's stand-in for the phone's audio class: the same static methods
 * the library calls, recorded as lines ("playMusic /pack/BG.m4a loop") and
 * played by a small model of a player, so the library's questions (is the
 * music playing, is an effect still going) get a player's answers.
 */
public final class GameAudio {
    private GameAudio() {}

    private static final List<String> calls = new ArrayList<>();
    private static boolean musicPlaying;
    private static boolean musicPaused;
    /** Looping effects stay until stopped; a one-shot is over at once. */
    private static final Map<Integer, Boolean> looping = new HashMap<>();

    private static synchronized void note(String call) {
        calls.add(call);
    }

    public static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    public static void preloadMusic(String path) { note("preloadMusic " + path); }
    public static void playMusic(String path, boolean loop) {
        note("playMusic " + path + (loop ? " loop" : " once"));
        musicPlaying = true;
        musicPaused = false;
    }
    public static void stopMusic(boolean release) {
        note("stopMusic" + (release ? " release" : ""));
        musicPlaying = false;
    }
    public static void pauseMusic() { note("pauseMusic"); musicPaused = true; }
    public static void resumeMusic() { note("resumeMusic"); musicPaused = false; }
    public static void rewindMusic() { note("rewindMusic"); musicPlaying = true; }
    public static boolean isMusicPlaying() { return musicPlaying && !musicPaused; }
    public static void setMusicVolume(float volume) { note("setMusicVolume " + volume); }

    public static void playEffect(int id, String path, boolean loop) {
        note("playEffect " + id + " " + path + (loop ? " loop" : " once"));
        if (loop) looping.put(id, true);
    }
    public static void pauseEffect(int id) { note("pauseEffect " + id); }
    public static void resumeEffect(int id) { note("resumeEffect " + id); }
    public static void stopEffect(int id) { note("stopEffect " + id); looping.remove(id); }
    public static void pauseAllEffects() { note("pauseAllEffects"); }
    public static void resumeAllEffects() { note("resumeAllEffects"); }
    public static void stopAllEffects() { note("stopAllEffects"); looping.clear(); }
    public static boolean isEffectActive(int id) { return looping.containsKey(id); }
    public static void setEffectsVolume(float volume) { note("setEffectsVolume " + volume); }
    public static void preloadEffect(String path) { note("preloadEffect " + path); }
    public static void unloadEffect(String path) { note("unloadEffect " + path); }
}
