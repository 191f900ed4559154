package com.quillory.english.zorbiabc.preference;

/** The preference store's way to its key. */
public final class SystemSettingHelper {
    private SystemSettingHelper() {}

    public static native String getNativeKey();
}
