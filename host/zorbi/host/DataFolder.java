package zorbi.host;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Comparator;
import java.util.stream.Stream;

/** The writable folder, which is also where the host puts its pictures and recordings. */
final class DataFolder {
    private static final Path DEFAULTS = Path.of(System.getProperty("zorbi.data"));

    /** Held until the process ends, so that no other run takes the same scratch folder. */
    private static FileChannel scratchLock;

    private final Path path;

    DataFolder(Options options) {
        try {
            Path wanted = options.data() != null ? options.data()
                    : options.script() != null ? emptyScratchFolder() : DEFAULTS.resolve("window");
            path = Files.createDirectories(wanted.toAbsolutePath());
            if (!Files.isWritable(path)) throw new IOException(path.toString());
        } catch (IOException fault) {
            throw Failure.ofUsage("Cannot use the folder " + fault.getMessage() + "; give --data a writable one");
        }
    }

    Path path() {
        return path;
    }

    /** Copies one of the host's stand-in pictures, unless the user has put one of that name here. */
    void providePicture(String name) {
        if (Files.exists(path.resolve(name))) return;
        try {
            write(name, Files.readAllBytes(Options.PACK.resolve("desktopHost").resolve(name)));
        } catch (IOException fault) {
            throw Failure.ofUsage("The stand-in pack lacks " + fault.getMessage() + "; build it again with ./run");
        }
    }

    Path write(String name, byte[] bytes) {
        try {
            Path file = path.resolve(name);
            Files.createDirectories(file.getParent());
            return Files.write(file, bytes);
        } catch (IOException fault) {
            throw Failure.ofRun("Cannot write " + fault.getMessage() + "; give --data a writable folder");
        }
    }

    /** A script must find no resume file, and its printed paths should be the same each time: hence no random name. */
    private static Path emptyScratchFolder() throws IOException {
        Files.createDirectories(DEFAULTS);
        for (int number = 1;; ++number) {
            Path folder = DEFAULTS.resolve("script" + number);
            scratchLock = FileChannel.open(Path.of(folder + ".lock"), StandardOpenOption.CREATE,
                    StandardOpenOption.WRITE);
            if (scratchLock.tryLock() != null) {
                if (Files.exists(folder)) deleteTree(folder);
                return folder;
            }
            scratchLock.close();
        }
    }

    private static void deleteTree(Path folder) throws IOException {
        try (Stream<Path> tree = Files.walk(folder)) {
            for (Path file : tree.sorted(Comparator.reverseOrder()).toList()) Files.delete(file);
        }
    }
}
