package zorbi.tests;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** The natives of Probe.cpp, and host methods that misbehave. */
final class Probe {
    /** Chinese, an emoji beyond 16 bits and a zero: the last two are what JNI's own UTF-8 gets wrong. */
    static final String AWKWARD = "猫😺\0!";
    static final List<String> NOTES = new ArrayList<>();

    private static WeakReference<String> lastAnswer = new WeakReference<>(null);

    private Probe() {}

    /** A piece of the library's state by name; for any other name, the full path of that file. */
    static native String state(String what);

    /** The letter count of a label that shows the text, and its letters that have a picture, line by line. */
    static native String labelLines(String text, float wrapWidth);

    static native void showListener();

    static native String callEverything(String text);

    static native String askForText(String owner, String method, int times);

    /** Whether the truth values came back right. */
    static native boolean makeGeneralCalls(String text);

    static void note(int number) {
        note(Integer.toString(number));
    }

    static void note(String text) {
        NOTES.add(text);
    }

    static boolean hasNoted() {
        return !NOTES.isEmpty();
    }

    static boolean hasNoted(String text) {
        return NOTES.contains(text);
    }

    static String awkward() {
        return AWKWARD;
    }

    /** Whether the library has let go of the previous answer. */
    static String released() {
        System.gc();
        String answer = new String(lastAnswer.refersTo(null) ? "released" : "held");
        lastAnswer = new WeakReference<>(answer);
        return answer;
    }

    static String nothing() {
        return null;
    }

    static String broken() {
        throw new IllegalStateException("thrown on purpose");
    }
}
