#!/usr/bin/env python3
"""The words of a PDF and where they stand, for comparing two writers.

  pdf_words.py list FILE.pdf > FILE.words
      one line a word as pdftotext -bbox reads it: page, xMin, yMin, xMax,
      yMax (points), text
  pdf_words.py compare A.words B.words
      prints each word that differs in text or stands more than a tenth of
      a point apart; exit status 1 when any does
"""
import re
import subprocess
import sys

TOLERANCE = 0.1


def listing(pdf):
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True).stdout
    page = 0
    for line in html.splitlines():
        if "<page " in line:
            page += 1
        m = re.search(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>', line)
        if m:
            print(page, *m.group(1, 2, 3, 4), m.group(5))


def read(path):
    words = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            page, x0, y0, x1, y1, text = line.rstrip("\n").split(" ", 5)
            words.append((int(page), float(x0), float(y0), float(x1), float(y1), text))
    return words


def compare(a, b):
    """Pairs each word of A with a word of B of the same page and text
    standing within the tolerance, whatever order the reader gave them in."""
    pages = {}
    for w in read(b):
        pages.setdefault(w[0], []).append(w)
    bad = 0
    for p in read(a):
        candidates = pages.get(p[0], [])
        match = next((i for i, q in enumerate(candidates)
                      if q[5] == p[5] and max(abs(p[k] - q[k]) for k in range(1, 5)) <= TOLERANCE), None)
        if match is None:
            print(f"page {p[0]}: {p[5]} at ({p[1]:.1f}, {p[2]:.1f}) only in A")
            bad += 1
        else:
            del candidates[match]
    for page, rest in sorted(pages.items()):
        for q in rest:
            print(f"page {page}: {q[5]} at ({q[1]:.1f}, {q[2]:.1f}) only in B")
            bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "list":
        listing(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "compare":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
