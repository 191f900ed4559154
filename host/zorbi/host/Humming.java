package zorbi.host;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;

/** The sound of a stand-in recording: one soft note for each word. */
public final class Humming {
    private static final int RATE = 16000;
    private static final int NOTE_SAMPLES = RATE * 3 / 10;
    private static final int HEADER_BYTES = 44;
    private static final double[] PITCHES = {330, 392, 349, 294, 330, 262};

    private Humming() {}

    /** A mono 16-bit WAV file. */
    public static byte[] wav(int words) {
        int notes = Math.max(2, Math.min(words, PITCHES.length));
        int dataBytes = notes * NOTE_SAMPLES * Short.BYTES;
        ByteBuffer file = ByteBuffer.allocate(HEADER_BYTES + dataBytes).order(ByteOrder.LITTLE_ENDIAN);
        file.put(ascii("RIFF")).putInt(file.capacity() - 8).put(ascii("WAVE"));
        file.put(ascii("fmt ")).putInt(16).putShort((short) 1).putShort((short) 1); // Plain samples, one channel.
        file.putInt(RATE).putInt(RATE * Short.BYTES).putShort((short) Short.BYTES).putShort((short) Short.SIZE);
        file.put(ascii("data")).putInt(dataBytes);

        for (int note = 0; note < notes; ++note) {
            for (int i = 0; i < NOTE_SAMPLES; ++i) {
                double phase = 2 * Math.PI * PITCHES[note] * i / RATE;
                double swell = Math.sin(Math.PI * i / NOTE_SAMPLES);
                file.putShort((short) (swell * (7000 * Math.sin(phase) + 1500 * Math.sin(2 * phase))));
            }
        }
        return file.array();
    }

    private static byte[] ascii(String text) {
        return text.getBytes(StandardCharsets.US_ASCII);
    }
}
