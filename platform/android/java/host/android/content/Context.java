package android.content;

import android.content.res.AssetManager;

/**
 * Stand-in for the Android application context: the class loader that finds the app's classes,
 * and the manager of the packaged assets.
 */
public class Context {
    private final AssetManager assets;

    public Context(AssetManager assets) {
        this.assets = assets;
    }

    public ClassLoader getClassLoader() {
        return Context.class.getClassLoader();
    }

    public AssetManager getAssets() {
        return assets;
    }

    public Context getApplicationContext() {
        return this;
    }
}
