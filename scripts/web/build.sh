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

# GMP (from the cache, or minutes of mostly serial configure on a fresh machine) beside
# the desktop build that makes the pictures (its own SVG rasteriser): the package's build
# tree, which `make test` builds anyway.
bash scripts/web/build-gmp.sh &
gmp=$!
cmake --preset package >/dev/null
cmake --build --preset package -j "$jobs" --target dino_rasters
wait "$gmp" || { echo "web: GMP for WebAssembly failed" >&2; exit 1; }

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
cp web/boot.js web/loader.js web/store.js web/tabs.js web/screen.js web/manifest.webmanifest "$out/"
cp dist/dinolaps.svg "$out/icon.svg"
cp build/web-build/dinolaps.js build/web-build/dinolaps.wasm "$out/"
# Home-screen icons from the game's own icon; the maskable one keeps the art inside the
# circle that every launcher's mask leaves, on the icon's own border colour.
rsvg-convert -w 192 -h 192 -o "$out/icon-192.png" dist/dinolaps.svg
rsvg-convert -w 512 -h 512 -o "$out/icon-512.png" dist/dinolaps.svg
python3 - dist/dinolaps.svg >build/web-pack/icon-maskable.svg <<'PY'
import re, sys
art = open(sys.argv[1], encoding='utf-8').read()
art = re.sub(r'<svg\b[^>]*?\swidth="[^"]*"\s+height="[^"]*"', '<svg x="51.2" y="51.2" width="409.6" height="409.6"', art, 1)
print('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
      '<rect width="512" height="512" fill="#2f6a22"/>' + art + '</svg>')
PY
rsvg-convert -w 512 -h 512 -o "$out/icon-maskable-512.png" build/web-pack/icon-maskable.svg
# What compresses is kept gzipped too (the pictures are PNGs already).
for f in "$out"/dinolaps.wasm "$out"/dinolaps.js "$out"/assets.data "$out"/*.data.js; do
  gzip -9nkf "$f"
done
# The build's version on the page and its files' hashes in the service worker.
python3 scripts/web/stamp-page.py "$out" --heights "$heights" \
  --texts assets/tables/LocalizationTable.json --worker web/sw.js
echo "web: $out, $(du -sh "$out" | cut -f1) in all (a page loads one bucket of pictures)"
