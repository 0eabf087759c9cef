#!/usr/bin/env bash
# The soak: builds the sanitizer preset (AddressSanitizer + UndefinedBehaviorSanitizer)
# and lets the bot play for 24 game-hours, saving, quitting and starting again every
# game-hour, with the invariant checks after every frame and every game-minute.
# Fails on the first sanitizer report, a broken invariant or a saved game that does
# not come back. The JSON report lands in build/asan/soak/report.json.
#
#   scripts/soak.sh                      24 game-hours, a restart every 60 game-minutes
#   scripts/soak.sh --hours 0.5 --restart-every 10 --seed 3
set -euo pipefail
cd "$(dirname "$0")/.."

hours=24
restart=60
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --hours) hours="$2"; shift 2 ;;
    --restart-every) restart="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    *) echo "soak: unknown option $1 (--hours H, --restart-every M, --seed N)"; exit 2 ;;
  esac
done

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)" --target dinolaps

out=build/asan/soak
rm -rf "$out"
mkdir -p "$out"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

start=$(date +%s)
status=0
build/asan/dinolaps --headless --autoplay --hours "$hours" --restart-every "$restart" --seed "$seed" \
  --data-dir "$out/data" --report "$out/report.json" 2> "$out/game.log" | tee "$out/progress.txt" || status=$?
end=$(date +%s)

if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/game.log"; then
  echo "soak: sanitizer report (see $out/game.log):"
  grep -m 5 -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/game.log"
  status=1
fi
echo "soak: ${hours} game-hours in $((end - start)) s, exit status ${status}; report in $out/report.json"
exit "$status"
