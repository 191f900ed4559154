package com.vostel.jni;

import zorbi.engine.Engine;
import zorbi.host.Calls;
import zorbi.host.Session;

/** What the library asks of the recorder and scorer, and the upload of a homework result. */
public final class RecordManager {
    private RecordManager() {}

    public static void sendMSG_SBC_initEngine() {
        Calls.log();
    }

    public static void sendMSG_SBC_destroyEngine() {
        Calls.log();
        Session.current().recorder().cancel();
    }

    public static boolean sendMSG_isOpenMicrophone() {
        return Calls.answer(true);
    }

    public static void sendMSG_InitRecordText(String text, int isWord) {
        Calls.log(text, isWord);
        Session.current().recorder().setReferenceText(text);
    }

    public static void sendMSG_setRecordAudioFilePath(String name) {
        Calls.log(name);
        Session.current().recorder().setNextName(name);
    }

    public static void sendMSG_setTemporarySavePathTrue() {
        Calls.log();
        Session.current().recorder().setTemporary(true);
    }

    public static void sendMSG_setTemporarySavePathFalse() {
        Calls.log();
        Session.current().recorder().setTemporary(false);
    }

    public static void sendMSG_SBC_startRecord() {
        Calls.log();
        Session.current().recorder().start();
    }

    public static void sendMSG_SBC_stopRecord() {
        Calls.log();
        Session.current().recorder().stop();
    }

    public static void sendMSG_stopRecord() {
        Calls.log();
        Session.current().recorder().stop();
    }

    public static int sendMSG_SBC_audioAnalysis() {
        return Calls.answer(Session.current().recorder().lastScore());
    }

    public static void sendMSG_SBC_stopAudio2() {
        Calls.log();
    }

    public static void sendMSG_SBC_setCanPlayTrue() {
        Calls.log();
    }

    public static float sendMSG_getMediaDuring(String path) {
        return Calls.answer(Engine.soundLength(path), path);
    }

    public static boolean sendMSG_getIsPaperTest() {
        return Calls.answer(Session.current().options().reviewer());
    }

    public static void uploadMivraData(String json) {
        Calls.log(json);
        Session.current().server().upload(json);
    }
}
