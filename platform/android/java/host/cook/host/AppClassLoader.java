package cook.host;

/**
 * The class loader an Android context hands out. Like Android's, it also accepts class names in
 * the JNI form with slashes ("com/tamble/veskogameshow/KVHelper"), which native code passes to
 * loadClass unchanged; the classes themselves come from the parent loader.
 */
public final class AppClassLoader extends ClassLoader {
    static {
        registerAsParallelCapable();
    }

    public AppClassLoader(ClassLoader parent) {
        super(parent);
    }

    @Override
    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        return super.loadClass(name.replace('/', '.'), resolve);
    }
}
