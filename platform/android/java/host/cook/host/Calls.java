package cook.host;

import java.util.ArrayList;
import java.util.List;

/**
 * The calls that native code made into the Java stand-ins, in order, one line each, for tests to
 * read back. A line is the class and method followed by the arguments in brackets, for example
 * {@code ZBJni.setLocalNotification(7, "Title", "Text", 30)}: texts in double quotes, a null text
 * as {@code null}, floats as Java prints them ({@code 1.5}, {@code 2.0}), arrays in square brackets.
 * At most {@link #CAPACITY} lines are kept; older lines are dropped first, so a long desktop run
 * does not grow without bound.
 */
public final class Calls {
    public static final int CAPACITY = 4096;

    private static final List<String> lines = new ArrayList<>();

    private Calls() {}

    /**
     * Records one call, then throws an {@link IllegalStateException} when a test asked this
     * method to throw ({@link Answers#setThrowing}); the call is recorded either way.
     */
    public static void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) {
                line.append(", ");
            }
            appendValue(line, args[i]);
        }
        line.append(')');
        synchronized (lines) {
            if (lines.size() >= CAPACITY) {
                lines.remove(0);
            }
            lines.add(line.toString());
        }
        Answers.throwIfAsked(method);
    }

    /** Returns the recorded lines and forgets them. */
    public static String[] take() {
        synchronized (lines) {
            String[] taken = lines.toArray(new String[0]);
            lines.clear();
            return taken;
        }
    }

    private static void appendValue(StringBuilder line, Object value) {
        if (value == null) {
            line.append("null");
        } else if (value instanceof String) {
            line.append('"').append((String) value).append('"');
        } else if (value instanceof String[]) {
            String[] texts = (String[]) value;
            line.append('[');
            for (int i = 0; i < texts.length; ++i) {
                line.append(i > 0 ? ", " : "");
                appendValue(line, texts[i]);
            }
            line.append(']');
        } else if (value instanceof int[]) {
            int[] numbers = (int[]) value;
            line.append('[');
            for (int i = 0; i < numbers.length; ++i) {
                line.append(i > 0 ? ", " : "").append(numbers[i]);
            }
            line.append(']');
        } else {
            line.append(value);
        }
    }
}
