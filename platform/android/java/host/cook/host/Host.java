package cook.host;

import android.content.Context;
import android.content.res.AssetManager;

/**
 * Entry points the native JVM bootstrap calls: loading a native library the way an Android app
 * loads its own, and the one application context of the process.
 */
public final class Host {
    private static Context context;

    private Host() {}

    /**
     * Loads the native library at the absolute path. The library is tied to this class's class
     * loader, the one that loads every stand-in, so the JVM finds their native methods in it by
     * their exported names; its JNI_OnLoad runs once, now.
     */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** The application context, created on first use with the asset folder of the settings. */
    public static synchronized Context context() {
        if (context == null) {
            context = new Context(new AssetManager(AssetManager.defaultRootPath()));
        }
        return context;
    }

    /** The folder of packaged assets the context's asset manager serves now. */
    public static String assetRoot() {
        return context().getAssets().getRootPath();
    }

    /** Points the context's asset manager at another folder of packaged assets. */
    public static void setAssetRoot(String rootPath) {
        context().getAssets().setRootPath(rootPath);
    }
}
