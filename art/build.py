"""Turns the sources under art/ into the files of assets/."""

import argparse
import fnmatch
import importlib
import multiprocessing
import sys
from pathlib import Path

from art.kit.catalogue import RECIPES, render
from art.kit.loading import quick_to_load

ROOT = Path(__file__).resolve().parent.parent


def load_sources():
    """Imports every module in a folder of art/, which enters its assets in the catalogue."""
    for source in sorted(ROOT.glob("art/*/*.py")):
        importlib.import_module(f"art.{source.parent.name}.{source.stem}")


def build(name):
    content = render(RECIPES[name]())
    (ROOT / "assets" / name).write_bytes(quick_to_load(content) if name.endswith(".png") else content)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], metavar="NAME", help="asset names or shell patterns")
    patterns = parser.parse_args().patterns

    load_sources()
    names = set()
    for pattern in patterns:
        matches = fnmatch.filter(RECIPES, pattern)
        if not matches:
            sys.exit(f"error: nothing in art/ makes {pattern}")
        names.update(matches)

    with multiprocessing.Pool() as pool:
        pool.map(build, sorted(names), chunksize=1)
    print(f"{len(names)} assets made")


if __name__ == "__main__":
    main()
