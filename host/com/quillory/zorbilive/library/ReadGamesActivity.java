package com.quillory.zorbilive.library;

import zorbi.host.Calls;
import zorbi.host.Session;

/** The activity of the reading games. The library asks it what to start, whatever that is. */
public final class ReadGamesActivity {
    private ReadGamesActivity() {}

    public static native void setModelTag(int model);

    public static native void startIntensiveReadingGame(int issue, int game);

    public static int sendMSG_getType() {
        return Calls.answer(Session.current().options().game());
    }

    public static int sendMSG_getOrderNumber() {
        return Calls.answer(Session.current().options().issue());
    }

    public static String sendMSG_getSearchPath() {
        return Calls.answer(Session.current().options().root().toString());
    }

    public static void callClickBack() {
        Calls.log();
        Session.current().comeBack();
    }

    public static void callClickBack(int outcome) {
        Calls.log(outcome);
        Session.current().comeBack();
    }
}
