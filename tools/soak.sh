#!/usr/bin/env bash
# The soak run: GAMES whole autopilot games with random ad, network, consent and
# memory faults, in JOBS parallel shards of the reliability test program, then
# the figures added up. BUILD is build/default (after `cmake --workflow --preset
# default`) or build/sanitize (ASan, UBSan and LeakSanitizer; use fewer games).
#   tools/soak.sh [GAMES=200] [BUILD=build/default] [JOBS=6]
set -uo pipefail
cd "$(dirname "$0")/.."
games="${1:-200}"
build="${2:-build/default}"
jobs="${3:-6}"
program="$build/test_integration_reliability"
[ -x "$program" ] || { echo "soak: $program is not built" >&2; exit 2; }
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
pids=()
for ((shard = 0; shard < jobs; shard++)); do
  FIELDWORK_SOAK_GAMES="$games" GTEST_TOTAL_SHARDS="$jobs" GTEST_SHARD_INDEX="$shard" \
    "$program" --gtest_filter='Reliability/Soak.*' >"$out/$shard.log" 2>&1 &
  pids+=($!)
done
failedShards=0
for ((shard = 0; shard < jobs; shard++)); do
  if ! wait "${pids[$shard]}"; then
    failedShards=$((failedShards + 1))
    echo "soak: shard $shard failed; its last lines:" >&2
    tail -n 30 "$out/$shard.log" >&2
  fi
done
cat "$out"/*.log | grep '^soak game ' | sort -t' ' -k3n >"$out/games"
played=$(wc -l <"$out/games")
finished=$(grep -c ': finished,' "$out/games" || true)
passed=$(cat "$out"/*.log | grep -c '^\[       OK \] Reliability/Soak' || true)
faults=$(awk '{ for (i = 1; i <= NF; i++) if ($i == "faults") sum += $(i - 1) } END { print sum + 0 }' "$out/games")
echo "soak: $played games played ($finished finished every level), $faults faults injected, $failedShards shards failed"
awk -F'[(,)]' '{ for (i = 2; i < NF; i++) { n = split($i, w, " "); k = ""; for (j = 1; j < n; j++) k = k (k ? " " : "") w[j]; sum[k] += w[n] } }
  END { for (k in sum) printf "  %-20s %d\n", k, sum[k] }' \
  < <(sed 's/.* faults //' "$out/games") | sort
# What the ads met and what the game did: loads filled and unfilled, the
# interstitials, the ad covers with no ad behind them, the rewarded ads.
cat "$out"/*.log | grep '^soak ads game ' | sed 's/^soak ads game [0-9]*: //' |
  awk -F', ' '{ for (i = 1; i <= NF; i++) { n = split($i, w, " "); k = ""; for (j = 2; j <= n; j++) k = k (k ? " " : "") w[j]; sum[k] += w[1] } }
  END { printf "soak ads:"; for (k in sum) printf " %d %s;", sum[k], k; printf "\n" }'
echo "soak: $passed passed, $((games - passed)) failed"
[ "$passed" -eq "$games" ] && [ "$failedShards" -eq 0 ]
