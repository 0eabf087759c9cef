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

# The desktop build makes the pictures (its own SVG rasteriser): the package's build tree,
# which `make test` builds anyway.
cmake --preset package >/dev/null
cmake --build --preset package -j "$jobs" --target dino_rasters

cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

# The packages are made beside the page, which gets only what a browser loads.
bash scripts/web/pack-assets.sh build/web-pack build/package/dino_rasters
rm -rf "$out"
mkdir -p "$out"
cp build/web-pack/*.data build/web-pack/*.data.js "$out/"
# The page asks for the picture packages of the heights that were packed.
heights=${DINO_WEB_HEIGHTS:-960 1440 1920}
sed "s|<html lang=\"en\">|<html lang=\"en\" data-heights=\"${heights// /,}\">|" web/index.html >"$out/index.html"
cp web/boot.js web/screen.js web/store.js web/tabs.js "$out/"
python3 scripts/web/page-texts.py assets/tables/LocalizationTable.json "$out/page-texts.js"
cp dist/dinolaps.svg "$out/icon.svg"
cp build/web-build/dinolaps.js build/web-build/dinolaps.wasm "$out/"
echo "web: $out, $(du -sh "$out" | cut -f1) in all (a page loads one bucket of pictures)"
