package zorbi.bench;

import java.util.Arrays;
import zorbi.engine.Engine;
import zorbi.host.Main;

/** The desktop host with a probe on its frames. The first argument is the probe's task, the rest are the host's. */
public final class ProbedHost {
    private ProbedHost() {}

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("zorbi");
        attach(Engine.class, arguments[0]);
        Main.main(Arrays.copyOfRange(arguments, 1, arguments.length));
    }

    private static native void attach(Class<?> engine, String task);
}
