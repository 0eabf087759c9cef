#!/usr/bin/env bash
# Serves build/web on 127.0.0.1 (PORT, default 8080) for a browser on this machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
port=${PORT:-8080}
[ -f "$root/build/web/index.html" ] || { echo "serve-web: run 'make web' first"; exit 1; }
echo "serve-web: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$root/build/web" "$port"
