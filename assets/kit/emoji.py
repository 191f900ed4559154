"""Pictures of everyday things, read from the ruby-gemojione package (see README.md for the credit)."""

import functools
import io
import json
import subprocess
from pathlib import Path

import cairo


@functools.cache
def _package():
    found = sorted(Path("/usr/share/rubygems-integration/all/gems").glob("gemojione-*"))
    if not found:
        raise FileNotFoundError("the package ruby-gemojione is not installed")
    return found[-1], json.loads((found[-1] / "config/index.json").read_text())


@functools.cache
def surface(name, size):
    """`name` is a short name from the package's config/index.json, such as "dog2"."""
    folder, index = _package()
    svg = folder / "assets/svg" / f"{index[name]['unicode']}.svg"
    png = subprocess.check_output(["rsvg-convert", "-w", str(size), "-h", str(size), svg])
    return cairo.ImageSurface.create_from_png(io.BytesIO(png))
