"""Measures a finished release build, and prints one Markdown table. bench/README.md says how each figure is taken."""

import argparse
import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

from plays import ENVIRONMENT, PLAYS, Play, Survey, java, look_closely, reports

CANDIDATES = 8
STARTS = 11


def row(what, measured, reference, ratio, target, is_met):
    verdict = "met" if is_met else "**missed**"
    return f"| {what} | {measured} | {reference} | {ratio} | {target} | {verdict} |"


def ratio_row(what, measured, reference, reference_name, most, unit="ms"):
    ratio = measured / reference
    return row(what, f"{measured:.1f} {unit}", f"{reference:.1f} {unit}, {reference_name}", f"{ratio:.2f}",
               f"≤ {most}", ratio <= most)


def millisecond_row(what, measured):
    return row(what, f"{measured:.3f} ms", "–", "–", "≤ 1 ms", measured <= 1)


def ranked(heading, moments):
    """Of (time, reference, frame), the worst of each screen by ratio, worst first. They are listed on the side."""
    worst = {}
    for moment in sorted(moments, key=lambda moment: moment[0] / moment[1], reverse=True):
        worst.setdefault((moment[2].play, moment[2].screen), moment)
    print(heading, file=sys.stderr)
    for measured, reference, frame in list(worst.values())[:CANDIDATES]:
        print(f"  {measured / reference:6.2f} {measured:7.2f} ms  {frame} (frame {frame.number})", file=sys.stderr)
    return list(worst.values())


def frame_rows(build):
    surveys = [Survey(build, play) for play in PLAYS]

    def against_bare(heading, find):
        return ranked(heading, [(time, survey.bare, frame) for survey in surveys for time, frame in find(survey)])

    busy = against_bare("Busy screens", lambda survey: survey.stretches(3, lambda frame: frame.draw))
    ours, bare, frame = ranked("Looked at closely", look_closely(build, [frame for *_, frame in busy[:CANDIDATES]]))[0]
    yield ratio_row(f"Frame of the busiest screen ({frame})", ours, bare, "bare frame", 1.25)

    own, frame = max((moment for survey in surveys for moment in survey.stretches(15, lambda frame: frame.own)),
                     key=lambda moment: moment[0])
    yield millisecond_row(f"Our own share of a frame, GL aside ({frame})", own)

    changes = against_bare("Changes of page", Survey.changes)
    ours, bare, frame = changes[0]
    yield ratio_row(f"Slowest change of page ({frame})", ours, bare, "bare frame", 6)
    ours, bare, _ = next(change for change in changes if change[2].screen == "QJAccountLayer")
    yield ratio_row("Change to the result screen", ours, bare, "bare frame", 6)

    ours, bare, frame = against_bare("Single frames", lambda survey: [(frame.work + frame.draw, frame)
                                                                      for frame in survey.frames])[0]
    yield ratio_row(f"Longest single frame of any kind ({frame})", ours, bare, "bare frame", 4)


def node_rows(build):
    output = subprocess.check_output([build / "bench/animated_scene", "--benchmark_format=json"])
    yield millisecond_row("Stepping and batching 500 animated nodes", json.loads(output)["benchmarks"][0]["cpu_time"])


def time_to_first_frame(command):
    start = time.perf_counter()
    with subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.PIPE, text=True) as process:
        if "@drawn\n" not in process.stdout:
            sys.exit(f"{' '.join(map(str, command))} drew no frame")
        return (time.perf_counter() - start) * 1000


def start_rows(build):
    with tempfile.TemporaryDirectory() as data:
        script = Path(data, "start.txt")
        script.write_text("wait 1\n")
        commands = [Play("homework", script).command(build, "start", data), java(build, "BareStart")]
        ours, bare = zip(*([time_to_first_frame(command) for command in commands] for _ in range(STARTS)))
    yield ratio_row("From starting the host to the first drawn frame", median(ours), median(bare), "bare JVM", 2)


def memory_rows(build):
    rounds = {int(items): list(map(int, rest)) for _, items, *rest in reports([build / "bench/long_run"])}
    for what, late, early in zip(("Resident memory", "Heap in use"), rounds[500], rounds[50]):
        yield ratio_row(f"{what} after 500 items", late / 1024, early / 1024, "after 50", 1.05, "MiB")
    *_, shown, left_over = rounds[500]
    yield row("Textures that outlive their page", left_over, f"{shown} shown", "–", 0, left_over == 0)


def main():
    groups = {"frames": frame_rows, "nodes": node_rows, "start": start_rows, "memory": memory_rows}
    parser = argparse.ArgumentParser(prog="bench/run", usage="%(prog)s [--only GROUP]")
    parser.add_argument("build", type=Path, help=argparse.SUPPRESS)
    parser.add_argument("--only", choices=groups, help="takes one group of figures")
    arguments = parser.parse_args()

    rows = [line for name, group in groups.items() if arguments.only in (None, name) for line in group(arguments.build)]
    print("| figure | measured | reference | ratio | target | |", "|---|---|---|---|---|---|", *rows, sep="\n")


if __name__ == "__main__":
    main()
