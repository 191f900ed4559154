package com.quillory.zorbilive.mivraactivity;

import zorbi.host.Calls;
import zorbi.host.Session;

/** The video player. This one shows nothing, and soon reports the end. */
public final class PlayVideoActivityN {
    private PlayVideoActivityN() {}

    private static final double VIDEO_SECONDS = 2;

    public static native void outPlay();

    public static void toPlayActivity(String location, String title) {
        Calls.log(location, title);
        Session.current().clock().after(VIDEO_SECONDS, PlayVideoActivityN::outPlay);
    }
}
