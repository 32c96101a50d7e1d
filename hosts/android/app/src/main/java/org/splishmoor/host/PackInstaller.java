package org.splishmoor.host;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;

/**
 * The asset pack travels inside the app (assets/pack) and is copied into the
 * app's own storage once per installed version, so that the library and the
 * media players read it as plain files.
 */
final class PackInstaller {
    private PackInstaller() {}

    /** The pack's folder, copied there first if this version has not been. */
    static String install(Context context) throws IOException {
        File dir = new File(context.getFilesDir(), "pack");
        File stamp = new File(dir, ".installed");
        String version = versionOf(context);
        if (stamp.exists() && version.equals(new String(Files.readAllBytes(stamp.toPath()), StandardCharsets.UTF_8)))
            return dir.getAbsolutePath();

        File fresh = new File(context.getFilesDir(), "pack.new");
        deleteTree(fresh);
        if (!fresh.mkdirs()) throw new IOException("cannot make " + fresh);
        AssetManager assets = context.getAssets();
        String[] names = assets.list("pack");
        if (names == null || names.length == 0) throw new IOException("the app holds no asset pack");
        byte[] buffer = new byte[64 * 1024];
        for (String name : names) {
            try (InputStream in = assets.open("pack/" + name);
                 OutputStream out = new FileOutputStream(new File(fresh, name))) {
                for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
            }
        }
        Files.write(new File(fresh, ".installed").toPath(), version.getBytes(StandardCharsets.UTF_8));
        // The old pack goes only once the new one is complete.
        deleteTree(dir);
        if (!fresh.renameTo(dir)) throw new IOException("cannot move the pack into " + dir);
        return dir.getAbsolutePath();
    }

    private static String versionOf(Context context) {
        try {
            PackageInfo info = context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
            return info.versionName + "/" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            return "unknown";
        }
    }

    private static void deleteTree(File f) {
        File[] children = f.listFiles();
        if (children != null)
            for (File c : children) deleteTree(c);
        f.delete();
    }
}
