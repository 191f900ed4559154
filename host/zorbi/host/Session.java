package zorbi.host;

import com.quillory.zorbilive.App;
import com.quillory.zorbilive.base.BaseGameActivity;
import com.quillory.zorbilive.mivraactivity.GameActivity;
import java.util.concurrent.locks.LockSupport;
import zorbi.engine.Engine;

/** One run of the library, from the start of the engine to the way back. It drives the frames. */
public final class Session implements AutoCloseable {
    public static final double FRAME_SECONDS = 1.0 / 60;

    private static final long FRAME_NANOS = Math.round(FRAME_SECONDS * 1e9);
    /** A stall, as when the window is dragged, must not make the game jump. */
    private static final double LONGEST_STEP = 0.25;
    private static final long SEED_EPOCH_SECONDS = 1_700_000_000;
    /** The first frames come first. */
    private static final double WARMING_DELAY = 0.25;
    /** Enough for the result screen's pictures on top of a large page's. */
    private static final int WARM_MEGABYTES = 96;

    /** The library calls static methods, and they find the session here. */
    private static Session current;

    private final Options options;
    private final Clock clock = new Clock();
    private final DataFolder data;
    private final Recorder recorder;
    private final Server server;
    private long nextFrameNanos;
    private boolean inBackground;
    private boolean cameBack;
    private String errorBox;

    public Session(Options options) {
        this.options = options;
        data = new DataFolder(options);
        recorder = new Recorder(clock, data, options.score());
        server = new Server(clock, data);
        current = this;
    }

    public static Session current() {
        return current;
    }

    public Options options() {
        return options;
    }

    public Clock clock() {
        return clock;
    }

    public Recorder recorder() {
        return recorder;
    }

    public Server server() {
        return server;
    }

    public void start() {
        data.providePicture("userhead.png");
        Engine.setFolders(options.root().toString(), data.path().toString());
        BaseGameActivity.addSearchPath(data.path().toString());
        // Some screens seed from whole seconds, so that is how far two seeds must lie apart.
        if (options.seed() != null) Engine.setClock((SEED_EPOCH_SECONDS + options.seed()) * 1000);
        String fault = Engine.openView("ZorbiLivingPlay", options.width(), options.height(), !options.headless());
        if (!fault.isEmpty()) {
            throw Failure.ofUsage(fault + (options.headless() ? " (the packages in tools/packages.txt are needed)"
                    : " (set DISPLAY, or use --headless --script FILE)"));
        }

        GameActivity.setModelTag(options.model());
        GameActivity.setLessoonString(options.lesson());
        GameActivity.setLoadingTypeAndPath(options.loading(), options.loadingPath());
        boolean started = Engine.start();
        noteErrorBox();
        if (!started) throw Failure.ofRun(errorBox != null ? errorBox : "The library did not start");
        // Only now: the start-up wipes what was reported before it.
        server.download();
        clock.after(WARMING_DELAY, Session::warmMemory);
        nextFrameNanos = System.nanoTime();
    }

    /** Gives the answers that are due, moves time on and, in a window, draws and waits for the next frame's turn. */
    public void frame(double seconds) {
        noteErrorBox();
        clock.advance(seconds);
        if (!inBackground && !cameBack) clock.giveDueAnswers();
        Engine.step(seconds);
        noteErrorBox();
        if (options.headless()) return;

        if (!Engine.show()) throw Failure.ofRun(errorBox != null ? errorBox : "The window was closed before the end");
        nextFrameNanos = Math.max(nextFrameNanos + FRAME_NANOS, System.nanoTime());
        LockSupport.parkNanos(nextFrameNanos - System.nanoTime());
    }

    /** Runs in real time until the library has come back and the user has dismissed its message, if any. */
    void playInWindow() {
        long last = System.nanoTime();
        while (!cameBack || Engine.messageBox() != null) {
            long now = System.nanoTime();
            frame(Math.min((now - last) / 1e9, LONGEST_STEP));
            last = now;
        }
    }

    public void setInBackground(boolean inBackground) {
        if (inBackground != this.inBackground) Engine.setInBackground(inBackground);
        this.inBackground = inBackground;
    }

    public void comeBack() {
        cameBack = true;
        noteErrorBox();
    }

    public boolean cameBack() {
        return cameBack;
    }

    /** The first error box of the session, or null. */
    public String errorBox() {
        noteErrorBox();
        return errorBox;
    }

    void checkOutcome() {
        if (errorBox() != null) throw Failure.ofRun(errorBox);
        if (!cameBack) throw Failure.ofRun("The script ended before the library went back to the host");
    }

    @Override
    public void close() {
        App.finishedTheGameEngine();
        Engine.shutDown();
    }

    /** Touching memory for the first time can cost more than decoding a picture into it. See also memory.env. */
    private static void warmMemory() {
        Thread warming = new Thread(() -> Engine.warmMemory(WARM_MEGABYTES), "memory warming");
        warming.setDaemon(true);
        warming.start();
    }

    /** The next tap dismisses the box, so it has to be seen before. */
    private void noteErrorBox() {
        if (errorBox == null) errorBox = Engine.messageBox();
    }
}
