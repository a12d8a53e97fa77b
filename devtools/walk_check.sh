#!/bin/sh
# Walks a case with tv5walk (or calculates it with tv5calc) and checks the
# listing:
#   walk_check.sh TOOL FILE CASE METHOD DESIGN "RESULT STEP LINE" FIELD...
# Fails when a check refuses a step, a step shows another form than its row
# of the case's list names or no form, the result step line is missing, or
# one of the result fields ("CDataPlate / Siatu") has no value. DESIGN "-"
# is left out of the tool's arguments (tv5calc takes none), RESULT "-" is
# not looked for.
tv5walk=$1 file=$2 case=$3 method=$4 design=$5 result=$6
shift 6
if [ "$design" = "-" ]; then
  out=$("$tv5walk" "$file" "$case" "$method" 2>&1) || { echo "$out"; exit 1; }
else
  out=$("$tv5walk" "$file" "$case" "$method" "$design" 2>&1) || { echo "$out"; exit 1; }
fi
status=0
if echo "$out" | grep -E "refused|its row names|: \(none\)$"; then status=1; fi
if [ "$result" != "-" ] && ! echo "$out" | grep -qx "$result"; then
  echo "missing: $result"
  echo "$out" | grep "^step"
  status=1
fi
for field in "$@"; do
  line=$(echo "$out" | grep -F "case $case / $field = " | head -1)
  case "$line" in
    "" | *"= -1e+308" | *"= -32768" | *'= ""') echo "no value: case $case / $field (${line:-not printed})"; status=1 ;;
  esac
done
exit $status
