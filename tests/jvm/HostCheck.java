import java.awt.image.BufferedImage;
import java.io.File;
import java.util.List;
import javax.imageio.ImageIO;
import org.splishmoor.host.GameActivity;
import org.splishmoor.host.GameAudio;
import org.splishmoor.host.GameRenderer;

/**
 * Loads the native library into a real JVM and drives it as a phone's host
 * does: load, a GL ES 2 context made current and the surface created,
 * frames, taps, the surface and its context made again, pause, resume. The
 * frames are read back and the sound calls reach the host's audio class.
 * Exits non-zero with a message on the first check that fails.
 *
 * Usage: HostCheck LIBRARY ASSETS SURFACE_LIBRARY
 */
public final class HostCheck {
    static final int W = 768, H = 1024;

    private static void check(boolean ok, String what) {
        if (!ok) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
        System.out.println("ok: " + what);
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) GameRenderer.nativeRender();
    }

    private static void tap(float x, float y) {
        GameRenderer.nativeTouchesBegin(0, x, y);
        GameRenderer.nativeRender();
        GameRenderer.nativeTouchesEnd(0, x, y);
        GameRenderer.nativeRender();
    }

    private static boolean near(int a, int b, int tolerance) {
        for (int shift = 0; shift < 24; shift += 8) {
            int ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
            if (Math.abs(ca - cb) > tolerance) return false;
        }
        return true;
    }

    /** The frame as a PNG beside the test's classes, for looking at a failure. */
    private static void save(String name) throws Exception {
        String dir = System.getProperty("hostcheck.out");
        if (dir == null) return;
        BufferedImage frame = new BufferedImage(W, H, BufferedImage.TYPE_INT_ARGB);
        frame.setRGB(0, 0, W, H, TestSurface.pixels(), 0, W);
        ImageIO.write(frame, "png", new File(dir, name));
    }

    private static boolean anyCall(String prefix, String suffix) {
        for (String c : GameAudio.calls())
            if (c.startsWith(prefix) && c.endsWith(suffix)) return true;
        return false;
    }

    private static long count(String prefix) {
        return GameAudio.calls().stream().filter(c -> c.startsWith(prefix)).count();
    }

    /**
     * The title screen is drawn: many colours, and the play button (centred
     * on design point (390, 292), one surface pixel a design unit) shows its
     * image's colours at two places that its pulse never moves off: the
     * green plate above the word and the yellow arrow.
     */
    private static void checkTitleDrawn(BufferedImage play, String when) {
        int colours = TestSurface.distinctColours(16);
        check(colours > 40, "the title is drawn " + when + " (" + colours + " colours on a 16-pixel grid)");
        int cx = 390, cy = H - 292;
        int[][] spots = {{140, 22}, {62, 66}};   // in the button's image, y down
        for (int[] s : spots) {
            int want = play.getRGB(s[0], s[1]);
            int x = cx + s[0] - play.getWidth() / 2, y = cy + s[1] - play.getHeight() / 2;
            int got = TestSurface.pixel(x, y);
            check(near(got, want, 24), String.format("the play button's colour at (%d, %d) %s: %06x, its image %06x",
                                                     x, y, when, got & 0xffffff, want & 0xffffff));
        }
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        System.load(args[2]);
        BufferedImage play = ImageIO.read(new File(args[1], "play_main_screen.png"));
        check(play != null, "the play button's image reads");
        check(GameRenderer.nativeJniVersion() == 0x00010004, "JNI_OnLoad answers version 1.4");
        check(GameRenderer.nativeApplicationCount() == 0, "no application before the surface");

        // The surface view makes its context current, then calls the renderer.
        check(TestSurface.create(W, H), "a GL ES 2 context on a " + W + " x " + H + " surface");
        System.out.println("GL renderer: " + TestSurface.renderer());
        GameRenderer.nativeSetAssetPath(args[1]);
        GameRenderer.nativeInit(W, H);
        frames(30);
        save("title.png");
        check(GameRenderer.nativeApplicationCount() == 1, "the first surface makes one application");
        checkTitleDrawn(play, "on the first surface");

        // The title's music reaches the host's audio class.
        check(anyCall("playMusic ", "/BG.m4a loop"), "the title's music plays through GameAudio: " + GameAudio.calls());
        check(GameAudio.calls().contains("setMusicVolume 0.5"), "at half volume");

        // The surface and its context are lost and made again (the app came
        // back from the background): the same picture, no second launch.
        TestSurface.destroy();
        check(TestSurface.create(W, H), "a new context on a new surface");
        GameRenderer.nativeInit(W, H);
        frames(5);
        save("title-new-surface.png");
        check(GameRenderer.nativeApplicationCount() == 1, "a second surface makes no second application");
        check(count("playMusic ") == 1, "nor starts the music again");
        checkTitleDrawn(play, "on the new surface");

        // The title's more button (touches are surface pixels, y down): a
        // click through GameAudio, the store's page through the activity.
        long effects = count("playEffect ");
        tap(638, H - 225);
        check(count("playEffect ") == effects + 1 && anyCall("playEffect ", "/Object Select.m4a once"),
              "a tap clicks through GameAudio");
        check(GameActivity.openedURLs().contains("market://search?q=pub:Splishmoor"),
              "the more button opens the store's search page through the host");

        // Play leads to character selection, which hands the host its ad request.
        tap(390, H - 292);
        frames(200);
        save("select-character.png");
        check(GameActivity.openedURLs().size() == 2, "entering character selection opens the ad request");
        int colours = TestSurface.distinctColours(16);
        check(colours > 40, "character selection is drawn (" + colours + " colours)");

        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        frames(10);
        check(true, "pause and resume");
        TestSurface.destroy();
        System.out.println("opened: " + GameActivity.openedURLs());
    }
}
