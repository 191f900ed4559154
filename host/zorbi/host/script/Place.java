package zorbi.host.script;

import java.util.ArrayList;
import java.util.List;
import zorbi.engine.Engine;
import zorbi.host.Failure;

/** Where a finger goes: a point in the box of a target, or of the screen when the target is null. */
record Place(Length x, Length y, String target) {
    record Point(float x, float y) {}

    record Length(float amount, boolean percent) {
        static final String FORM = "-?\\d+(\\.\\d+)?%?";
        static final Length HALF = new Length(50, true);

        static Length parse(String word) {
            return new Length(Float.parseFloat(word.replace("%", "")), word.endsWith("%"));
        }

        float along(float middle, float extent) {
            return middle - extent / 2 + (percent ? extent * amount / 100 : amount);
        }
    }

    /** "TARGET", "X Y X Y ..." or "X Y X Y ... of TARGET". */
    static List<Place> parse(Words words) {
        int numbers = 0;
        while (numbers < words.size() && words.list().get(numbers).matches(Length.FORM)) ++numbers;
        Words rest = words.skip(numbers);
        if (numbers < 2 || rest.size() > 0 && !rest.startsWith("of")) {
            return List.of(new Place(Length.HALF, Length.HALF, words.text("a target or a point")));
        }
        if (numbers % 2 != 0) throw Failure.ofUsage("give each point both an X and a Y");

        String target = rest.size() == 0 ? null : rest.skip(1).text("a target after \"of\"");
        List<Place> places = new ArrayList<>();
        for (int i = 0; i < numbers; i += 2) {
            places.add(new Place(Length.parse(words.list().get(i)), Length.parse(words.list().get(i + 1)), target));
        }
        return places;
    }

    /** Null while the target is not shown. */
    Point find() {
        float[] box = Engine.locate(target);
        return box == null ? null : new Point(x.along(box[0], box[2]), y.along(box[1], box[3]));
    }
}
