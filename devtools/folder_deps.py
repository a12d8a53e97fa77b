#!/usr/bin/env python3
"""Draws the folder dependencies of the tree from its #include lines.

  folder_deps.py [--root DIR] [--depth N] [--dot]

Every source file below a program folder is read; an #include "a/b/c.h"
whose first segment is a program folder is a dependency of the file's folder
on that folder. Folders are taken N segments deep (1: top folders, 2: core/data
and the like). The drawing lists the layers bottom to top, each folder with the
folders it uses; then every dependency that points up the layers and, at any
depth, every pair of folders that use each other. Exits 1 when there is any.
"""

import argparse
import collections
import os
import re
import sys

# The layers of the program, bottom to top (app/README.md); a folder may use
# the folders of the layers below its own. Folders of one layer know nothing
# of each other, but for the checking folders on top, which may use
# everything, and the sub-folders of one folder (the chapter areas of the
# report use each other's pages). The report stands in layers of its own:
# the page engine, the sections, what both renderings share, the frames a
# chapter is written through, the chapter areas, the chapter order, the
# composers of whole reports, the registration of all. report/harness
# renders a case for the tools and tests and is no part of the program, so
# it sits with them. An entry names a folder or, without its ending, a file
# pair.
LAYERS = [
    ["platform"],
    ["core", "docout"],
    ["shell"],
    ["cases", "reference"],
    ["pages"],
    ["results"],
    ["report/print/engine"],
    ["report/sections"],
    ["report/common"],
    ["report/print/frame", "report/word/frame"],
    ["report/member", "report/stability", "report/summary", "report/gtframe", "report/sankou"],
    ["report/chapters"],
    ["report/print", "report/word"],
    ["report"],
    ["app"],
    ["tools"],
    ["devtools", "bench", "tests", "report/harness"],
]
CHECKING = len(LAYERS) - 1

SOURCE_ENDINGS = (".cpp", ".h", ".hpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


NAMED = sorted((name for layer in LAYERS for name in layer), key=len, reverse=True)


def named_of(path):
    return next((n for n in NAMED if path == n or path.startswith(n + "/") or path.startswith(n + ".")), None)


def level_of(folder):
    name = named_of(folder)
    for level, names in enumerate(LAYERS):
        if name in names:
            return level
    return None


def folder_of(path, depth):
    parts = path.split("/")[:-1]
    if not parts:
        return None
    cut = "/".join(parts[:depth])
    name = named_of(path)
    return name if name and len(name) > len(cut) else cut


def points_up(source, target):
    a, b = level_of(source), level_of(target)
    if a is None or b is None or named_of(source) == named_of(target):
        return False
    return b > a or (b == a and a != CHECKING and source.split("/")[0] != target.split("/")[0])


def scan(root, depth):
    tops = {name.split("/")[0] for layer in LAYERS for name in layer}
    deps = collections.defaultdict(lambda: collections.defaultdict(list))
    for top in sorted(tops):
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for folder, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                source = folder_of(rel, depth)
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1).split("/")[0] not in tops:
                            continue
                        target = folder_of(m.group(1), depth)
                        if target and target != source:
                            deps[source][target].append(f"{rel}:{number}")
    return deps


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--depth", type=int, default=1, help="folder segments taken (1: top folders)")
    parser.add_argument("--dot", action="store_true", help="the drawing as Graphviz dot instead of text")
    args = parser.parse_args()
    deps = scan(os.path.normpath(args.root), max(1, args.depth))

    folders = sorted(set(deps) | {t for targets in deps.values() for t in targets})
    edges = [(s, t) for s in sorted(deps) for t in sorted(deps[s])]
    up = [(s, t) for s, t in edges if points_up(s, t)]
    both = [(s, t) for s, t in edges if s < t and s in deps.get(t, {}) and not level_of(s) == level_of(t) == CHECKING]

    if args.dot:
        print("digraph folders {\n  rankdir=BT;")
        for s, t in edges:
            style = ' [color=red]' if (s, t) in up or (s, t) in both or (t, s) in both else ""
            print(f'  "{s}" -> "{t}"{style};')
        print("}")
    else:
        levels = collections.defaultdict(list)
        for folder in folders:
            levels[level_of(folder)].append(folder)
        used = len({level for level in levels if level is not None})
        print(f"{len(folders)} folders on {used} levels, {len(edges)} dependencies, {len(up)} pointing up, "
              f"{len(both)} pairs using each other")
        for level in sorted((l for l in levels if l is not None), reverse=True):
            for folder in levels[level]:
                print(f"  {level:2} {folder:<24} -> {' '.join(sorted(deps.get(folder, {}))) or '-'}")
        for folder in levels.get(None, []):
            print(f"   ? {folder:<24} -> {' '.join(sorted(deps.get(folder, {}))) or '-'}")
    for s, t in up:
        print(f"up: {s} -> {t} ({', '.join(deps[s][t][:3])}{' ...' if len(deps[s][t]) > 3 else ''})",
              file=sys.stderr)
    for s, t in both:
        print(f"both ways: {s} <-> {t} ({deps[s][t][0]}; {deps[t][s][0]})", file=sys.stderr)
    return 1 if up or both else 0


if __name__ == "__main__":
    sys.exit(main())
