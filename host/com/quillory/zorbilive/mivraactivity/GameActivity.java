package com.quillory.zorbilive.mivraactivity;

import zorbi.host.Calls;
import zorbi.host.Session;

/** The activity of the homework run and the test paper. */
public final class GameActivity {
    private GameActivity() {}

    public static native void startGame();

    public static native void setModelTag(int model);

    public static native void setLoadingTypeAndPath(String type, String path);

    public static native void setLessoonString(String lesson);

    public static native boolean setHarvest(boolean harvest);

    public static native void setAdditionNum(float coinBonus);

    public static native void setLoadingNumber(int progress);

    public static native void setLostNet();

    public static native void setFileTrue();

    public static native void setQRSucceedTrue();

    public static native void upDataSuccess(boolean limited, int coins);

    public static native void upDataFail();

    public static void callClickBack() {
        Calls.log();
        Session.current().comeBack();
    }

    public static void updateQRCode() {
        Calls.log();
        Session.current().server().makeQrPicture();
    }

    public static void callUploadingGrade(String paperId, int seconds, String grades) {
        Calls.log(paperId, seconds, grades);
    }

    public static void sendMSG_XIULIAN_Share(String path) {
        Calls.log(path);
    }
}
