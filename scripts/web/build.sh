#!/usr/bin/env bash
# Builds the browser version into build/web: GMP for WebAssembly (once), the game
# compiled by emscripten, the pictures rasterised by the desktop build at the page's
# canvas heights, the fonts subset to the game's texts, and the page itself.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
out=build/web
jobs=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}

bash scripts/web/build-gmp.sh

# The desktop build makes the pictures (its own SVG rasteriser).
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target dino_rasters

cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

mkdir -p "$out"
bash scripts/web/pack-assets.sh "$out" build/release/dino_rasters
cp web/index.html web/boot.js "$out/"
cp build/web-build/dinolaps.js build/web-build/dinolaps.wasm "$out/"
echo "web: $out ($(du -sh --exclude=stage "$out" | cut -f1) to download at most)"
