#!/usr/bin/env bash
# The game built for node plays the same game as the native program: for each case
# below both play from a fresh data folder of their own, and their logs must match
# byte for byte but the closing timing line's wall-clock figures; the data folders
# they leave must hold the same preferences.
# usage: autoplay_matches_native.sh NODE_SCRIPT NATIVE_PROGRAM
set -euo pipefail
script=$1
native=$2
if [ ! -x "$native" ]; then
  echo "no native program at $native (build the default preset first)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Everything before ", wall time" in the last line is game time, which must match too.
without_wall_time() { sed -E '$ s/, wall time .*$//' "$1"; }

cases=(
  "--seed 3"
  "--seed 7 --levels 1 --ads-fill 0.6"
  "--seed 11 --levels 3 --offline --memory-mb 1024"
)
failed=0
for args in "${cases[@]}"; do
  mkdir -p "$work/native" "$work/web"
  # shellcheck disable=SC2086
  "$native" --autoplay $args --data-dir "$work/native/data" >"$work/native/log" 2>"$work/native/err" || true
  # shellcheck disable=SC2086
  node "$script" --autoplay $args --data-dir "$work/web/data" >"$work/web/log" 2>"$work/web/err" || true
  if ! diff <(without_wall_time "$work/native/log") <(without_wall_time "$work/web/log") >"$work/diff"; then
    echo "FAIL [$args]: the node game's log differs from the native one:"
    head -20 "$work/diff"
    failed=1
  elif ! diff "$work/native/err" "$work/web/err" >/dev/null; then
    echo "FAIL [$args]: stderr differs:"
    diff "$work/native/err" "$work/web/err" | head -10
    failed=1
  elif ! diff <("$native" prefs --data-dir "$work/native/data") <("$native" prefs --data-dir "$work/web/data") \
         >"$work/diff"; then
    echo "FAIL [$args]: the stored preferences differ:"
    head -20 "$work/diff"
    failed=1
  else
    echo "ok [$args]: $(wc -l <"$work/web/log") lines the same"
  fi
  rm -rf "$work/native" "$work/web"
done
exit $failed
