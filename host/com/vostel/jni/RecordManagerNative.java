package com.vostel.jni;

/** What the recorder reports to the library. */
public final class RecordManagerNative {
    private RecordManagerNative() {}

    public static native void recordAudioStartCallBack();

    public static native void setAllowEndTouchRecordFalse();

    public static native void transferResultDetail(String json, boolean valid);

    public static native void recordFinishedSuccessedCallBack(String path);

    public static native void recordFinishedFailedCallBack();

    public static native void playRecordAudioFinishedCallBack();

    public static native void pauseTheGame();

    public static native void resumeTheGame();
}
