package zorbi.host;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.Properties;
import java.util.Set;

/** What to play and how: a sample's settings, overridden by the command line. Paths that were not given are null. */
public record Options(int game, int model, String lesson, int issue, String loading, String loadingPath, int width,
        int height, Path root, Path data, String user, int score, Integer seed, boolean reviewer, boolean headless,
        Path script) {
    /** The stand-in pack. The launcher says where the build put it. */
    static final Path PACK = Path.of(System.getProperty("zorbi.pack"));

    private static final Path SAMPLES = Path.of(System.getProperty("zorbi.samples"));
    private static final Set<String> FLAGS = Set.of("--headless", "--reviewer");
    private static final Set<String> VALUED = Set.of("--root", "--lesson", "--model", "--issue", "--loading", "--user",
            "--data", "--size", "--score", "--seed", "--script");
    private static final int LARGEST_SIDE = 8192;

    public static Options parse(List<String> arguments) {
        Properties given = new Properties();
        String sample = null;
        for (Iterator<String> rest = arguments.iterator(); rest.hasNext();) {
            String argument = rest.next();
            if (FLAGS.contains(argument)) {
                given.setProperty(argument.substring(2), "");
            } else if (VALUED.contains(argument)) {
                String value = rest.hasNext() ? rest.next() : "--";
                require(!value.startsWith("--"), argument + " needs a value; see --help");
                given.setProperty(argument.substring(2), value);
            } else {
                require(!argument.startsWith("-"), "There is no option " + argument + "; see --help");
                require(sample == null, "Name one sample, not " + sample + " and " + argument);
                sample = argument;
            }
        }
        Properties settings = readSample(sample == null ? "homework" : sample);
        settings.putAll(given);
        return of(settings);
    }

    private static Options of(Properties settings) {
        String[] size = settings.getProperty("size", "1080x1920").split("x", -1);
        require(size.length == 2, "--size needs a width and a height, as in 1080x1920");
        String loading = settings.getProperty("loading", "Default");
        require(Set.of("Default", "Music", "Spell").contains(loading), "--loading needs Default, Music or Spell");
        Path root = Path.of(settings.getProperty("root", PACK.toString())).toAbsolutePath();
        require(Files.isDirectory(root), "There is no folder " + root + "; give --root a resource folder");
        Path script = path(settings, "script");
        require(script != null || !settings.containsKey("headless"), "--headless needs a --script FILE to play");
        String seed = settings.getProperty("seed", script == null ? null : "1");

        return new Options(count(settings, "game", "0"), count(settings, "model", "0"),
                settings.getProperty("lesson", ""), count(settings, "issue", "0"), loading,
                settings.getProperty("loadingPath", ""), number("--size", size[0], 1, LARGEST_SIDE),
                number("--size", size[1], 1, LARGEST_SIDE), root, path(settings, "data"),
                settings.getProperty("user", "1001"), number("--score", settings.getProperty("score", "90"), 0, 100),
                seed == null ? null : Integer.valueOf(number("--seed", seed, 0, Integer.MAX_VALUE)),
                settings.containsKey("reviewer"), settings.containsKey("headless"), script);
    }

    private static Properties readSample(String name) {
        try (Reader reader = Files.newBufferedReader(SAMPLES.resolve(name).resolve("sample.properties"))) {
            Properties settings = new Properties();
            settings.load(reader);
            return settings;
        } catch (IOException missing) {
            throw Failure.ofUsage("There is no sample " + name + "; see --help for their names");
        }
    }

    private static Path path(Properties settings, String key) {
        return settings.containsKey(key) ? Path.of(settings.getProperty(key)) : null;
    }

    private static int count(Properties settings, String key, String fallback) {
        return number("--" + key, settings.getProperty(key, fallback), 0, Integer.MAX_VALUE);
    }

    /** Reads a whole number that the user gave to {@code what}. */
    public static int number(String what, String text, int least, int most) {
        long number = text.matches("[0-9]{1,10}") ? Long.parseLong(text) : -1;
        require(number >= least && number <= most,
                what + " needs a whole number from " + least + " to " + most + ", not \"" + text + "\"");
        return (int) number;
    }

    private static void require(boolean condition, String advice) {
        if (!condition) throw Failure.ofUsage(advice);
    }
}
