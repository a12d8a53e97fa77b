#!/bin/sh
# Lists every case of every sample through tv5calc and tv5walk (both design
# methods, saving the walked document) into one folder, so two builds can be
# compared byte for byte:
#   sample_outputs.sh BUILD_DIR OUT_DIR
#   diff -r OUT_A OUT_B
# A case the sample's method does not offer leaves its refusal and status.
build=$1 out=$2
here=$(dirname "$0")
samples=$here/../tests/data/samples
mkdir -p "$out"
for file in "$samples"/*.tv5; do
  name=$(basename "$file" .tv5)
  method=${name#method}
  method=${method%%-*}
  for c in $(seq 0 23); do
    echo "$file $name $method $c"
  done
done | xargs -P 4 -L 1 sh -c '
  build=$0 out=$1 file=$2 name=$3 method=$4 c=$5
  "$build/devtools/tv5calc" "$file" "$c" > "$out/$name.case$c.calc" 2>&1
  echo "status $?" >> "$out/$name.case$c.calc"
  for d in 0 1; do
    QT_QPA_PLATFORM=offscreen "$build/devtools/tv5walk" "$file" "$c" "$method" "$d" \
      --save "$out/$name.case$c.design$d.tv5" > "$out/$name.case$c.design$d.walk" 2>&1
    echo "status $?" >> "$out/$name.case$c.design$d.walk"
  done' "$build" "$out"
