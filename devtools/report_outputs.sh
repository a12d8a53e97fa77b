#!/bin/sh
# Renders every case of every sample through tv5report and tv5word (short
# and full, both design methods) into one folder as text: the PDF's
# pdftotext and the document's word/document.xml, so two builds can be
# compared byte for byte:
#   report_outputs.sh BUILD_DIR OUT_DIR
#   diff -r OUT_A OUT_B
# A case the sample's method does not offer leaves its refusal and status.
mkdir -p "$2" || exit 1
build=$(cd "$1" && pwd) out=$(cd "$2" && pwd)
samples=$(cd "$(dirname "$0")/../tests/data/samples" && pwd)
for file in "$samples"/*.tv5; do
  name=$(basename "$file" .tv5)
  for c in $(seq 0 23); do
    for f in 0 1; do
      for d in 0 1; do
        echo "$file $name $c $f $d"
      done
    done
  done
done | xargs -P 4 -L 1 sh -c '
  build=$0 out=$1 file=$2 name=$3 c=$4 f=$5 d=$6
  base=$out/$name.case$c.flag$f.design$d
  tmp=$(mktemp -d)
  # The files by names of their own folder, so that the listing names none.
  cd "$tmp" || exit 1
  QT_QPA_PLATFORM=offscreen "$build/devtools/tv5report" "$file" "$c" "$f" "$d" r.pdf > "$base.printed" 2>&1
  echo "status $?" >> "$base.printed"
  [ -f "$tmp/r.pdf" ] && pdftotext -layout "$tmp/r.pdf" "$base.printed.txt"
  QT_QPA_PLATFORM=offscreen "$build/devtools/tv5word" "$file" "$c" "$f" "$d" w.docx > "$base.word" 2>&1
  echo "status $?" >> "$base.word"
  [ -f "$tmp/w.docx" ] && unzip -p "$tmp/w.docx" word/document.xml > "$base.word.xml"
  cd / && rm -rf "$tmp"' "$build" "$out"
