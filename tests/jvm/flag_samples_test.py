"""Plays two samples with a flag in a text that a label wraps, from a copy of the pack: flag_samples_test.py LAUNCHER
PACK SAMPLES. Our fonts have no flags, so the samples themselves keep none."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

import play_sample

LAUNCHER, PACK, SAMPLES = (Path(argument).resolve() for argument in sys.argv[1:4])
del sys.argv[1:4]


class FlagInAWrappedText(unittest.TestCase):
    def play(self, sample, list_name, old, new):
        list_text = (SAMPLES / sample / list_name).read_text("utf-8")
        self.assertEqual(list_text.count(old), 1, f"{sample}'s list has changed")
        with tempfile.TemporaryDirectory() as root:
            for folder, _, files in os.walk(PACK):
                copy = Path(root) / Path(folder).relative_to(PACK)
                copy.mkdir(exist_ok=True)
                for name in files:
                    (copy / name).symlink_to(Path(folder) / name)
            lists = [path for path in Path(root).rglob(list_name) if path.read_text("utf-8") == list_text]
            self.assertEqual(len(lists), 1, f"the pack has no copy of {sample}'s list")
            lists[0].unlink()
            lists[0].write_text(list_text.replace(old, new), "utf-8")
            self.assertEqual(play_sample.main(LAUNCHER, SAMPLES / sample, "--root", root), 0)

    def test_the_paper_guide_describes_the_paper_with_a_flag(self):
        self.play("paper", "MidHomeWorkList.plist", "<string>Listen, read and speak. Choose your answer, then tap check."
                  " There is one example.</string>",
                  "<string>Listen 🇬🇧 and choose the right picture for each sentence that you hear.</string>")

    def test_a_homework_passage_ends_with_an_emoji_and_a_flag(self):
        self.play("homework", "HomeWorkList.plist", "I love my dog!</string>",
                  "I love my dog 🐶 and my flag 🇬🇧!</string>")


if __name__ == "__main__":
    unittest.main()
