#!/usr/bin/env bash
# The CPU share of the game in a real window under a virtual display, nothing touched:
# a new game, then a game in its middle (30 game-minutes the bot played headless, runners
# on the track, left just now so that no offline popup opens). Each is measured over the
# given seconds after a few seconds of start-up, from the process's own user and system
# time, with the frames it drew a second. Builds the game alone, optimised, in
# build/idle-cpu, unless --game names a program: then nothing is built.
#
#   scripts/idle-cpu.sh                         60 s each, a 540x960 window
#   scripts/idle-cpu.sh --seconds 20 --window 1080x2340
#   scripts/idle-cpu.sh --renderer accelerated    OpenGL, even rasterised on the processor
#   scripts/idle-cpu.sh --game build/release/dinolaps
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
window=540x960
renderer=auto
settle=5
given=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --window) window="$2"; shift 2 ;;
    --renderer) renderer="$2"; shift 2 ;;
    --game) given="$2"; shift 2 ;;
    *) echo "idle-cpu: unknown option $1 (--seconds N, --window WxH, --renderer R," \
            "--game PROGRAM)"; exit 2 ;;
  esac
done
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "idle-cpu: --seconds takes a whole number"; exit 2; }
[[ $window =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "idle-cpu: --window takes WxH"; exit 2; }
[[ $renderer =~ ^(auto|software|accelerated)$ ]] ||
  { echo "idle-cpu: --renderer takes auto, software or accelerated"; exit 2; }

[ -n "$given" ] || ./scripts/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source scripts/lib/release-game.sh
source scripts/lib/played-game.sh
release_game idle-cpu "$given"
# The virtual screen holds the window whatever its size.
w=${window%x*} h=${window#*x}
screen="$((w > 2200 ? w + 100 : 2200))x$((h > 2400 ? h + 100 : 2400))"

export SDL_AUDIODRIVER=dummy
# Pictures rasterised once for both runs, in a cache of this run's own.
export XDG_CACHE_HOME=$work/cache
played_game "$work/mid" 0.5

ticks_per_second=$(getconf CLK_TCK)
# User plus system time of a process, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The times the main thread went to sleep: one or two a frame, and each wake-up besides.
sleeps() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status"; }

measure() {
  local name=$1 folder=$2
  mkdir -p "$folder"
  xvfb-run -a -s "-screen 0 ${screen}x24" "$game" --window "$window" --renderer "$renderer" \
    --data-dir "$folder" \
    >"$work/$name.log" 2>&1 &
  local runner=$! pid=""
  for _ in $(seq 50); do
    # The game of this run alone: its data folder is its own.
    pid=$(pgrep -n -f "^$game .*--data-dir $folder" || true)
    [ -n "$pid" ] && break
    sleep 0.1
  done
  if [ -z "$pid" ]; then
    echo "idle-cpu: the game did not start ($name); its log:"
    cat "$work/$name.log"
    exit 1
  fi
  sleep "$settle"
  local before after slept woke
  before=$(ticks "$pid") slept=$(sleeps "$pid")
  sleep "$seconds"
  after=$(ticks "$pid") woke=$(sleeps "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" -v n="$name" \
    -v w="$window" -v r="$renderer" -v z=$((woke - slept)) \
    'BEGIN { printf "%-9s %s %-11s %5.2f %% of a core over %d s, %5.1f wake-ups a second\n",
                    n, w, r, 100 * t / hz / s, s, z / s }'
}

measure new-game "$work/new"
measure mid-game "$work/mid"
