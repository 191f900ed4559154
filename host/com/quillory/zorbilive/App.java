package com.quillory.zorbilive;

/** The application. */
public final class App {
    private App() {}

    public static native void finishedTheGameEngine();
}
