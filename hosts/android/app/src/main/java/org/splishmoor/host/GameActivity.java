package org.splishmoor.host;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;
import android.util.Log;
import java.io.IOException;

/**
 * The game's one activity: the asset pack copied out of the app, a GL
 * surface view that runs the game on its render thread, the back key, pause
 * and resume. The game hands its links to {@link #openURL}.
 */
public final class GameActivity extends Activity {
    private static final String TAG = "splishmoor";
    private static volatile GameActivity current;
    private GameView view;

    static {
        System.loadLibrary("splishmoor");
    }

    @Override
    protected void onCreate(Bundle saved) {
        super.onCreate(saved);
        current = this;
        String pack;
        try {
            pack = PackInstaller.install(this);
        } catch (IOException e) {
            Log.e(TAG, "cannot copy the asset pack out of the app", e);
            finish();
            return;
        }
        view = new GameView(this, pack);
        setContentView(view);
    }

    @Override
    protected void onPause() {
        super.onPause();
        if (view != null) view.pauseGame();
        // The game leaves a playing track alone in the background; the
        // output stops here, as on the desktop, until the game is back.
        GameAudio.pauseOutput();
    }

    @Override
    protected void onResume() {
        super.onResume();
        GameAudio.resumeOutput();
        if (view != null) view.resumeGame();
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
    }

    @Override
    public void onBackPressed() {
        // The game decides: its title screen ends the game (the host quits).
        if (view != null) view.backKey();
    }

    /**
     * Called by the library on the render thread. Store and web links open
     * in the app that takes them; anything else (the ad request string, a
     * scheme that could reach into the phone) is only logged.
     */
    public static void openURL(String url) {
        GameActivity activity = current;
        Uri uri = url == null ? null : Uri.parse(url);
        String scheme = uri == null ? null : uri.getScheme();
        boolean allowed = "market".equals(scheme) || "https".equals(scheme) || "http".equals(scheme);
        if (activity == null || !allowed) {
            Log.i(TAG, "not opened: " + url);
            return;
        }
        activity.runOnUiThread(() -> {
            try {
                activity.startActivity(new Intent(Intent.ACTION_VIEW, uri));
            } catch (ActivityNotFoundException e) {
                Log.w(TAG, "no app opens " + url);
            }
        });
    }
}
