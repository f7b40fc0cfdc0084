#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 20) at once, each starting from its
# fixed corpus in fuzz/corpus/<target>/. New inputs go to a scratch folder, so
# the fixed corpus never changes; a finding is left in build/fuzz/runs/<target>/.
# FUZZ_MAX_LEN raises the largest input tried (libFuzzer's -max_len, 4096 bytes
# by default) and tries long inputs from the start (-len_control=0, and a seed
# of that size made from the fixed corpus).
#   cmake --preset fuzz && cmake --build --preset fuzz && fuzz/run.sh 600
#   FUZZ_MAX_LEN=1048576 fuzz/run.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
targets=(preferences consent command_line)
runs="${FUZZ_RUNS:-build/fuzz/runs}"
extra=()
if [ -n "${FUZZ_MAX_LEN:-}" ]; then extra+=(-max_len="$FUZZ_MAX_LEN" -len_control=0); fi
rm -rf "$runs"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$runs/$target/corpus"
  if [ -n "${FUZZ_MAX_LEN:-}" ]; then
    # One seed of the full size, the fixed corpus over and over, so that long inputs are met at once.
    seed="$runs/$target/corpus/long-seed"
    while [ "$(stat -c %s "$seed" 2>/dev/null || echo 0)" -lt "$FUZZ_MAX_LEN" ]; do
      cat fuzz/corpus/"$target"/* >>"$seed"
    done
    truncate -s "$FUZZ_MAX_LEN" "$seed"
  fi
  build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 "${extra[@]}" \
    -artifact_prefix="$runs/$target/" "$runs/$target/corpus" "fuzz/corpus/$target" \
    >"$runs/$target/log" 2>&1 &
  pids+=($!)
done
failed=0
passed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then status=ok; passed=$((passed + 1)); else status=FAILED; failed=$((failed + 1)); fi
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$runs/$target/log" | grep -o '[0-9]*$' || echo 0)
  echo "fuzz_$target: $status, $execs executions in ${seconds} s"
  if [ "$status" = FAILED ]; then tail -n 40 "$runs/$target/log"; fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
