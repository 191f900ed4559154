package zorbi.host.script;

import java.util.function.Predicate;
import zorbi.engine.Engine;

/** What a script can wait for. */
record Condition(String description, Predicate<Child> test) {
    /** "call METHOD", "no TARGET" or "TARGET". */
    static Condition parse(Words words) {
        if (words.startsWith("call") && words.size() == 2) {
            String method = words.skip(1).text("a method");
            return new Condition("a call of " + method, child -> child.takeCall(method));
        }
        if (words.startsWith("no") && words.size() > 1) {
            String target = words.skip(1).text("a target");
            return new Condition('"' + target + "\" to go", child -> Engine.locate(target) == null);
        }
        String target = words.text("what to wait for");
        return new Condition('"' + target + '"', child -> Engine.locate(target) != null);
    }
}
