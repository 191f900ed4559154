package com.quillory.zorbilive.util;

import zorbi.host.Calls;

/** The numbers on the share card: days of learning, and stars earned before this run. */
public final class CommonUtil {
    private CommonUtil() {}

    public static String getTodayDate() {
        return Calls.answer("12");
    }

    public static String getStarALlNumForMivra() {
        return Calls.answer("340");
    }
}
