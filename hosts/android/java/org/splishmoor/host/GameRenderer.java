package org.splishmoor.host;

/** The native side of the game, as the host's renderer thread calls it. */
public final class GameRenderer {
    private GameRenderer() {}

    /** Where the asset pack lies; called before the first surface. */
    public static native void nativeSetAssetPath(String path);
    /** The graphics surface exists (again), with its size in pixels. */
    public static native void nativeInit(int width, int height);
    /** One frame of 1/60 s. */
    public static native void nativeRender();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int id, float x, float y);
    public static native void nativeKeyBack();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    /** How many application objects the library has made. */
    public static native int nativeApplicationCount();
    /** The interface version the library answered at load. */
    public static native int nativeJniVersion();
}
