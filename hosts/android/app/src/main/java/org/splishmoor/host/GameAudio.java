package org.splishmoor.host;

import android.media.AudioAttributes;
import android.media.MediaPlayer;
import android.util.Log;
import java.io.IOException;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * The game's sound on the phone's media players: the library calls these
 * static methods (from the render thread) for the one music track and the
 * effects, each effect a player of its own, released when it ends. Paths
 * are files of the asset pack in the app's storage.
 */
public final class GameAudio {
    private GameAudio() {}

    private static final String TAG = "splishmoor";
    private static final AudioAttributes GAME =
        new AudioAttributes.Builder().setUsage(AudioAttributes.USAGE_GAME)
            .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC).build();

    private static MediaPlayer music;
    private static String musicPath;
    private static boolean musicPaused;
    private static float musicVolume = 1f;
    private static float effectsVolume = 1f;
    private static final Map<Integer, MediaPlayer> effects = new HashMap<>();
    private static final Map<Integer, String> effectPaths = new HashMap<>();
    private static final Set<Integer> pausedEffects = new HashSet<>();
    /** What pauseOutput stopped, to be started again by resumeOutput. */
    private static final Set<MediaPlayer> heldByHost = new HashSet<>();
    private static boolean outputPaused;

    private static MediaPlayer open(String path, boolean loop, float volume) {
        MediaPlayer p = new MediaPlayer();
        try {
            p.setAudioAttributes(GAME);
            p.setDataSource(path);
            p.setLooping(loop);
            p.setVolume(volume, volume);
            p.prepare();
            return p;
        } catch (IOException | RuntimeException e) {
            Log.w(TAG, "cannot play " + path + ": " + e);
            p.release();
            return null;
        }
    }

    private static void start(MediaPlayer p) {
        if (outputPaused) heldByHost.add(p);
        else p.start();
    }

    // --- music ---------------------------------------------------------------------

    public static synchronized void preloadMusic(String path) {
        if (music != null && music.isPlaying()) return;
        if (path.equals(musicPath) && music != null) return;
        releaseMusic();
        music = open(path, true, musicVolume);
        musicPath = music != null ? path : null;
    }

    public static synchronized void playMusic(String path, boolean loop) {
        if (music == null || !path.equals(musicPath)) {
            releaseMusic();
            music = open(path, loop, musicVolume);
            musicPath = music != null ? path : null;
        }
        if (music == null) return;
        music.setLooping(loop);
        music.seekTo(0);
        musicPaused = false;
        start(music);
    }

    public static synchronized void stopMusic(boolean release) {
        if (music == null) return;
        heldByHost.remove(music);
        if (release) {
            releaseMusic();
        } else if (music.isPlaying()) {
            music.pause();
            music.seekTo(0);
        }
        musicPaused = false;
    }

    private static void releaseMusic() {
        if (music != null) {
            heldByHost.remove(music);
            music.release();
        }
        music = null;
        musicPath = null;
    }

    public static synchronized void pauseMusic() {
        if (music == null) return;
        musicPaused = true;
        heldByHost.remove(music);
        if (music.isPlaying()) music.pause();
    }

    public static synchronized void resumeMusic() {
        if (music == null || !musicPaused) return;
        musicPaused = false;
        start(music);
    }

    public static synchronized void rewindMusic() {
        if (music == null) return;
        music.seekTo(0);
        musicPaused = false;
        start(music);
    }

    public static synchronized boolean isMusicPlaying() {
        return music != null && !musicPaused && (music.isPlaying() || heldByHost.contains(music));
    }

    public static synchronized void setMusicVolume(float volume) {
        musicVolume = volume;
        if (music != null) music.setVolume(volume, volume);
    }

    // --- effects -------------------------------------------------------------------

    public static synchronized void playEffect(int id, String path, boolean loop) {
        MediaPlayer p = open(path, loop, effectsVolume);
        if (p == null) return;
        p.setOnCompletionListener(done -> finished(id, done));
        effects.put(id, p);
        effectPaths.put(id, path);
        start(p);
    }

    private static synchronized void finished(int id, MediaPlayer p) {
        if (effects.get(id) == p) {
            effects.remove(id);
            effectPaths.remove(id);
            pausedEffects.remove(id);
        }
        heldByHost.remove(p);
        p.release();
    }

    public static synchronized void pauseEffect(int id) {
        MediaPlayer p = effects.get(id);
        if (p == null) return;
        pausedEffects.add(id);
        heldByHost.remove(p);
        if (p.isPlaying()) p.pause();
    }

    public static synchronized void resumeEffect(int id) {
        MediaPlayer p = effects.get(id);
        if (p == null || !pausedEffects.remove(id)) return;
        start(p);
    }

    public static synchronized void stopEffect(int id) {
        MediaPlayer p = effects.remove(id);
        effectPaths.remove(id);
        pausedEffects.remove(id);
        if (p == null) return;
        heldByHost.remove(p);
        p.release();
    }

    public static synchronized void pauseAllEffects() {
        for (Integer id : effects.keySet().toArray(new Integer[0])) pauseEffect(id);
    }

    public static synchronized void resumeAllEffects() {
        for (Integer id : effects.keySet().toArray(new Integer[0])) resumeEffect(id);
    }

    public static synchronized void stopAllEffects() {
        for (Integer id : effects.keySet().toArray(new Integer[0])) stopEffect(id);
    }

    public static synchronized boolean isEffectActive(int id) {
        return effects.containsKey(id);
    }

    public static synchronized void setEffectsVolume(float volume) {
        effectsVolume = volume;
        for (MediaPlayer p : effects.values()) p.setVolume(volume, volume);
    }

    /** Effects are opened when played; there is nothing to load ahead. */
    public static void preloadEffect(String path) {}

    /** Unloading a sound ends the effects that play it. */
    public static synchronized void unloadEffect(String path) {
        for (Map.Entry<Integer, String> e : effectPaths.entrySet().toArray(new Map.Entry[0]))
            if (e.getValue().equals(path)) stopEffect(e.getKey());
    }

    // --- the host's own pause -----------------------------------------------------

    /** The app goes to the background: every sound stops where it is. */
    static synchronized void pauseOutput() {
        if (outputPaused) return;
        outputPaused = true;
        if (music != null && music.isPlaying()) {
            music.pause();
            heldByHost.add(music);
        }
        for (MediaPlayer p : effects.values())
            if (p.isPlaying()) {
                p.pause();
                heldByHost.add(p);
            }
    }

    /** The app is back: what pauseOutput stopped goes on. */
    static synchronized void resumeOutput() {
        if (!outputPaused) return;
        outputPaused = false;
        for (MediaPlayer p : heldByHost) p.start();
        heldByHost.clear();
    }
}
