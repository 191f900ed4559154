"""Plays a sample's script in the desktop host: play_sample.py LAUNCHER SAMPLE_FOLDER."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

CALL = re.compile(r"\d+\.\d{3} \w+\.\w+\(")


def main(launcher, sample):
    with tempfile.TemporaryDirectory() as pictures:
        run = subprocess.run([launcher, sample.name, "--headless", "--script", sample / "play.txt"], cwd=pictures,
                             stdout=subprocess.PIPE, encoding="utf-8", check=False)
    print(run.stdout)
    if run.returncode != 0:
        return f"the host ended with status {run.returncode}"

    # The virtual machine prints its JNI warnings among the calls.
    calls = run.stdout.splitlines()
    for line in calls:
        if not CALL.match(line):
            return f"this is no call: {line}"

    expected = sample / "expected.txt"
    later_calls = iter(calls)
    for pattern in expected.read_text("utf-8").splitlines() if expected.exists() else []:
        if pattern and not pattern.startswith("#") and not any(re.search(pattern, call) for call in later_calls):
            return f"no further call matches {pattern}"
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()))
