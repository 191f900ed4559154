"""Plays the samples in the probed desktop host (probe/Probes.h), and finds their slowest moments."""

import dataclasses
import os
import subprocess
import sys
import tempfile
from pathlib import Path
from statistics import median

BENCH = Path(__file__).resolve().parent
SAMPLES = BENCH.parent / "samples"
# Sounds are decoded and mixed, but nobody has to listen.
ENVIRONMENT = {**os.environ, "SDL_AUDIODRIVER": "dummy"}

SURVEYS = 3
# The slowest page takes 1.5 s to slide in.
SLIDE_FRAMES = 95


def reports(command):
    """Runs a benchmark program, and returns the words of the lines that it marks with "@"."""
    result = subprocess.run(command, env=ENVIRONMENT, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed:\n{result.stdout[-2000:]}{result.stderr}")
    return [line[1:].split() for line in result.stdout.splitlines() if line.startswith("@")]


def java(build, main, *arguments):
    return [build / "jvm", f"-Djava.library.path={build}/bench", "-cp", f"{build}/host.jar:{build}/bench/bench.jar",
            f"zorbi.bench.{main}", *arguments]


@dataclasses.dataclass(frozen=True)
class Play:
    sample: str
    script: Path
    options: tuple = ()
    # Is played first, for what it leaves in the writable folder.
    after: "Play" = None

    def command(self, build, task, data):
        return java(build, "ProbedHost", task, self.sample, "--headless", "--script", self.script, "--data", data,
                    *self.options)

    def run(self, build, task):
        with tempfile.TemporaryDirectory() as data:
            if self.after:
                reports(self.after.command(build, "", data))
            return reports(self.command(build, task, data))


LEAVE = Play("homework", BENCH / "leave.txt", ("--loading", "Music"))
PLAYS = [*(Play(script.parent.name, script) for script in sorted(SAMPLES.glob("*/play.txt"))),
         LEAVE, Play("homework", BENCH / "resume.txt", ("--loading", "Spell"), after=LEAVE)]


@dataclasses.dataclass
class Frame:
    play: Play
    number: int
    screen: str
    is_change: bool
    work: float
    own: float
    draw: float

    def __str__(self):
        return f"{self.screen}, {self.play.sample} at {self.number / 60:.0f} s"


class Survey:
    """A script gives the same frames each time, so each frame's times are medians over several fresh processes."""

    def __init__(self, build, play):
        runs = [play.run(build, "survey") for _ in range(SURVEYS)]
        self.bare = median(float(line[1]) for run in runs for line in run if line[0] == "bare")
        self.frames = []
        for lines in zip(*([line for line in run if line[0] == "frame"] for run in runs), strict=True):
            _, number, screen, is_change, *_ = lines[0]
            times = (median(float(line[column]) for line in lines) for column in (4, 5, 6))
            self.frames.append(Frame(play, int(number), screen, is_change == "1", *times))

    def changes(self):
        """(time, frame): making the page, plus the slowest frame that is drawn until it has slid in."""
        return [(frame.work + max(later.draw for later in self.frames[frame.number:frame.number + SLIDE_FRAMES]), frame)
                for frame in self.frames if frame.is_change]

    def stretches(self, length, time):
        """(time, frame): the median of each stretch of frames that have such a time, and the frame that has it.

        A median passes over the single frame that loads or uploads something."""
        timed = [frame for frame in self.frames if time(frame) > 0]
        middles = (sorted(timed[start:start + length], key=time)[length // 2]
                   for start in range(len(timed) - length + 1))
        return [(time(frame), frame) for frame in middles]


def look_closely(build, frames):
    """(our time, bare time, frame) for each frame, from drawing the two in turns."""
    results = []
    for play in dict.fromkeys(frame.play for frame in frames):
        own = [frame for frame in frames if frame.play == play]
        lines = play.run(build, " ".join(str(frame.number) for frame in own))
        for frame in own:
            pairs = [line for line in lines if int(line[1]) == frame.number]
            results.append((*(median(float(line[column]) for line in pairs) for column in (2, 3)), frame))
    return results
