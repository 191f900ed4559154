#!/usr/bin/python3
"""Renders the stand-in pictures and sounds into a resource folder. See README.md."""

import argparse
import fcntl
import json
import multiprocessing
import os
import runpy
import shutil
import sys
import traceback
from pathlib import Path

sys.dont_write_bytecode = True

from kit.contact_sheet import write_contact_sheet
from kit.pack import Pack, Recipe

RECIPES = Path(__file__).resolve().parent / "recipes"

# Workers inherit this by forking, so a recipe may be any closure.
_outputs = {}


def collect(recipe_folder):
    """Maps each path of the pack to the output that makes it."""
    outputs = {}
    for source in sorted(recipe_folder.glob("*.py")):
        recipe = Recipe(source)
        runpy.run_path(str(source))["recipes"](Pack(recipe))
        for output in recipe.outputs:
            first = outputs.setdefault(output.path, output)
            if first.key != output.key:
                print(f"warning: {output.path} is made by {first.recipe.source.name}; "
                      f"ignoring the different one in {source.name}", file=sys.stderr)
    return outputs


def write_whole(target, write):
    """No reader ever sees half a file."""
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(f".{target.name}.{os.getpid()}")
    try:
        write(partial)
        partial.replace(target)
    finally:
        partial.unlink(missing_ok=True)


def render_one(job):
    """Returns the path, and what went wrong if anything did."""
    root, path = job
    output, target = _outputs[path], root / path
    cache = os.environ.get("ZORBI_PACK_CACHE")
    cached = Path(cache) / output.key if cache else None
    try:
        if cached and cached.exists():
            write_whole(target, lambda file: shutil.copyfile(cached, file))
        else:
            write_whole(target, output.write)
            if cached:
                write_whole(cached, lambda file: shutil.copyfile(target, file))
    except Exception:
        return path, traceback.format_exc()
    return path, None


def remove(root, path):
    (root / path).unlink(missing_ok=True)
    for folder in Path(path).parents[:-1]:
        if not (root / folder).is_dir() or any((root / folder).iterdir()):
            break
        (root / folder).rmdir()


def render(root, outputs):
    """Brings `root` up to date and says whether every file could be made."""
    manifest = root / ".manifest.json"
    known = json.loads(manifest.read_text()) if manifest.exists() else {}

    def save():
        write_whole(manifest, lambda file: file.write_text(json.dumps(known, sort_keys=True)))

    stale = known.keys() - outputs.keys()
    due = [path for path, output in outputs.items()
           if known.get(path) != output.key or not (root / path).exists()]
    if not stale and not due:
        return True

    for path in stale:
        remove(root, path)
        del known[path]
    # An interrupted run must leave these files both owned and out of date.
    known.update(dict.fromkeys(due, ""))
    save()

    _outputs.update(outputs)
    failed = 0
    with multiprocessing.get_context("fork").Pool() as pool:
        for path, error in pool.imap_unordered(render_one, [(root, path) for path in due]):
            if error:
                failed += 1
                print(f"error: cannot render {path}\n{error}", file=sys.stderr)
            else:
                known[path] = outputs[path].key
    save()
    print(f"pack: {len(due) - failed} rendered, {len(stale)} removed, {len(outputs)} in all")
    return not failed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--recipes", type=Path, default=RECIPES, help="the folder of recipe modules")
    parser.add_argument("--contact-sheet", nargs="+", metavar=("FILE", "PREFIX"),
                        help="also draw the pictures whose paths start with a PREFIX into FILE")
    args = parser.parse_args()

    args.out_dir.mkdir(parents=True, exist_ok=True)
    with open(args.out_dir / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        outputs = collect(args.recipes)
        if not render(args.out_dir, outputs):
            return 1
        if args.contact_sheet:
            file, *prefixes = args.contact_sheet
            write_contact_sheet(file, [args.out_dir / path for path in outputs if path.endswith(".png")
                                       and path.startswith(tuple(prefixes) or "")])
    return 0


if __name__ == "__main__":
    sys.exit(main())
