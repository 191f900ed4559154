package zorbi.engine;

/** Drives the engine inside the library. All calls belong on one thread, which thereby is the drawing thread. */
public final class Engine {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private Engine() {}

    /** Comes first: it forgets the search paths. */
    public static native void setFolders(String resources, String writable);

    /** Sets the wall clock, which seeds all that is random, and lets it move with the frames alone. */
    public static native void setClock(long milliseconds);

    /** Opens a window with sound, or a silent surface off screen. Returns what went wrong, or the empty text. */
    public static native String openView(String title, int width, int height, boolean inWindow);

    /** Runs the start-up, which opens the first scene. */
    public static native boolean start();

    /** Takes that much memory, touches it and frees it, so that the allocator has it ready. For any thread. */
    public static native void warmMemory(int megabytes);

    /**
     * Moves time on by one frame, without drawing. A step that is not a finite number of 0 or more counts as 0, and one
     * over 2 seconds as 2 seconds.
     */
    public static native void step(double seconds);

    /** Draws the frame and handles the window's input. False once the window has been closed. */
    public static native boolean show();

    /** The point is in the design space, from the lower left. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native void releaseBackKey();

    public static native void setInBackground(boolean inBackground);

    /** Ends the engine, and closes the view and the sound device. */
    public static native void shutDown();

    /** The title and text of the message box, or null while there is none. */
    public static native String messageBox();

    /** Seconds; 0 for a file that cannot be decoded. */
    public static native float soundLength(String path);

    public static native void playSound(String path);

    /** Draws the frame into a PNG file. */
    public static native boolean saveScreen(String path);

    /** The middle's x and y, the width and the height of a target, or null when it is not shown. Null is the screen. */
    public static native float[] locate(String target);

    /** What is shown, one node a line. */
    public static native String describeStage();
}
