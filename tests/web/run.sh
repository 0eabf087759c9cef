#!/usr/bin/env bash
# Serves build/web on a free port of 127.0.0.1 and plays it in headless Chromium
# (tests/web/page-test.mjs). Screenshots and the saved games go to build/web-test/out.
# With a script's name, runs that one instead, given the page's address and the rest:
#   tests/web/run.sh startup-time.mjs 10
#   tests/web/run.sh screenshots.mjs OUT_DIR STORED_COPY_FILE
#   tests/web/run.sh screen-test.mjs OUT_DIR
#   tests/web/run.sh load-failure-test.mjs
#   tests/web/run.sh offline-test.mjs   (serves copies of build/web itself)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
web=${DINO_WEB:-$root/build/web}
work=$root/build/web-test
script=${1:-page-test.mjs}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || [ "$script" != page-test.mjs ] || set -- "$work/out"
[ -f "$web/index.html" ] || { echo "web test: $web has no page; run 'make web'"; exit 1; }

mkdir -p "$work"
cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$root"/tests/web/*.mjs "$work/"
if [ ! -d "$work/node_modules/playwright-core" ]; then
  (cd "$work" && npm ci --no-audit --no-fund --silent)
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$web" "$port" >"$work/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done
DINO_ROOT=$root node "$work/$script" "http://127.0.0.1:$port/index.html" "$@"
