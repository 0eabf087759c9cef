#!/usr/bin/env bash
# Makes what the browser build loads, from the game's assets:
#   OUT_DIR/stage/assets/          the assets, fonts replaced by their browser subsets and
#                                  the background music as MP3 (every phone browser
#                                  decodes it; the WAVs are four times the page's weight)
#   OUT_DIR/stage/rasters/<H>/     every SVG rasterised for a screen of height H
#   OUT_DIR/stage/small/<H>/       the same pictures in 256 colours or fewer (pngquant): the
#                                  game's flat art looks the same at 35-45 % of the bytes
#   OUT_DIR/assets.data(.js)       package mounted at /assets
#   OUT_DIR/rasters-<H>.data(.js)  one package per height, mounted at /rasters/<H>
# Each .data.js is a plain <script> to load before the game's own loader.
# Heights: DINO_WEB_HEIGHTS (default "960 1440 1920"). A second run with nothing
# changed rewrites nothing.
# usage: pack-assets.sh OUT_DIR RASTER_TOOL
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 OUT_DIR RASTER_TOOL" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
tool=$2
heights=${DINO_WEB_HEIGHTS:-960 1440 1920}
packager=${FILE_PACKAGER:-/usr/share/emscripten/tools/file_packager.py}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}

[ -x "$tool" ] || { echo "pack-assets: $tool is not the dino_rasters program" >&2; exit 2; }
[ -f "$packager" ] || { echo "pack-assets: no file packager at $packager" >&2; exit 2; }
for h in $heights; do
  case $h in '' | *[!0-9]*) echo "pack-assets: height '$h' is not a number" >&2; exit 2 ;; esac
done

# Makes DST hold what SRC holds, copying only files that differ (a copy is newer than the
# packages, an unchanged file is not) and removing what SRC no longer has. The folders
# named after them (paths like music/bgm) are left alone in DST.
mirror() {
  local src=$1 dst=$2
  shift 2
  local prune=()
  for skip in "$@"; do prune+=(-path "./$skip" -prune -o); done
  mkdir -p "$dst"
  (cd "$src" && find . "${prune[@]}" -type d -print) | while IFS= read -r d; do
    mkdir -p "$dst/$d"
  done
  (cd "$src" && find . "${prune[@]}" -type f -print) | while IFS= read -r f; do
    cmp -s "$src/$f" "$dst/$f" || cp "$src/$f" "$dst/$f"
  done
  (cd "$dst" && find . -mindepth 1 "${prune[@]}" -print) | while IFS= read -r f; do
    [ -e "$src/$f" ] || rm -rf "${dst:?}/$f"
  done
}

# The background music as MP3: encoded into OUT_DIR/work when its WAV is newer, copied
# into the stage only when the encoding changed.
encode_music() {
  local src=$root/assets/music/bgm dst=$stage/assets/music/bgm work=$out/work/bgm
  mkdir -p "$dst" "$work"
  for wav in "$src"/*.wav; do
    [ -e "$wav" ] || continue
    local name mp3
    name=$(basename "$wav" .wav)
    mp3=$work/$name.mp3
    if [ ! -f "$mp3" ] || [ "$wav" -nt "$mp3" ]; then
      lame --quiet -V5 "$wav" "$mp3.part" && mv "$mp3.part" "$mp3"
    fi
    cmp -s "$mp3" "$dst/$name.mp3" || cp "$mp3" "$dst/$name.mp3"
  done
  for mp3 in "$dst"/*; do
    [ -e "$mp3" ] || continue
    [ -f "$src/$(basename "$mp3" .mp3).wav" ] || rm -f "$mp3"
  done
}

stage=$out/stage
echo "pack-assets: staging the assets"
mirror "$root/assets" "$stage/assets" fonts music/bgm
encode_music
/usr/bin/python3 "$root/scripts/web/subset-fonts.py" --assets "$root/assets" \
  --sources "$root/src" --out "$out/work"
mirror "$out/work/fonts" "$stage/assets/fonts"

height_args=()
for h in $heights; do height_args+=(--height "$h"); done
echo "pack-assets: rasterising for heights $heights"
"$tool" --assets "$stage/assets" --out "$stage/rasters" "${height_args[@]}"

# The pictures of one height in fewer colours, each PNG kept as it was where that does
# not look the same or is not smaller. The results are kept outside the tree (the
# names are content hashes), so that a fresh tree does not redo them.
quant_version=$(pngquant --version 2>/dev/null || echo none)
quant_options='--speed 5 --quality 65-95 --skip-if-larger --strip'
quant_cache=${DINO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dinolaps}/png-$(printf '%s %s' "$quant_version" "$quant_options" | sha256sum | cut -c1-16)
shrink() {
  local src=$stage/rasters/$1 dst=$stage/small/$1
  mkdir -p "$dst" "$quant_cache"
  (cd "$src" && find . -name '*.png' -printf '%f\n') | while IFS= read -r f; do
    [ -f "$quant_cache/$f" ] || printf '%s\n' "$f"
  done | xargs -r -P "${JOBS:-$(nproc)}" -n 8 sh -c '
    src=$1 cache=$2 options=$3; shift 3
    for f; do
      pngquant $options --output "$cache/$f.part" -- "$src/$f" || cp "$src/$f" "$cache/$f.part"
      mv "$cache/$f.part" "$cache/$f"
    done' _ "$src" "$quant_cache" "$quant_options"
  (cd "$src" && find . -name '*.png' -printf '%f\n') | while IFS= read -r f; do
    cmp -s "$quant_cache/$f" "$dst/$f" || cp "$quant_cache/$f" "$dst/$f"
  done
  (cd "$dst" && find . -name '*.png' -printf '%f\n') | while IFS= read -r f; do
    [ -f "$src/$f" ] || rm -f "$dst/$f"
  done
}
echo "pack-assets: fewer colours for heights $heights"
for h in $heights; do shrink "$h"; done

# Packs SRC at MOUNT into NAME.data and NAME.data.js when anything in SRC is newer.
pack() {
  local name=$1 src=$2 mount=$3
  local data=$out/$name.data js=$out/$name.data.js
  if [ -f "$data" ] && [ -f "$js" ] && [ -z "$(find "$src" -newer "$data" -print -quit)" ]; then
    echo "pack-assets: $name.data is up to date"
    return
  fi
  # The packager names the data file in the script as given: run it where both go.
  # Its reminder about -sFORCE_FILESYSTEM is for the game's link, not news here.
  if ! (cd "$out" && /usr/bin/python3 "$packager" "$name.data" --preload "$src@$mount" \
    --js-output="$name.data.js" --no-node >"$out/work/$name.log" 2>&1); then
    cat "$out/work/$name.log" >&2
    echo "pack-assets: the file packager failed on $name" >&2
    exit 1
  fi
  echo "pack-assets: packed $name.data"
}

pack assets "$stage/assets" /assets
for h in $heights; do pack "rasters-$h" "$stage/small/$h" "/rasters/$h"; done
# Buckets no longer asked for leave the output.
for data in "$out"/rasters-*.data; do
  [ -e "$data" ] || continue
  h=${data##*/rasters-}
  h=${h%.data}
  case " $heights " in *" $h "*) ;; *) rm -rf "$data" "$data.js" "$stage/rasters/$h" "$stage/small/$h" ;; esac
done

echo "pack-assets: sizes (bytes, gzip -9 bytes)"
for f in "$out"/assets.data "$out"/rasters-*.data "$stage"/assets/fonts/*.[ot]tf; do
  printf '  %-40s %10d %10d\n' "${f#"$out"/}" "$(stat -c %s "$f")" "$(gzip -9 -c "$f" | wc -c)"
done
