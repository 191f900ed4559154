package zorbi.host;

import com.quillory.zorbilive.mivraactivity.GameActivity;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Stands in for all that the app gets over the network: the lesson, the answer to an upload and the QR picture. */
public final class Server {
    private static final double DOWNLOAD_SECONDS = 2.5;
    private static final int DOWNLOAD_STEPS = 20;
    private static final double ANSWER_SECONDS = 0.5;

    private final Clock clock;
    private final DataFolder data;
    private boolean online = true;
    private boolean failNextUpload;

    Server(Clock clock, DataFolder data) {
        this.clock = clock;
        this.data = data;
    }

    void download() {
        for (int step = 1; step <= DOWNLOAD_STEPS; ++step) {
            int percent = 100 * step / DOWNLOAD_STEPS;
            clock.after(DOWNLOAD_SECONDS * step / DOWNLOAD_STEPS, () -> reportProgress(percent));
        }
    }

    /** Grants the coins that the library has worked out. */
    public void upload(String json) {
        Matcher coins = Pattern.compile("\"coinCount\":(-?\\d+)").matcher(json);
        clock.after(ANSWER_SECONDS, () -> {
            if (online && !failNextUpload && coins.find()) {
                GameActivity.upDataSuccess(false, Integer.parseInt(coins.group(1)));
            } else {
                failNextUpload = false;
                GameActivity.upDataFail();
            }
        });
    }

    public void makeQrPicture() {
        clock.after(ANSWER_SECONDS, () -> {
            data.providePicture("qrimage0.png");
            GameActivity.setQRSucceedTrue();
        });
    }

    public void failNextUpload() {
        failNextUpload = true;
    }

    public void loseNetwork() {
        online = false;
        GameActivity.setLostNet();
    }

    private void reportProgress(int percent) {
        if (!online) return;
        GameActivity.setLoadingNumber(percent);
        if (percent == 100) GameActivity.setFileTrue();
    }
}
