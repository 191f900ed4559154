#!/usr/bin/python3
"""Checks that the incremental render never leaves a wrong or an outdated pack."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RENDER = Path(__file__).with_name("render.py")


def picture(name, colour="(1, 0, 0, 1)"):
    return f"pack.picture('{name}', 4, 4, lambda c: c.fill({colour}))"


class RenderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "pack"
        (self.root / "recipes").mkdir()

    def recipe(self, module, line):
        (self.root / "recipes" / f"{module}.py").write_text(f"def recipes(pack):\n    {line}\n")

    def render(self, cache=""):
        return subprocess.run([sys.executable, RENDER, self.out, "--recipes", self.root / "recipes"], text=True,
                              capture_output=True, env={**os.environ, "ZORBI_PACK_CACHE": str(cache)})

    def test_an_edit_renders_only_its_module_and_never_comes_from_the_cache(self):
        self.recipe("one", picture("a.png"))
        self.recipe("two", picture("b.png"))
        self.render(self.root / "cache")
        red, untouched = (self.out / "a.png").read_bytes(), (self.out / "b.png").stat().st_mtime_ns

        self.recipe("one", picture("a.png", "(0, 0, 1, 1)"))
        self.render(self.root / "cache")

        self.assertNotEqual((self.out / "a.png").read_bytes(), red)
        self.assertEqual((self.out / "b.png").stat().st_mtime_ns, untouched)

    def test_dropped_files_go_lost_files_return_and_foreign_files_stay(self):
        self.recipe("one", picture("old/a.png"))
        self.recipe("two", picture("b.png"))
        self.render()
        (self.out / "b.png").rename(self.out / "userhead.png")

        self.recipe("one", "pass")
        self.render()

        self.assertEqual({file.name for file in self.out.glob("[!.]*")}, {"b.png", "userhead.png"})

    def test_a_broken_recipe_fails_every_run_and_is_named(self):
        self.recipe("one", picture("a.png"))
        self.render()
        self.recipe("one", picture("a.png", "1 / 0"))
        for _ in range(2):
            result = self.render()
            self.assertEqual(result.returncode, 1)
            self.assertIn("cannot render a.png", result.stderr)


if __name__ == "__main__":
    unittest.main()
