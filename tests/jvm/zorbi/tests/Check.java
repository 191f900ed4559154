package zorbi.tests;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

final class Check {
    private Check() {}

    static void equal(Object expected, Object actual) {
        that(Objects.equals(expected, actual), "expected <" + expected + "> but got <" + actual + ">");
    }

    static void that(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }

    /** Runs a program that has to succeed, and returns its output. */
    static byte[] run(Path folder, String... command) throws IOException, InterruptedException {
        ProcessBuilder builder = new ProcessBuilder(command).directory(folder.toFile());
        builder.environment().remove("LD_PRELOAD");
        Process process = builder.redirectError(ProcessBuilder.Redirect.INHERIT).start();
        byte[] output = process.getInputStream().readAllBytes();
        equal(0, process.waitFor());
        return output;
    }

    /** The classes of the desktop host. */
    static List<Class<?>> hostClasses() throws IOException, ClassNotFoundException {
        List<Class<?>> classes = new ArrayList<>();
        try (JarFile jar = new JarFile(buildFolder().resolve("host.jar").toFile())) {
            for (String name : jar.stream().map(JarEntry::getName).toList()) {
                if (name.endsWith(".class")) classes.add(Class.forName(name.replace(".class", "").replace('/', '.')));
            }
        }
        return classes;
    }

    static Path buildFolder() {
        return Path.of(System.getProperty("java.library.path"));
    }

    /** An empty folder of this test's own. */
    static Path emptyFolder(String name) throws IOException, InterruptedException {
        Path folder = Path.of(name).toAbsolutePath();
        run(folder.getParent(), "rm", "-rf", name);
        return Files.createDirectories(folder);
    }
}
