package android.content.res;

/**
 * Stand-in for the Android asset manager: the packaged assets are the files below one folder.
 * Native code reaches them through the NDK asset-manager functions, which ask this object for
 * its folder on each open.
 */
public final class AssetManager {
    /**
     * System property naming the asset folder; the native JVM bootstrap sets it at start-up, and
     * the environment variable COOK_ASSETS_ROOT is the fallback.
     */
    public static final String ROOT_PROPERTY = "cook.assets.root";

    private String rootPath;

    public AssetManager(String rootPath) {
        this.rootPath = rootPath != null ? rootPath : "";
    }

    /** The folder from the system property, else from COOK_ASSETS_ROOT, else "" (no assets). */
    public static String defaultRootPath() {
        String root = System.getProperty(ROOT_PROPERTY);
        if (root == null || root.isEmpty()) {
            root = System.getenv("COOK_ASSETS_ROOT");
        }
        return root != null ? root : "";
    }

    public synchronized String getRootPath() {
        return rootPath;
    }

    public synchronized void setRootPath(String rootPath) {
        this.rootPath = rootPath != null ? rootPath : "";
    }
}
