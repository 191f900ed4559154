package com.quillory.zorbilive.base;

/** Base of the game activities. */
public final class BaseGameActivity {
    private BaseGameActivity() {}

    public static native void addSearchPath(String path);
}
