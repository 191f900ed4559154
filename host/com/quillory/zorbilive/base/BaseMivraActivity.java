package com.quillory.zorbilive.base;

/** Base of the activities that show the engine. */
public final class BaseMivraActivity {
    private BaseMivraActivity() {}

    public static native void addSearchPath(String path);
}
