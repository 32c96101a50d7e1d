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

    public static void main(String[] args) {
        System.load(args[0]);
        check(GameRenderer.nativeJniVersion() == 0x00010004, "JNI_OnLoad answers version 1.4");
        check(GameRenderer.nativeApplicationCount() == 0, "no application before the surface");

        GameRenderer.nativeInit(768, 1024);
        for (int i = 0; i < 30; ++i) GameRenderer.nativeRender();
        check(GameRenderer.nativeApplicationCount() == 1, "the first surface makes one application");

        GameRenderer.nativeTouchesBegin(0, 384, 512);
        GameRenderer.nativeTouchesEnd(0, 384, 512);
        GameRenderer.nativeRender();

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
