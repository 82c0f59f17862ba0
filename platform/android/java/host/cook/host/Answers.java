package cook.host;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * What the Java stand-ins answer native code, set by tests or by the desktop host. An answer is a
 * text stored under a key, usually "Class.method" ({@code "ZBJni.hasNativeAd"} -> {@code "true"});
 * each stand-in documents its keys and what it answers while a key is unset. A method can also be
 * told to throw, to exercise the native side's exception handling.
 */
public final class Answers {
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private Answers() {}

    /** Stores the answer under the key; a null value removes it. */
    public static synchronized void set(String key, String value) {
        if (value == null) {
            answers.remove(key);
        } else {
            answers.put(key, value);
        }
    }

    /** Makes the method ("Class.method") throw on its next calls, or stop throwing. */
    public static synchronized void setThrowing(String method, boolean shouldThrow) {
        if (shouldThrow) {
            throwing.add(method);
        } else {
            throwing.remove(method);
        }
    }

    /** Forgets every answer and every throwing method. */
    public static synchronized void reset() {
        answers.clear();
        throwing.clear();
    }

    public static synchronized String text(String key, String fallback) {
        String value = answers.get(key);
        return value != null ? value : fallback;
    }

    /** The answer as a boolean: "true" is true, any other stored text is false. */
    public static boolean bool(String key, boolean fallback) {
        String value = text(key, null);
        return value != null ? value.equals("true") : fallback;
    }

    /** The answer as an int; a text that is no int answers the fallback. */
    public static int integer(String key, int fallback) {
        String value = text(key, null);
        if (value == null) {
            return fallback;
        }
        try {
            return Integer.parseInt(value.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    /** Whether the comma-separated list stored under the key holds the entry. */
    public static boolean listHolds(String key, String entry) {
        String value = text(key, "");
        for (String item : value.split(",")) {
            if (item.trim().equals(entry)) {
                return true;
            }
        }
        return false;
    }

    static void throwIfAsked(String method) {
        boolean shouldThrow;
        synchronized (Answers.class) {
            shouldThrow = throwing.contains(method);
        }
        if (shouldThrow) {
            throw new IllegalStateException(method + " was asked to throw");
        }
    }
}
