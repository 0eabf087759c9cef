#!/usr/bin/env bash
# Hard kills of the running game: the release build, played by the bot in real time in
# windows under a virtual display, is killed with SIGKILL at random moments and started
# again on the same data folder. After each kill the store is read as the next start
# reads it and compared with what the game had (its money, frame by frame, from
# --trace): the seconds of income lost, whether anything saved went missing, and, on
# the rounds whose leave time was moved back an hour first, whether the offline payment
# could be paid twice. A measurement, not part of `make test`.
#
#   scripts/kill-test.sh                        200 kills, 5 games at once
#   scripts/kill-test.sh --kills 40 --parallel 2 --seed 3
set -euo pipefail
cd "$(dirname "$0")/.."

kills=200
parallel=5
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --kills) kills="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    *) echo "kill-test: unknown option $1 (--kills N, --parallel P, --seed N)"; exit 2 ;;
  esac
done
for n in "$kills" "$parallel" "$seed"; do
  [[ $n =~ ^[0-9]+$ ]] || { echo "kill-test: the options take whole numbers"; exit 2; }
done

./scripts/install-deps.sh
out=build/kill-test
rm -rf "$out"
mkdir -p "$out"
work=$out
source scripts/lib/release-game.sh
release_game kill-test-game

export SDL_AUDIODRIVER=dummy
# A game in its middle (past the tutorial, runners on the track) for every player.
"$game" --headless --autoplay --hours 0.3 --seed "$seed" --data-dir "$out/seed" \
  >"$out/seed.log" 2>&1

xvfb-run -a -s "-screen 0 2400x2400x24" python3 scripts/lib/kill-test.py \
  --game "$game" --seed-folder "$out/seed" --out "$out" --kills "$kills" \
  --parallel "$parallel" --seed "$seed"
