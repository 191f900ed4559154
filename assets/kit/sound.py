"""A small mono mixer for speech, notes and noises. Times are in seconds."""

import array
import functools
import io
import math
import random
import subprocess
import wave

RATE = 22050

# name: (espeak-ng voice, pitch, words a minute)
VOICES = {
    "teacher": ("en-us+f3", 55, 135),
    "man": ("en-us+m3", 42, 135),
    "amy": ("en-us+f4", 78, 140),
    "lily": ("en-us+f2", 88, 140),
    "ben": ("en-us+m2", 85, 140),
    "tom": ("en-us+m4", 72, 140),
    "chinese": ("cmn+f3", 60, 150),
}

# name: (decay a second, ((multiple of the pitch, strength), ...))
TIMBRES = {
    "bell": (4.5, ((1, 1), (2, 0.3), (4, 0.1))),
    "marimba": (9, ((1, 1), (4, 0.2))),
    "piano": (3, ((1, 0.9), (2, 0.35), (3, 0.15))),
    "flute": (0.6, ((1, 1), (2, 0.12))),
}


def frequency(note):
    """Of a note such as "C5", "F#4" or "Bb3"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note[1:].count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def _edges(index, count):
    """Soft ends, so that nothing clicks."""
    return min(1, index / 90, (count - index) / 700)


@functools.cache
def _tone(note, length, timbre):
    decay, partials = TIMBRES[timbre]
    count, step = int(length * RATE), math.tau * frequency(note) / RATE
    partials = [(step * multiple, strength) for multiple, strength in partials if step * multiple < math.pi]
    return [sum(strength * math.sin(speed * i) for speed, strength in partials)
            * math.exp(-decay * i / RATE) * _edges(i, count) for i in range(count)]


class Track:
    """Each call adds a sound at `at`, by default after all that is there, and returns the track."""

    def __init__(self):
        self.samples = []

    @property
    def length(self):
        return len(self.samples) / RATE

    def add(self, samples, at=None, volume=1):
        start = len(self.samples) if at is None else round(at * RATE)
        end = start + len(samples)
        self.samples += [0] * (end - len(self.samples))
        self.samples[start:end] = [old + new * volume for old, new in zip(self.samples[start:end], samples)]
        return self

    def rest(self, length):
        return self.add([0] * round(length * RATE))

    def fit(self, length):
        """Pads or cuts to exactly `length`."""
        count = round(length * RATE)
        self.samples = [sample * _edges(i, count) for i, sample in enumerate(self.samples[:count])]
        return self.add([], at=length)

    def say(self, text, voice="teacher", at=None, volume=0.9):
        name, pitch, speed = VOICES[voice]
        data = subprocess.check_output(["espeak-ng", "-v", name, "-p", str(pitch), "-s", str(speed), "--stdout"],
                                       input=text.encode())
        with wave.open(io.BytesIO(data)) as spoken:
            return self.add(array.array("h", spoken.readframes(len(data))), at, volume / 32768)

    def melody(self, notes, beat=0.25, timbre="bell", at=None, volume=0.3, ring=0.3):
        """`notes` reads "C5 E5:2 - C4+G4:0.5": a colon gives beats, a dash rests, a plus makes a chord."""
        time = self.length if at is None else at
        for word in notes.split():
            chord, _, beats = word.partition(":")
            length = beat * float(beats or 1)
            if chord != "-":
                for note in chord.split("+"):
                    self.add(_tone(note, length + ring, timbre), time, volume)
            time += length
        return self.add([], at=time)

    def slide(self, start, end, length, at=None, volume=0.4):
        """A glide between two frequencies: pops, boings and whistles."""
        count, phase, samples = int(length * RATE), 0, []
        for i in range(count):
            phase += math.tau * start * (end / start) ** (i / count) / RATE
            samples.append(math.sin(phase) * _edges(i, count) * (1 - 0.6 * i / count))
        return self.add(samples, at, volume)

    def whoosh(self, length, at=None, volume=0.5):
        count, noise, level, samples = int(length * RATE), random.Random(1), 0, []
        for i in range(count):
            swell = math.sin(math.pi * i / count) ** 2
            level += (noise.uniform(-1, 1) - level) * (0.05 + 0.25 * swell)
            samples.append(level * swell)
        return self.add(samples, at, volume)

    def save(self, file, as_mp3=True):
        gain = 32000 / max(1, max(map(abs, self.samples), default=0))
        data = io.BytesIO()
        with wave.open(data, "wb") as out:
            out.setparams((1, 2, RATE, 0, "NONE", ""))
            out.writeframes(array.array("h", (int(sample * gain) for sample in self.samples)).tobytes())
        if as_mp3:
            # At a constant 64 kbit/s and 44.1 kHz every decoder reports the same length.
            subprocess.run(["lame", "--quiet", "--resample", "44.1", "-b", "64", "-", file],
                           input=data.getvalue(), check=True)
        else:
            file.write_bytes(data.getvalue())
