package zorbi.host.script;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;
import zorbi.engine.Engine;
import zorbi.host.Calls;
import zorbi.host.Failure;
import zorbi.host.Session;
import zorbi.host.script.Place.Point;

/** Does what a script says, with one finger on the stepped clock. */
final class Child {
    private static final double RETRY_SECONDS = 0.25;
    private static final double POINTS_A_FRAME = 30;

    private final Session session;
    private double patience = 60;
    /** Calls before this index came before the latest input, or have been waited for already. */
    private int firstFreshCall;

    Child(Session session) {
        this.session = session;
    }

    Session session() {
        return session;
    }

    void setPatience(double seconds) {
        patience = seconds;
    }

    void pass(double seconds) {
        for (long left = Math.round(seconds / Session.FRAME_SECONDS); left > 0; --left) frame();
    }

    void await(Condition condition) {
        repeatUntil(condition, List.of());
    }

    /** A path of one place is a tap. Waits until all its targets are shown. */
    void stroke(List<Place> path) {
        List<String> targets = path.stream().map(Place::target).filter(Objects::nonNull).distinct().toList();
        await(new Condition('"' + String.join("\" and \"", targets) + '"', child -> find(path) != null));
        forgetCalls();
        moveFinger(find(path));
    }

    /** Strokes again and again until that has had its effect: screens ignore touches while they move or speak. */
    void strokeUntil(List<Place> path, Condition effect) {
        forgetCalls();
        repeatUntil(effect, path);
    }

    void back() {
        forgetCalls();
        Engine.releaseBackKey();
        frame();
    }

    void setInBackground(boolean inBackground) {
        forgetCalls();
        session.setInBackground(inBackground);
    }

    void save(String file) {
        if (!Engine.saveScreen(file)) throw Failure.ofRun("cannot write " + file + "; make its folder first");
    }

    boolean takeCall(String method) {
        int index = Calls.methods().subList(firstFreshCall, Calls.methods().size()).indexOf(method);
        firstFreshCall += index + 1;
        return index >= 0;
    }

    private void forgetCalls() {
        firstFreshCall = Calls.methods().size();
    }

    private void repeatUntil(Condition condition, List<Place> path) {
        double deadline = session.clock().now() + patience;
        double nextTry = 0;
        while (!condition.test().test(this)) {
            if (session.cameBack() || session.clock().now() > deadline) throw gaveUp(condition);
            List<Point> points = path.isEmpty() || session.clock().now() < nextTry ? null : find(path);
            if (points == null) {
                frame();
            } else {
                moveFinger(points);
                nextTry = session.clock().now() + RETRY_SECONDS;
            }
        }
    }

    private Failure gaveUp(Condition condition) {
        String reason = session.errorBox() != null ? session.errorBox()
                : session.cameBack() ? "the library has gone back to the host" : "ZORBI_LOG=1 shows what is on stage";
        return Failure.ofRun("waited in vain for " + condition.description() + "; " + reason);
    }

    /** Null unless every place is shown. */
    private static List<Point> find(List<Place> path) {
        List<Point> points = new ArrayList<>();
        for (Place place : path) points.add(place.find());
        return points.contains(null) ? null : points;
    }

    private void moveFinger(List<Point> points) {
        Point from = points.get(0);
        Engine.touch(Engine.TOUCH_BEGAN, 0, from.x(), from.y());
        for (Point to : points) {
            float dx = to.x() - from.x();
            float dy = to.y() - from.y();
            int steps = (int) Math.ceil(Math.hypot(dx, dy) / POINTS_A_FRAME);
            for (int step = 1; step <= steps; ++step) {
                frame();
                Engine.touch(Engine.TOUCH_MOVED, 0, from.x() + dx * step / steps, from.y() + dy * step / steps);
            }
            from = to;
        }
        Engine.touch(Engine.TOUCH_ENDED, 0, from.x(), from.y());
        frame();
    }

    private void frame() {
        session.frame(Session.FRAME_SECONDS);
    }
}
