package com.chivox;

import zorbi.host.Calls;
import zorbi.host.Session;

/** The speech engine's own settings. */
public final class RecordManagerCS {
    private RecordManagerCS() {}

    public static native void convertWAV2MP3(String wavPath, String mp3Path);

    public static void setRecordMaxTime(float seconds) {
        Calls.log(seconds);
        Session.current().recorder().setTimeLimit(seconds);
    }

    public static String getLastRecordAudio() {
        return Calls.answer(Session.current().recorder().lastRecording());
    }
}
