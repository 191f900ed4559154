"""The desktop host as a user meets it: desktop_host_test.py LAUNCHER."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LAUNCHER = Path(sys.argv.pop(1)).resolve()
NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "ZORBI_LOG")}


class DesktopHost(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def host(self, *arguments):
        return subprocess.run([LAUNCHER, *arguments], cwd=self.folder, env=NO_DISPLAY, capture_output=True,
                              encoding="utf-8", check=False)

    def play(self, script, *arguments):
        (self.folder / "play.txt").write_text(script, "utf-8")
        return self.host(*arguments, "--headless", "--script", "play.txt")

    def assert_complains(self, run, status, complaint):
        self.assertEqual(run.returncode, status, run.stderr)
        self.assertRegex(run.stderr, rf"\A.*{complaint}.*\n\Z")

    def test_a_bad_start_gets_one_line_of_advice(self):
        (self.folder / "file").touch()
        for arguments, complaint in (("--fast", "--help"), ("chess", "no sample chess"), ("--lesson", "needs a value"),
                                     ("--lesson --headless", "needs a value"), ("quiz cards", "one sample"),
                                     ("--size 0x5", "--size"), ("--score 101", "0 to 100"), ("--root no", "--root"),
                                     ("--data file", "--data"), ("--headless", "--script"),
                                     ("--script no", "Cannot read no"), ("", "no display.*--headless")):
            with self.subTest(arguments):
                self.assert_complains(self.host(*arguments.split()), 2, complaint)

    def test_a_bad_script_line_is_named_before_anything_runs(self):
        for line in ("jump", "wait soon", "wait for", "tap", "drag 1 2", "drag 1 2 3", "score high", "back twice"):
            with self.subTest(line):
                run = self.play(f"\ufeffwait 1  # fine\r\n\n{line}\n")
                self.assert_complains(run, 2, "play.txt:3: ")
                self.assertEqual(run.stdout, "")

    def test_a_run_that_does_not_go_back_fails(self):
        self.assert_complains(self.play("wait 1"), 1, "before the library went back")
        self.assert_complains(self.play('timeout 1\ntap "a # b"#2'), 1, 'play.txt:2: waited in vain for "a # b#2"')

    def test_a_lost_network_goes_back_without_an_error(self):
        run = self.play("wait 1\nlostnet\nwait for call callClickBack")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertNotIn("sendMSG_SBC_initEngine", run.stdout)

    def test_an_error_box_fails_the_run_even_when_it_is_tapped_away(self):
        run = self.play("wait for call callClickBack\ntap 50% 50%", "--lesson", "missing")
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.stderr, "Error: .*missing")

    def test_the_seed_decides_the_run(self):
        def run_with(seed):
            calls = self.play("wait 1\nsave deal.png", "cards", "--seed", seed, "--data", "data").stdout
            return calls, (self.folder / "deal.png").read_bytes()

        first = run_with("5")
        self.assertTrue(run_with("5") == first)
        self.assertTrue(run_with("6") != first)


if __name__ == "__main__":
    unittest.main()
