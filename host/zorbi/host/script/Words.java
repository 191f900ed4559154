package zorbi.host.script;

import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import zorbi.host.Failure;

/** A stretch of a script's line. Quoted words keep their quotes, so that they never pass for a keyword or number. */
record Words(List<String> list) {
    private static final Pattern WORD = Pattern.compile("\"[^\"]*\"\\S*|\\S+");

    /** Splits a line; a word that begins with # starts a comment. */
    static Words of(String line) {
        List<String> words = new ArrayList<>();
        for (Matcher word = WORD.matcher(line); word.find() && !word.group().startsWith("#");) words.add(word.group());
        return new Words(words);
    }

    int size() {
        return list.size();
    }

    boolean startsWith(String keyword) {
        return size() > 0 && list.get(0).equals(keyword);
    }

    Words skip(int count) {
        return new Words(list.subList(count, size()));
    }

    /** The stretches between the occurrences of a keyword. */
    List<Words> split(String keyword) {
        List<Words> stretches = new ArrayList<>();
        int start = 0;
        for (int i = 0; i <= size(); ++i) {
            if (i < size() && !list.get(i).equals(keyword)) continue;
            stretches.add(new Words(list.subList(start, i)));
            start = i + 1;
        }
        return stretches;
    }

    /** All words as one text without quotes; {@code what} names it in the complaint when there are none. */
    String text(String what) {
        if (list.isEmpty()) throw Failure.ofUsage("add " + what);
        return String.join(" ", list).replace("\"", "").replace("\\n", "\n");
    }

    double seconds() {
        String text = text("a number of seconds");
        if (!text.matches("\\d+(\\.\\d+)?")) throw Failure.ofUsage("write a number of seconds, not \"" + text + "\"");
        return Double.parseDouble(text);
    }
}
