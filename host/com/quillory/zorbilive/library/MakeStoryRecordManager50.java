package com.quillory.zorbilive.library;

/** The story recorder's way to the MP3 encoder. */
public final class MakeStoryRecordManager50 {
    private MakeStoryRecordManager50() {}

    public static native void convertWAV2MP3(String wavPath, String mp3Path);
}
