#!/bin/sh
# Writes the Word report (tv5word) and the printed report (tv5report) of
# every report plan in tests/data/report-plans (every sample case offered,
# both designs, short and full, and the crafted runs) with two builds, and
# compares them: every part of each .docx byte for byte (and the parts'
# order), each PDF's page count, its pdftotext text (runs of spaces taken
# as one: the layout's spacing follows how a writer groups the glyphs) and
# its words and where they stand (within a tenth of a point, through
# pdf_words.py), and each tool's exit status and message.
#   compare_report_outputs.sh BUILD_A BUILD_B OUT_DIR
# Prints one line per difference and a count at the end; exits 1 on any.

# One run of both tools with one build (the script calls itself so):
#   compare_report_outputs.sh --one BUILD DIR NAME ARGS...
# They run in the output folder with a bare file name, so that their
# messages are the same for both builds.
if [ "$1" = --one ]; then
  build=$2 dir=$3 name=$4
  shift 4
  cd "$dir" || exit 1
  QT_QPA_PLATFORM=offscreen "$build/devtools/tv5word" "$@" "$name.docx" > "$name.word.log" 2>&1
  echo "status $?" >> "$name.word.log"
  QT_QPA_PLATFORM=offscreen "$build/devtools/tv5report" "$@" "$name.pdf" > "$name.print.log" 2>&1
  echo "status $?" >> "$name.print.log"
  if [ -f "$name.pdf" ]; then
    pdfinfo "$name.pdf" | grep '^Pages:' > "$name.pdf.pages"
    pdftotext -layout "$name.pdf" - | tr -s ' ' > "$name.pdf.txt"
    python3 "$(dirname "$0")/pdf_words.py" list "$name.pdf" > "$name.pdf.words"
    rm -f "$name.pdf"
  fi
  exit 0
fi

a=$(cd "$1" && pwd) b=$(cd "$2" && pwd) out=$3
here=$(cd "$(dirname "$0")" && pwd)
plans=$here/../tests/data/report-plans
samples=$here/../tests/data/samples
mkdir -p "$out/a" "$out/b"
out=$(cd "$out" && pwd)

# One line a plan: its name, then the tools' arguments before OUT.
for plan in "$plans"/*.txt; do
  name=$(basename "$plan" .txt)
  head -n 1 "$plan" | sed -n \
    -e 's/^# \([^ ]*\) case \([0-9]*\) design \([01]\) full:.*/\1 \2 1 \3/p' \
    -e 's/^# \([^ ]*\) case \([0-9]*\) design \([01]\) short:.*/\1 \2 0 \3/p' \
    -e 's/^# [^(]*([^:]*: \(.*\)): [0-9]* printed.*/\1/p' |
    while read -r sample rest; do echo "$name $samples/$sample.tv5 $rest"; done
done > "$out/runs.txt"

self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
while read -r name args; do
  echo "$a $out/a $name $args"
  echo "$b $out/b $name $args"
done < "$out/runs.txt" | xargs -P 4 -L 1 sh "$self" --one

bad=0 docx=0 parts=0 pdfs=0
report() {
  echo "$1"
  bad=$((bad + 1))
}
while read -r name args; do
  for f in "$name.word.log" "$name.print.log" "$name.pdf.pages" "$name.pdf.txt"; do
    if [ -f "$out/a/$f" ] || [ -f "$out/b/$f" ]; then
      cmp -s "$out/a/$f" "$out/b/$f" || report "$f differs"
    fi
  done
  if [ -f "$out/a/$name.pdf.words" ] && [ -f "$out/b/$name.pdf.words" ]; then
    python3 "$here/pdf_words.py" compare "$out/a/$name.pdf.words" "$out/b/$name.pdf.words" > "$out/words.diff" ||
      report "$name.pdf: words differ: $(head -n 1 "$out/words.diff")"
  fi
  [ -f "$out/a/$name.pdf.pages" ] && pdfs=$((pdfs + 1))
  if [ -f "$out/a/$name.docx" ] || [ -f "$out/b/$name.docx" ]; then
    docx=$((docx + 1))
    if ! [ -f "$out/a/$name.docx" ] || ! [ -f "$out/b/$name.docx" ]; then
      report "$name.docx written by one build only"
      continue
    fi
    la=$(zipinfo -1 "$out/a/$name.docx") lb=$(zipinfo -1 "$out/b/$name.docx")
    [ "$la" = "$lb" ] || report "$name.docx: the parts differ"
    rm -rf "$out/parts.a" "$out/parts.b"
    unzip -q "$out/a/$name.docx" -d "$out/parts.a"
    unzip -q "$out/b/$name.docx" -d "$out/parts.b"
    for part in $la; do
      parts=$((parts + 1))
      cmp -s "$out/parts.a/$part" "$out/parts.b/$part" || report "$name.docx: $part differs"
    done
  fi
done < "$out/runs.txt"
rm -rf "$out/parts.a" "$out/parts.b"
echo "$(wc -l < "$out/runs.txt") runs; $docx packages ($parts parts) and $pdfs PDFs compared; $bad differences"
[ "$bad" -eq 0 ]
