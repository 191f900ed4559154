package com.quillory.zorbilive.db.avservice;

import zorbi.host.Calls;

/** The child's profile. */
public final class UserService {
    private UserService() {}

    public static String getUserEngName() {
        return Calls.answer("Amy");
    }
}
