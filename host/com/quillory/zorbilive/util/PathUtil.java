package com.quillory.zorbilive.util;

/** Files inside zip archives. */
public final class PathUtil {
    private PathUtil() {}

    public static native String getZipFilePath(String reference, String folder);
}
