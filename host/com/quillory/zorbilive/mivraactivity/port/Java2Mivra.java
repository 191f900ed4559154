package com.quillory.zorbilive.mivraactivity.port;

import zorbi.host.Calls;
import zorbi.host.Session;

/** Who is logged in. */
public final class Java2Mivra {
    private Java2Mivra() {}

    public static String getUserId() {
        return Calls.answer(Session.current().options().user());
    }
}
