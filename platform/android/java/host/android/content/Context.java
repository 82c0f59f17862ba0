package android.content;

import android.content.res.AssetManager;
import cook.host.AppClassLoader;

/**
 * Stand-in for the Android application context: the class loader that finds the app's classes,
 * and the manager of the packaged assets.
 */
public class Context {
    private static final ClassLoader classLoader =
            new AppClassLoader(Context.class.getClassLoader());

    private final AssetManager assets;

    public Context(AssetManager assets) {
        this.assets = assets;
    }

    /** The app's class loader; it takes class names with dots or with slashes. */
    public ClassLoader getClassLoader() {
        return classLoader;
    }

    public AssetManager getAssets() {
        return assets;
    }

    public Context getApplicationContext() {
        return this;
    }
}
