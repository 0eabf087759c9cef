#!/usr/bin/env bash
# Start to interactive in a real window under a virtual display: the optimised game is
# started N times, each on a new game in a fresh data folder, and quits at its first
# playable frame (--exit-when-interactive), printing the seconds since its process
# started. Prints each run, then the median and the range. Builds the game alone,
# optimised, in build/startup-time (BUILD_JOBS compilers at once, default all cores).
#
#   scripts/startup-time.sh                       10 runs in a 540x960 window
#   scripts/startup-time.sh --runs 20 --window 1080x2340
#   scripts/startup-time.sh --headless            the same without a window
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10
window=540x960
headless=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --window) window="$2"; shift 2 ;;
    --headless) headless="--headless"; shift ;;
    *) echo "startup-time: unknown option $1 (--runs N, --window WxH, --headless)"; exit 2 ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "startup-time: --runs takes a whole number"; exit 2; }
[[ $window =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "startup-time: --window takes WxH"; exit 2; }

./scripts/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source scripts/lib/release-game.sh
release_game startup-time

export SDL_AUDIODRIVER=dummy
times=()
for run in $(seq "$runs"); do
  folder="$work/data-$run"
  command=("$game" $headless --window "$window" --data-dir "$folder" --exit-when-interactive)
  # A start-up that never becomes playable (the error screen) must not hang the script.
  if [ -n "$headless" ]; then
    timeout 60 "${command[@]}" >"$work/run.log" 2>&1 || true
  else
    timeout 60 xvfb-run -a -s "-screen 0 2200x2400x24" "${command[@]}" >"$work/run.log" 2>&1 || true
  fi
  seconds=$(sed -n 's/^interactive after \([0-9.]*\) s$/\1/p' "$work/run.log")
  if [ -z "$seconds" ]; then
    echo "startup-time: run $run did not become interactive; its log:"
    tail -n 40 "$work/run.log"
    exit 1
  fi
  printf 'run %2d  %s s\n' "$run" "$seconds"
  times+=("$seconds")
done
printf '%s\n' "${times[@]}" | sort -n | awk -v mode="${headless:-window}" -v w="$window" '
  { t[NR] = $1 }
  END {
    median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "start to interactive (%s %s, %d runs): median %.3f s, range %.3f-%.3f s\n",
           mode, w, NR, median, t[1], t[NR]
  }'
