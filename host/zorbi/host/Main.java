package zorbi.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import zorbi.host.script.Script;

/** The desktop host: plays one session of the library, in a window or from a script. */
public final class Main {
    private Main() {}

    public static void main(String[] arguments) throws IOException {
        if (List.of(arguments).contains("--help")) {
            System.out.print(Files.readString(Path.of(System.getProperty("zorbi.usage"))));
            return;
        }
        try {
            play(Options.parse(List.of(arguments)));
        } catch (Failure failure) {
            System.err.println(failure.getMessage());
            System.exit(failure.status());
        }
    }

    private static void play(Options options) {
        Script script = options.script() == null ? null : Script.read(options.script());
        System.loadLibrary("zorbi");
        try (Session session = new Session(options)) {
            session.start();
            if (script == null) {
                session.playInWindow();
            } else {
                script.play(session);
            }
            session.checkOutcome();
        }
    }
}
