/**
 * The test's GL surface: what a phone's GL surface view does before it calls
 * the game (an OpenGL ES 2 context current on this thread), and reading the
 * drawn pixels back.
 */
final class TestSurface {
    private TestSurface() {}

    /** Makes a new context on a new w x h surface current (the old one goes). */
    static native boolean create(int width, int height);
    static native void destroy();
    /** The GL renderer's name, for messages. */
    static native String renderer();
    /** The pixel at (x, y), y from the top, as 0xAARRGGBB. */
    static native int pixel(int x, int y);
    /** The whole surface, top row first, as 0xAARRGGBB. */
    static native int[] pixels();
    /** How many different colours a grid of every step-th pixel holds. */
    static native int distinctColours(int step);
}
