package org.splishmoor.host;

import java.util.ArrayList;
import java.util.List;

/** The host's side of open-URL: the game hands its links here. */
public final class GameActivity {
    private GameActivity() {}

    private static final List<String> opened = new ArrayList<>();

    /** Called by the library; a phone's host starts an intent here. */
    public static synchronized void openURL(String url) {
        opened.add(url);
    }

    public static synchronized List<String> openedURLs() {
        return new ArrayList<>(opened);
    }
}
