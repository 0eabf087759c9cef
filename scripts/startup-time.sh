#!/usr/bin/env bash
# Start to interactive in a real window under a virtual display: the optimised game is
# started N times and quits at its first playable frame (--exit-when-interactive). Each
# run is a new game in a fresh data folder, or with --late a copy of a game the bot played
# for 4 game-hours (left just now, so no offline popup). Prints each run's seconds since
# its process started and the processor time of all its threads, then the medians and
# ranges. The first run is a warm-up, not counted: it fills the picture cache, which the
# runs share ($XDG_CACHE_HOME, a fresh folder unless --cache DIR names one). Builds the
# game alone, optimised, in build/startup-time (BUILD_JOBS compilers at once, default all
# cores), unless --game names a program: then nothing is built.
#
#   scripts/startup-time.sh                       10 runs in a 540x960 window
#   scripts/startup-time.sh --runs 20 --window 1080x2340 --late
#   scripts/startup-time.sh --game build/release/dinolaps --headless
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10
window=540x960
headless=""
given=""
late=""
cache=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --window) window="$2"; shift 2 ;;
    --headless) headless="--headless"; shift ;;
    --late) late=1; shift ;;
    --game) given="$2"; shift 2 ;;
    --cache) cache="$2"; shift 2 ;;
    *) echo "startup-time: unknown option $1 (--runs N, --window WxH, --headless, --late," \
            "--game PROGRAM, --cache DIR)"; exit 2 ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "startup-time: --runs takes a whole number"; exit 2; }
[[ $window =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "startup-time: --window takes WxH"; exit 2; }

[ -n "$given" ] || ./scripts/install-deps.sh
work=$(mktemp -d)
display=""
cleanup() {
  [ -z "$display" ] || kill "$display" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source scripts/lib/release-game.sh
source scripts/lib/played-game.sh
release_game startup-time "$given"
export XDG_CACHE_HOME=${cache:-$work/cache}

export SDL_AUDIODRIVER=dummy
if [ -n "$late" ]; then played_game "$work/late" 4; fi
if [ -z "$headless" ]; then
  # One virtual display for every run: its own start is not the game's.
  w=${window%x*} h=${window#*x}
  Xvfb -displayfd 3 -screen 0 "$((w > 2200 ? w + 100 : 2200))x$((h > 2400 ? h + 100 : 2400))x24" \
    3>"$work/display" >/dev/null 2>&1 &
  display=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "startup-time: the virtual display did not start"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
fi

results=()
for run in $(seq 0 "$runs"); do
  folder="$work/data-$run"
  [ -z "$late" ] || cp -a "$work/late" "$folder"
  command=("$game" $headless --window "$window" --data-dir "$folder" --exit-when-interactive)
  # A start-up that never becomes playable (the error screen) must not hang the script.
  timeout 60 /usr/bin/time -f "%U %S" -o "$work/cpu" "${command[@]}" >"$work/run.log" 2>&1 || true
  seconds=$(sed -n 's/^interactive after \([0-9.]*\) s$/\1/p' "$work/run.log")
  if [ -z "$seconds" ]; then
    echo "startup-time: run $run did not become interactive; its log:"
    tail -n 40 "$work/run.log"
    exit 1
  fi
  cpu=$(awk '{ printf "%.3f", $1 + $2 }' "$work/cpu")
  rm -rf "$folder"
  if [ "$run" = 0 ]; then
    printf 'warm-up %s s, %s s of processor time\n' "$seconds" "$cpu"
    continue
  fi
  printf 'run %2d  %s s, %s s of processor time\n' "$run" "$seconds" "$cpu"
  results+=("$seconds $cpu")
done
printf '%s\n' "${results[@]}" | awk -v mode="${headless:-window}" -v w="$window" \
  -v game="${late:+late game}" '
  function median(v, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    lo = v[1]; hi = v[n]
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { wall[NR] = $1; cpu[NR] = $2 }
  END {
    m = median(wall, NR); wl = lo; wh = hi
    c = median(cpu, NR)
    printf "start to interactive (%s %s, %s, %d runs): median %.3f s (%.3f-%.3f), processor %.3f s (%.3f-%.3f)\n",
           mode, w, game == "" ? "new game" : game, NR, m, wl, wh, c, lo, hi
  }'
