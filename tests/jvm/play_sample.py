"""Plays a sample's script in the desktop host: play_sample.py LAUNCHER SAMPLE_FOLDER."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

CALL = re.compile(r"\d+\.\d{3} \w+\.\w+\(")


def read_patterns(file):
    """Each pattern as the list of its lines: an indented line continues the one before it."""
    patterns = []
    for line in file.read_text("utf-8").splitlines() if file.exists() else []:
        piece = line.strip()
        if not piece or piece.startswith("#"):
            continue
        if not line[0].isspace():
            patterns.append([])
        patterns[-1].append(piece)
    return patterns


def first_unmatched(pieces, calls):
    """The line at which a pattern stops matching any call; its first line when only the order is wrong."""
    for count, piece in enumerate(pieces, 1):
        if not any(re.search("".join(pieces[:count]), call) for call in calls):
            return piece
    return pieces[0]


def main(launcher, sample, *options):
    """Options go to the host."""
    with tempfile.TemporaryDirectory() as pictures:
        run = subprocess.run([launcher, sample.name, "--headless", "--script", sample / "play.txt", *options],
                             cwd=pictures, stdout=subprocess.PIPE, encoding="utf-8", check=False)
    print(run.stdout)
    if run.returncode != 0:
        return f"the host ended with status {run.returncode}"

    # The virtual machine prints its JNI warnings among the calls.
    calls = run.stdout.splitlines()
    for line in calls:
        if not CALL.match(line):
            return f"this is no call: {line}"
        # A sound that is not found has the empty path, and the sample would play a line in silence.
        if '.sendMSG_getMediaDuring("")' in line:
            return f"a sound that the sample names is not in the pack: {line}"

    later_calls = iter(calls)
    for pieces in read_patterns(sample / "expected.txt"):
        if not any(re.search("".join(pieces), call) for call in later_calls):
            return f"no further call matches {first_unmatched(pieces, calls)}"
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()))
