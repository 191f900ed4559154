package zorbi.host;

import java.util.ArrayList;
import java.util.List;
import java.util.function.BooleanSupplier;

/**
 * The host's time, and the answers that wait for theirs. An answer is always given between two frames, never inside
 * the call that asked for it.
 */
public final class Clock {
    private record Answer(BooleanSupplier due, Runnable action) {}

    private final List<Answer> waiting = new ArrayList<>();
    private double now;

    /** Seconds since the session began. */
    public double now() {
        return now;
    }

    public void after(double seconds, Runnable action) {
        double time = now + seconds;
        when(() -> now >= time, action);
    }

    void when(BooleanSupplier due, Runnable action) {
        waiting.add(new Answer(due, action));
    }

    void advance(double seconds) {
        now += seconds;
    }

    void giveDueAnswers() {
        for (Answer answer : List.copyOf(waiting)) {
            if (!answer.due.getAsBoolean()) continue;
            waiting.removeIf(other -> other == answer);
            answer.action.run();
        }
    }
}
