package org.splishmoor.host;

import java.util.ArrayList;
import java.util.List;

/**
 * The test's stand-in for the phone's activity: it keeps the links the game
 * hands to {@code openURL} instead of starting an intent.
 */
public final class GameActivity {
    private GameActivity() {}

    private static final List<String> opened = new ArrayList<>();

    /** Called by the library. */
    public static synchronized void openURL(String url) {
        opened.add(url);
    }

    public static synchronized List<String> openedURLs() {
        return new ArrayList<>(opened);
    }
}
