package zorbi.host;

import com.vostel.jni.RecordManagerNative;
import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.List;
import java.util.Queue;
import java.util.StringJoiner;
import zorbi.engine.Engine;

/** Stands in for the microphone and the speech scorer: it hums the text and gives the score that it was told to. */
public final class Recorder {
    private static final int NO_VOICE = -1;
    private static final double SPEAKING_SECONDS = 2;
    /** Below this, the first try fails, and the details mark a word. */
    private static final int PASS_MARK = 65;
    /** The name under which the test paper looks for a recording. */
    private static final String USUAL_NAME = "sbc_record";

    private final Clock clock;
    private final DataFolder data;
    private final int usualScore;
    private final Queue<Integer> nextScores = new ArrayDeque<>();
    private List<String> words = List.of();
    private String nextName = USUAL_NAME;
    private boolean temporary;
    private double timeLimit;
    /** Counts up with every start and cancellation, which makes the answers to earlier recordings stale. */
    private int take;
    private int lastScore;
    private String lastRecording = "";

    Recorder(Clock clock, DataFolder data, int usualScore) {
        this.clock = clock;
        this.data = data;
        this.usualScore = usualScore;
    }

    public void queueScore(int score) {
        nextScores.add(score);
    }

    public void queueNoVoice() {
        nextScores.add(NO_VOICE);
    }

    public void setReferenceText(String text) {
        words = Arrays.stream(text.split("[ \r\n]")).filter(word -> !word.isEmpty()).toList();
    }

    public void setNextName(String name) {
        nextName = name.replace('/', '_');
    }

    public void setTemporary(boolean temporary) {
        this.temporary = temporary;
    }

    /** For the recording under way: the library sets the limit after the start. */
    public void setTimeLimit(double seconds) {
        if (seconds > 0) timeLimit = Math.min(timeLimit, seconds);
    }

    public void start() {
        int thisTake = ++take;
        double start = clock.now();
        timeLimit = SPEAKING_SECONDS;
        clock.after(0, RecordManagerNative::recordAudioStartCallBack);
        clock.when(() -> clock.now() >= start + timeLimit, () -> {
            if (take == thisTake) finish();
        });
    }

    public void stop() {
        timeLimit = 0;
    }

    public void cancel() {
        ++take;
    }

    public int lastScore() {
        return lastScore;
    }

    public String lastRecording() {
        return lastRecording;
    }

    private void finish() {
        int score = nextScores.isEmpty() ? usualScore : nextScores.remove();
        String file = (temporary ? "record/temporary/" : "record/") + nextName + ".wav";
        nextName = USUAL_NAME;
        lastScore = Math.max(score, 0);
        RecordManagerNative.setAllowEndTouchRecordFalse();
        if (score == NO_VOICE) {
            RecordManagerNative.transferResultDetail("", false);
            RecordManagerNative.recordFinishedFailedCallBack();
            return;
        }

        int thisTake = take;
        lastRecording = data.write(file, Humming.wav(words.size())).toString();
        RecordManagerNative.transferResultDetail(details(), true);
        RecordManagerNative.recordFinishedSuccessedCallBack(lastRecording);
        Engine.playSound(lastRecording);
        clock.after(Engine.soundLength(lastRecording), () -> {
            if (take == thisTake) RecordManagerNative.playRecordAudioFinishedCallBack();
        });
    }

    /** One entry for each word; a low score is blamed on the last. */
    private String details() {
        StringJoiner entries = new StringJoiner(",", "{\"result\":{\"details\":[", "]}}");
        for (int i = 0; i < words.size(); ++i) {
            int type = lastScore < PASS_MARK && i == words.size() - 1 ? 1 : 0;
            entries.add("{\"dp_type\":" + type + ",\"char\":" + jsonText(words.get(i)) + "}");
        }
        return entries.toString();
    }

    private static String jsonText(String text) {
        StringBuilder json = new StringBuilder("\"");
        for (char unit : text.toCharArray()) {
            json.append(unit < ' ' || unit == '"' || unit == '\\' ? String.format("\\u%04x", (int) unit) : unit);
        }
        return json.append('"').toString();
    }
}
