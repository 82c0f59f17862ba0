package com.tamble.veskogameshow;

import cook.host.Calls;
import java.io.File;
import java.io.IOException;
import java.io.Reader;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.StandardCopyOption;
import java.util.Properties;
import java.util.function.Function;

/**
 * The promotion SDK's persistent key-value store. Values live in memory and are written to the
 * file "KVUserDefault.properties" in the store's folder after every set, so they survive a
 * restart. The folder is the one given to setFolder, else KVHelper's writable folder; with
 * neither, values are kept in memory only.
 *
 * File layout: a java.util.Properties text file in UTF-8; each key maps to its type letter, a
 * colon and the value: "b:true", "i:42", "f:1.5", "d:0.25", "s:any text". The file is written to
 * "KVUserDefault.properties.tmp" first and then renamed over the old one, so a crash leaves
 * either the old or the new file. A getter answers the default when the key is missing or holds
 * another type. Every call is recorded (cook.host.Calls).
 */
public final class KVUserDefault {
    public static final String FILE_NAME = "KVUserDefault.properties";

    private static String folder;
    private static Properties values;

    private KVUserDefault() {}

    /**
     * Keeps the store in the folder from now on (null or "": KVHelper's writable folder again);
     * the values are read again from its file.
     */
    public static synchronized void setFolder(String newFolder) {
        folder = newFolder;
        values = null;
    }

    /** Forgets the values in memory; the next call reads them from the file, as after a restart. */
    public static synchronized void restart() {
        values = null;
    }

    public static synchronized boolean getBoolForKey(String key, boolean fallback) {
        Calls.record("KVUserDefault.getBoolForKey", key, fallback);
        String value = read(key, 'b');
        return value != null ? Boolean.parseBoolean(value) : fallback;
    }

    public static synchronized void setBoolForKey(String key, boolean value) {
        Calls.record("KVUserDefault.setBoolForKey", key, value);
        write(key, 'b', Boolean.toString(value));
    }

    public static synchronized int getIntegerForKey(String key, int fallback) {
        Calls.record("KVUserDefault.getIntegerForKey", key, fallback);
        return parsed(key, 'i', fallback, Integer::valueOf);
    }

    public static synchronized void setIntegerForKey(String key, int value) {
        Calls.record("KVUserDefault.setIntegerForKey", key, value);
        write(key, 'i', Integer.toString(value));
    }

    public static synchronized float getFloatForKey(String key, float fallback) {
        Calls.record("KVUserDefault.getFloatForKey", key, fallback);
        return parsed(key, 'f', fallback, Float::valueOf);
    }

    public static synchronized void setFloatForKey(String key, float value) {
        Calls.record("KVUserDefault.setFloatForKey", key, value);
        write(key, 'f', Float.toString(value));
    }

    public static synchronized double getDoubleForKey(String key, double fallback) {
        Calls.record("KVUserDefault.getDoubleForKey", key, fallback);
        return parsed(key, 'd', fallback, Double::valueOf);
    }

    public static synchronized void setDoubleForKey(String key, double value) {
        Calls.record("KVUserDefault.setDoubleForKey", key, value);
        write(key, 'd', Double.toString(value));
    }

    public static synchronized String getStringForKey(String key, String fallback) {
        Calls.record("KVUserDefault.getStringForKey", key, fallback);
        String value = read(key, 's');
        return value != null ? value : fallback;
    }

    public static synchronized void setStringForKey(String key, String value) {
        Calls.record("KVUserDefault.setStringForKey", key, value);
        write(key, 's', value);
    }

    /** The stored number of the key when it has the type and reads as one, else the fallback. */
    private static <T> T parsed(String key, char type, T fallback, Function<String, T> parse) {
        String value = read(key, type);
        if (value == null) {
            return fallback;
        }
        try {
            return parse.apply(value);
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    /** The stored value of the key when it has the type, else null. */
    private static String read(String key, char type) {
        if (key == null) {
            return null;
        }
        String stored = loaded().getProperty(key);
        if (stored == null || stored.length() < 2 || stored.charAt(0) != type || stored.charAt(1) != ':') {
            return null;
        }
        return stored.substring(2);
    }

    /** Stores the value (a null text removes the key) and writes the file. */
    private static void write(String key, char type, String value) {
        if (key == null) {
            System.err.println("KVUserDefault: a null key is ignored");
            return;
        }
        Properties store = loaded();
        if (value == null) {
            store.remove(key);
        } else {
            store.setProperty(key, type + ":" + value);
        }
        File file = storeFile();
        if (file == null) {
            return;
        }
        File temporary = new File(file.getPath() + ".tmp");
        try {
            Files.createDirectories(file.getParentFile().toPath());
            try (Writer out = Files.newBufferedWriter(temporary.toPath(), StandardCharsets.UTF_8)) {
                store.store(out, null);
            }
            Files.move(temporary.toPath(), file.toPath(), StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("KVUserDefault: cannot write " + file + ": " + e);
        }
    }

    private static Properties loaded() {
        if (values != null) {
            return values;
        }
        values = new Properties();
        File file = storeFile();
        if (file != null && file.isFile()) {
            try (Reader in = Files.newBufferedReader(file.toPath(), StandardCharsets.UTF_8)) {
                values.load(in);
            } catch (IOException | IllegalArgumentException e) {
                System.err.println("KVUserDefault: cannot read " + file + ", starting empty: " + e);
                values = new Properties();
            }
        }
        return values;
    }

    private static File storeFile() {
        String where = folder != null && !folder.isEmpty() ? folder : KVHelper.writableFolder();
        return where.isEmpty() ? null : new File(where, FILE_NAME);
    }
}
