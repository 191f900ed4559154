package zorbi.host;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.StringJoiner;

/** Prints each call of the library on the host. The name is that of the method that logs it. */
public final class Calls {
    private static final List<String> METHODS = new ArrayList<>();

    private Calls() {}

    public static void log(Object... arguments) {
        print(arguments, "");
    }

    /** Logs a call together with its result, and returns that. */
    public static <T> T answer(T result, Object... arguments) {
        print(arguments, " -> " + show(result));
        return result;
    }

    /** The names of the methods called so far, in order. */
    public static List<String> methods() {
        return Collections.unmodifiableList(METHODS);
    }

    private static void print(Object[] arguments, String ending) {
        StackTraceElement caller = new Throwable().getStackTrace()[2];
        METHODS.add(caller.getMethodName());

        String owner = caller.getClassName().substring(caller.getClassName().lastIndexOf('.') + 1);
        StringJoiner shown = new StringJoiner(", ", "(", ")");
        for (Object argument : arguments) shown.add(show(argument));
        System.out.println(timeStamp() + " " + owner + "." + caller.getMethodName() + shown + ending);
    }

    private static String timeStamp() {
        long milliseconds = Math.round(Session.current().clock().now() * 1000);
        return milliseconds / 1000 + "." + Long.toString(1000 + milliseconds % 1000).substring(1);
    }

    /** Only line breaks are escaped, so that a call stays one line and JSON stays readable. */
    private static String show(Object value) {
        if (!(value instanceof String text)) return String.valueOf(value);
        return '"' + text.replace("\n", "\\n").replace("\r", "\\r") + '"';
    }
}
