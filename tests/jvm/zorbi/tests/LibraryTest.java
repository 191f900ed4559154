package zorbi.tests;

import static zorbi.tests.Check.equal;

import com.chivox.RecordManagerCS;
import com.quillory.english.zorbiabc.preference.SystemSettingHelper;
import com.quillory.zorbilive.library.MakeStoryRecordManager50;
import com.quillory.zorbilive.util.PathUtil;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.ShortBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import java.util.Set;
import java.util.TreeSet;
import java.util.concurrent.CompletableFuture;
import zorbi.engine.Engine;
import zorbi.host.Humming;
import zorbi.host.Options;
import zorbi.host.Session;

/** The library as it ships. */
final class LibraryTest {
    private LibraryTest() {}

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("zorbi");
        Path folder = Check.emptyFolder("library");
        List<Method> natives = Check.hostClasses().stream().flatMap(owner -> Arrays.stream(owner.getDeclaredMethods()))
                .filter(method -> Modifier.isNative(method.getModifiers())).toList();

        exportsWhatTheHostDeclaresAndNothingElse(natives);
        convertsRecordingsOnOtherThreads(folder);
        extractsAnEntryByteForByte(folder);
        Check.that(SystemSettingHelper.getNativeKey().matches("(?=.{16}$)[a-z]+[0-9]+"), "the key has the wrong form");
        everyEntryPointTakesNullsWithoutAScene(natives, folder);
    }

    private static void exportsWhatTheHostDeclaresAndNothingElse(List<Method> natives) throws Exception {
        Set<String> declared = new TreeSet<>(Set.of("JNI_OnLoad"));
        for (Method method : natives) {
            declared.add("Java_" + method.getDeclaringClass().getName().replace('.', '_') + "_" + method.getName());
        }
        byte[] symbols = Check.run(Check.buildFolder(), "nm", "--dynamic", "--defined-only", "-j", "libzorbi.so");
        equal(declared, new TreeSet<>(new String(symbols).lines().toList()));
        equal(30L, declared.stream().filter(name -> name.startsWith("Java_com_")).count());
    }

    private static void convertsRecordingsOnOtherThreads(Path folder) throws Exception {
        byte[] recording = Humming.wav(6);
        String wav = Files.write(folder.resolve("录音😺.wav"), recording).toString();
        CompletableFuture.allOf(
                CompletableFuture.runAsync(() -> RecordManagerCS.convertWAV2MP3(wav, folder + "/a.mp3")),
                CompletableFuture.runAsync(() -> MakeStoryRecordManager50.convertWAV2MP3(wav, folder + "/b.mp3")))
                .join();

        for (String mp3 : List.of("a.mp3", "b.mp3")) {
            byte[] decoded = Check.run(folder, "mpg123", "--quiet", "--stdout", "--mono", "--rate", "8000", mp3);
            ShortBuffer samples = ByteBuffer.wrap(decoded).order(ByteOrder.nativeOrder()).asShortBuffer();
            // The encoder makes one sample of every four bytes, and pads its last frames.
            int padding = samples.remaining() - recording.length / 4;
            Check.that(padding >= 0 && padding < 3000, mp3 + " is " + padding + " samples too long");
            int peak = 0;
            for (int i = samples.limit() / 2; i < samples.limit(); ++i) peak = Math.max(peak, samples.get(i));
            Check.that(peak > 5000 && peak < 10000, mp3 + " peaks at " + peak);
        }
    }

    private static void extractsAnEntryByteForByte(Path folder) throws Exception {
        byte[] content = new byte[300_000];
        Random random = new Random(1);
        for (int i = 0; i < content.length; ++i) content[i] = (byte) random.nextInt(16);
        Files.write(Files.createDirectory(folder.resolve("书")).resolve("😺.bin"), content);
        Check.run(folder, "zip", "-qr", "book.zip", "书");

        String path = PathUtil.getZipFilePath(folder + "/book.zip#/书/😺.bin", folder + "/");
        equal(folder + "/书_😺.bin.temp", path);
        equal(-1, Arrays.mismatch(content, Files.readAllBytes(Path.of(path))));
        equal(Probe.AWKWARD, PathUtil.getZipFilePath(Probe.AWKWARD, null));
        equal("a\uFFFDb", PathUtil.getZipFilePath("a\uD83Db", null));
        equal("", PathUtil.getZipFilePath(null, null));
    }

    private static void everyEntryPointTakesNullsWithoutAScene(List<Method> natives, Path folder) throws Exception {
        try (Session session = new Session(Options.parse(List.of("--data", folder.toString())))) {
            Engine.setFolders(session.options().root().toString(), folder.toString());
            for (Method method : natives) {
                if (method.getDeclaringClass() == Engine.class) continue;
                method.invoke(null, Arrays.stream(method.getParameterTypes()).map(LibraryTest::zeroOf).toArray());
                equal(null, Engine.messageBox());
                Engine.shutDown();
            }
        }
    }

    private static Object zeroOf(Class<?> type) {
        return Array.get(Array.newInstance(type, 1), 0);
    }
}
