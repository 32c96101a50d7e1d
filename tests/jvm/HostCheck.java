import org.splishmoor.host.GameActivity;
import org.splishmoor.host.GameRenderer;

/**
 * Loads the native library into a real JVM and drives it as a phone's host
 * does: load, surface created, frames, a second surface, pause, resume.
 * Exits non-zero with a message on the first check that fails.
 */
public final class HostCheck {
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

    public static void main(String[] args) {
        System.load(args[0]);
        check(GameRenderer.nativeJniVersion() == 0x00010004, "JNI_OnLoad answers version 1.4");
        check(GameRenderer.nativeApplicationCount() == 0, "no application before the surface");

        GameRenderer.nativeSetAssetPath(args[1]);
        GameRenderer.nativeInit(768, 1024);
        frames(30);
        check(GameRenderer.nativeApplicationCount() == 1, "the first surface makes one application");

        // The title's more button (touches are surface pixels, y down).
        tap(638, 1024 - 225);
        check(GameActivity.openedURLs().contains("market://search?q=pub:Splishmoor"),
              "the more button opens the store's search page through the host");

        // Play leads to character selection, which hands the host its ad request.
        tap(390, 1024 - 292);
        frames(200);
        check(GameActivity.openedURLs().size() == 2, "entering character selection opens the ad request");

        GameRenderer.nativeInit(768, 1024);
        GameRenderer.nativeRender();
        check(GameRenderer.nativeApplicationCount() == 1, "a second surface makes no second application");

        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        for (int i = 0; i < 10; ++i) GameRenderer.nativeRender();
        check(true, "pause and resume");
        System.out.println("opened: " + GameActivity.openedURLs());
    }
}
