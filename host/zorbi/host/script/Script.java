package zorbi.host.script;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;
import zorbi.engine.Engine;
import zorbi.host.Failure;
import zorbi.host.Options;
import zorbi.host.Session;

/** A file of commands, one a line (docs/desktop-host.md). It is checked whole before anything is played. */
public final class Script {
    private record Line(String place, Consumer<Child> command) {}

    /** Some editors put it at the start of a file. */
    private static final String BYTE_ORDER_MARK = "\uFEFF";

    private final List<Line> lines = new ArrayList<>();

    private Script() {}

    public static Script read(Path file) {
        List<String> texts;
        try {
            texts = Files.readString(file).replace(BYTE_ORDER_MARK, "").lines().toList();
        } catch (IOException unreadable) {
            throw Failure.ofUsage("Cannot read " + file + "; give --script a text file in UTF-8");
        }

        Script script = new Script();
        for (int i = 0; i < texts.size(); ++i) {
            String place = file + ":" + (i + 1);
            Words words = Words.of(texts.get(i));
            try {
                if (words.size() > 0) script.lines.add(new Line(place, parse(words.list().get(0), words.skip(1))));
            } catch (Failure failure) {
                throw failure.at(place);
            }
        }
        return script;
    }

    public void play(Session session) {
        Child child = new Child(session);
        for (Line line : lines) {
            try {
                line.command.accept(child);
            } catch (Failure failure) {
                if (System.getenv("ZORBI_LOG") != null) System.err.print(Engine.describeStage());
                throw failure.at(line.place);
            }
        }
    }

    private static Consumer<Child> parse(String verb, Words rest) {
        switch (verb) {
            case "wait" -> {
                if (rest.startsWith("for")) {
                    Condition condition = Condition.parse(rest.skip(1));
                    return child -> child.await(condition);
                }
                double seconds = rest.seconds();
                return child -> child.pass(seconds);
            }
            case "timeout" -> {
                double seconds = rest.seconds();
                return child -> child.setPatience(seconds);
            }
            case "tap", "drag" -> {
                return parseStroke(verb.equals("tap"), rest);
            }
            case "score" -> {
                int score = Options.number("score", rest.text("a score"), 0, 100);
                return child -> child.session().recorder().queueScore(score);
            }
            case "save" -> {
                String file = rest.text("the name of a PNG file");
                return child -> child.save(file);
            }
            default -> {
                Consumer<Child> command = parseBareCommand(verb);
                if (rest.size() > 0) throw Failure.ofUsage("write \"" + verb + "\" alone on its line");
                return command;
            }
        }
    }

    private static Consumer<Child> parseBareCommand(String verb) {
        return switch (verb) {
            case "back" -> Child::back;
            case "background" -> child -> child.setInBackground(true);
            case "foreground" -> child -> child.setInBackground(false);
            case "novoice" -> child -> child.session().recorder().queueNoVoice();
            case "uploadfail" -> child -> child.session().server().failNextUpload();
            case "lostnet" -> child -> child.session().server().loseNetwork();
            case "stage" -> child -> System.err.print(Engine.describeStage());
            default -> throw Failure.ofUsage("there is no command \"" + verb + "\"; see docs/desktop-host.md");
        };
    }

    private static Consumer<Child> parseStroke(boolean isTap, Words words) {
        List<Words> clauses = words.split("until");
        if (clauses.size() > 2) throw Failure.ofUsage("put a text that holds \"until\" in quotes");

        Words way = clauses.get(0);
        List<Place> path = new ArrayList<>();
        for (Words stop : isTap ? List.of(way) : way.skip(way.startsWith("from") ? 1 : 0).split("to")) {
            path.addAll(Place.parse(stop));
        }
        if (isTap && path.size() > 1) throw Failure.ofUsage("tap one point a line");
        if (!isTap && path.size() < 2) throw Failure.ofUsage("write \"drag PLACE to PLACE\"");

        if (clauses.size() == 1) return child -> child.stroke(path);
        Condition effect = Condition.parse(clauses.get(1));
        return child -> child.strokeUntil(path, effect);
    }
}
