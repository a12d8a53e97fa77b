#!/bin/sh
# Walks every case of the six samples, in both design methods, with a
# sanitizer build of tv5walk
# (-fsanitize=address,undefined) and prints what the sanitizers report:
#   sanitizer_walks.sh BUILD_DIR [OUTDIR]
# Each walk's output goes to OUTDIR/SAMPLE-CASE-DESIGN.txt (default /tmp/tv5walk-asan);
# JOBS walks run at once (default 3). A case the sample's method does not
# offer ends at once with status 1 and no report. Exits 1 when any walk
# reported something.
build=$(cd "$1" && pwd) out=${2:-/tmp/tv5walk-asan}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out" && rm -f "$out"/*.txt
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=0:${UBSAN_OPTIONS:-}"
export TV5WALK="$build/devtools/tv5walk" WALK_OUT="$out"
# Every case in both design methods, under the sample's own method.
for file in "$here"/../tests/data/samples/method*.tv5; do
  method=$(basename "$file" | sed 's/^method\([0-9]\).*/\1/')
  for c in $(seq 0 23); do
    for d in 0 1; do echo "$file $c $method $d"; done
  done
done | xargs -P "${JOBS:-3}" -n 4 sh -c '"$TV5WALK" "$0" "$1" "$2" "$3" >"$WALK_OUT/$(basename "$0" .tv5)-$1-$3.txt" 2>&1; true'
status=0 walks=0
for log in "$out"/*.txt; do
  if grep -q "^step" "$log"; then walks=$((walks + 1)); fi
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
    status=1
    echo "$(basename "$log" .txt):"
    grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY" "$log" | sort | uniq -c | head -20
  fi
done
echo "$walks walks, reports: $([ $status -eq 0 ] && echo none || echo some)"
exit $status
