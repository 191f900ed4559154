package zorbi.tests;

import static zorbi.tests.Check.equal;

import com.quillory.zorbilive.App;
import com.quillory.zorbilive.base.BaseGameActivity;
import com.quillory.zorbilive.base.BaseMivraActivity;
import com.quillory.zorbilive.library.ReadGamesActivity;
import com.quillory.zorbilive.mivraactivity.GameActivity;
import com.quillory.zorbilive.mivraactivity.PlayVideoActivityN;
import com.vostel.jni.RecordManager;
import com.vostel.jni.RecordManagerNative;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import zorbi.engine.Engine;
import zorbi.host.Humming;
import zorbi.host.Options;
import zorbi.host.Session;

/** What arrives on the other side of the boundary, in both directions. */
final class CrossingTest {
    private CrossingTest() {}

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("zorbi_probe");
        Path folder = Check.emptyFolder("crossing");
        Options options = Options.parse(List.of("--data", folder.toString(), "--headless", "--script", "unused",
                "--issue", "12", "--user", "u7", "--score", "81"));
        try (Session session = new Session(options)) {
            session.start();
            settingsArrive(folder);
            aLoneSurrogateIsOneLetterOfItsOwn();
            answersReachTheScreen();
            theHostAnswersEveryRecording(session, folder);
            everyHostMethodIsCalled(session, folder);
            aTextComesBackWholeAndIsReleased();
            theGeneralCallsFindTheirOverloads();
            aFaultyHostGivesTheEmptyText();
            theEngineEndsAndStartsAgain();
            aScreenThatThrowsEndsInTheErrorBox();
        }
    }

    private static void settingsArrive(Path folder) throws Exception {
        GameActivity.setModelTag(3);
        GameActivity.setLessoonString(Probe.AWKWARD);
        equal("3 " + Probe.AWKWARD, Probe.state("lesson"));
        ReadGamesActivity.setModelTag(4);
        GameActivity.setLessoonString(null);
        equal("4 ", Probe.state("lesson"));
        GameActivity.setLoadingTypeAndPath("Music", "songs");
        equal("Music songs/loading-music/", Probe.state("loading"));
        ReadGamesActivity.startIntensiveReadingGame(12, 3);
        equal("3 issue 12", Probe.state("game"));
        equal(List.of(true, false), List.of(GameActivity.setHarvest(true), GameActivity.setHarvest(false)));
        GameActivity.setAdditionNum(1.25f);
        equal("1.25", Probe.state("bonus"));

        GameActivity.setLoadingNumber(37);
        GameActivity.setFileTrue();
        equal("37 present true online true", Probe.state("download"));
        GameActivity.setLostNet();
        equal("37 present true online false", Probe.state("download"));

        Path first = Files.createFile(Files.createDirectory(folder.resolve("first")).resolve("a"));
        Path second = Files.createFile(Files.createDirectory(folder.resolve("second")).resolve("b"));
        BaseMivraActivity.addSearchPath(first.getParent().toString());
        BaseGameActivity.addSearchPath(second.getParent().toString());
        equal(first + " " + second, Probe.state("a") + " " + Probe.state("b"));
    }

    private static void aLoneSurrogateIsOneLetterOfItsOwn() {
        equal("7 \uFFFD|🇬🇧|\uFFFD|\uFFFD|a|\uFFFD", Probe.labelLines("\uD83D🇬🇧\uDC00\uDDE7a\uD83D", 1));
    }

    private static void answersReachTheScreen() {
        Probe.showListener();
        RecordManagerNative.recordAudioStartCallBack();
        RecordManagerNative.recordFinishedSuccessedCallBack("😺.wav");
        RecordManagerNative.playRecordAudioFinishedCallBack();
        RecordManagerNative.recordFinishedFailedCallBack();
        GameActivity.upDataSuccess(true, 9);
        GameActivity.upDataFail();
        GameActivity.setQRSucceedTrue();
        PlayVideoActivityN.outPlay();
        equal("finished(😺.wav);playedBack;noVoice;uploaded(true,9);uploadFailed;qrReady;videoEnded;",
                Probe.state("heard"));

        RecordManagerNative.pauseTheGame();
        equal("true", Probe.state("paused"));
        RecordManagerNative.resumeTheGame();
        equal("false", Probe.state("paused"));
    }

    private static void theHostAnswersEveryRecording(Session session, Path folder) {
        String answered = "finished(" + folder + "/record/sbc_record.wav);playedBack;";
        RecordManager.sendMSG_InitRecordText("Say  \"hi\"\nTom", 0);
        session.recorder().queueScore(40);
        session.recorder().queueNoVoice();

        equal(answered + " 40 Say:0;\"hi\":0;Tom:1;", record(session));
        equal("noVoice; 0 ", record(session));
        equal(answered + " 81 Say:0;\"hi\":0;Tom:0;", record(session));

        session.setInBackground(true);
        Check.that(record(session).startsWith(" "), "an answer came in the background");
        session.setInBackground(false);
        pass(session, 5);
        equal(answered, Probe.state("heard"));
    }

    private static String record(Session session) {
        RecordManager.sendMSG_SBC_startRecord();
        pass(session, 5);
        return Probe.state("heard") + " " + RecordManager.sendMSG_SBC_audioAnalysis() + " " + Probe.state("details");
    }

    private static void everyHostMethodIsCalled(Session session, Path folder) throws Exception {
        Files.write(folder.resolve("clip.wav"), Humming.wav(3));
        PrintStream output = System.out;
        ByteArrayOutputStream printed = new ByteArrayOutputStream();
        System.setOut(new PrintStream(printed));
        String answers = Probe.callEverything("猫 😺");
        System.setOut(output);

        equal("true false 81 0.9 Amy u7 12 340 0 [" + folder + "/record/sbc_record.wav] 12 " + session.options().root(),
                answers);
        String calls = printed.toString();
        for (String call : List.of("sendMSG_InitRecordText(\"猫 😺\", 1)", "setRecordMaxTime(1.5)",
                "uploadMivraData(\"{\"paperId\":\"猫 😺\",\"coinCount\":3,", "toPlayActivity(\"film.mp4\", \"猫 😺\")",
                "callUploadingGrade(\"p1\", 61, \"[]\")", "callClickBack(2)")) {
            Check.that(calls.contains(call), call + " is not among\n" + calls);
        }
        for (Class<?> owner : Check.hostClasses()) {
            for (Method method : owner.getDeclaredMethods()) {
                if (!owner.getName().startsWith("com.") || Modifier.isNative(method.getModifiers())) continue;
                String call = " " + owner.getSimpleName() + "." + method.getName()
                        + (method.getParameterCount() == 0 ? "()" : "(");
                Check.that(calls.contains(call), call + " is not among\n" + calls);
            }
        }

        pass(session, 1.1);
        equal("true", Probe.state("endByTouch"));
        RecordManagerNative.setAllowEndTouchRecordFalse();
        equal("false", Probe.state("endByTouch"));
    }

    private static void aTextComesBackWholeAndIsReleased() {
        equal(Probe.AWKWARD, Probe.askForText("zorbi/tests/Probe", "awkward", 1));
        equal("released", Probe.askForText("zorbi/tests/Probe", "released", 2));
    }

    private static void theGeneralCallsFindTheirOverloads() {
        equal(true, Probe.makeGeneralCalls(Probe.AWKWARD));
        equal(List.of("-7", Probe.AWKWARD), Probe.NOTES);
    }

    private static void aFaultyHostGivesTheEmptyText() {
        for (String method : List.of("nothing", "broken", "missing")) {
            equal("", Probe.askForText("zorbi/tests/Probe", method, 2));
        }
        equal("", Probe.askForText("zorbi/tests/Missing", "awkward", 2));
    }

    private static void theEngineEndsAndStartsAgain() {
        App.finishedTheGameEngine();
        equal("false", Probe.state("running"));
        GameActivity.startGame();
        equal("true", Probe.state("running"));
    }

    private static void aScreenThatThrowsEndsInTheErrorBox() {
        Probe.showListener();
        RecordManagerNative.recordFinishedSuccessedCallBack("throw");
        Check.that(String.valueOf(Engine.messageBox()).contains("the screen broke"), "there is no error box");
        equal("false", Probe.state("running"));
    }

    private static void pass(Session session, double seconds) {
        for (double time = 0; time < seconds; time += Session.FRAME_SECONDS) session.frame(Session.FRAME_SECONDS);
    }
}
