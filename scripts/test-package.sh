#!/usr/bin/env bash
# Builds the Debian package of a build tree, unpacks it into a scratch root, checks its
# menu entry, metainfo, icons and manual page, and starts the unpacked game headless from
# another folder: it must read its data from the unpacked share/dinolaps (read-only, and
# again through a symbolic link) and draw the same picture as the build tree's binary.
#
#   scripts/test-package.sh build/asan
set -euo pipefail
build="$(cd "${1:?usage: test-package.sh BUILD_DIR}" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
fail() { echo "test-package: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/out/dinolaps_*_amd64.deb) || fail "no dinolaps_<version>_amd64.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for want in libsdl2-2.0-0 libsdl2-ttf libsdl2-image libgmp fonts-noto-cjk fonts-comfortaa; do
  [[ "$depends" == *"$want"* ]] || fail "Depends lacks $want: $depends"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
desktop-file-validate "$usr/share/applications/org.dinolaps.DinoLaps.desktop"
appstreamcli validate --no-net --explain "$usr/share/metainfo/org.dinolaps.DinoLaps.metainfo.xml" >/dev/null ||
  fail "the metainfo does not validate"
for icon in scalable/apps/dinolaps.svg 48x48/apps/dinolaps.png 256x256/apps/dinolaps.png; do
  [ -s "$usr/share/icons/hicolor/$icon" ] || fail "missing icon $icon"
done
[[ "$(file -b "$usr/share/icons/hicolor/48x48/apps/dinolaps.png")" == *"48 x 48"* ]] || fail "the 48 px icon is not 48 px"
zgrep -q "read the game's data from DIR" "$usr/share/man/man6/dinolaps.6.gz" || fail "the manual page does not come from --help"
exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/org.dinolaps.DinoLaps.desktop")
[ -x "$usr/bin/$exec_line" ] || fail "the menu entry starts $exec_line, which the package lacks"
"$usr/bin/dinolaps" --version | grep -qx "dinolaps $(cat "$usr/share/dinolaps/VERSION")" || fail "--version"

# Installed data is read-only for the player.
chmod -R a-w "$usr/share/dinolaps"
mkdir -p "$scratch/elsewhere"
run() {  # name, then extra options
  local name=$1
  shift
  (cd "$scratch/elsewhere" && "$@" --headless --frames 60 --seed 1 --lang EN --data-dir "$scratch/data-$name" \
    --screenshot "$scratch/$name.png" 2>"$scratch/$name.log") || { cat "$scratch/$name.log"; fail "$name: exit $?"; }
  ! grep -q "error screen" "$scratch/$name.log" || { cat "$scratch/$name.log"; fail "$name: the error screen"; }
  [ -s "$scratch/$name.png" ] || fail "$name: no screenshot"
}
run installed "$usr/bin/dinolaps"
grep -q "Game data from $usr/share/dinolaps\$" "$scratch/installed.log" ||
  { grep "Game data" "$scratch/installed.log"; fail "the installed game did not read its installed data"; }
ln -s "$usr/share/dinolaps" "$scratch/linked-data"
run linked "$usr/bin/dinolaps" --assets "$scratch/linked-data"
run source "$build/dinolaps" --assets "$source_dir/assets"
# A damaged install is refused, not half-loaded.
cp -r "$usr/share/dinolaps" "$scratch/damaged"
chmod -R u+w "$scratch/damaged"
rm "$scratch/damaged/sprites/board/Place.svg"
(cd "$scratch/elsewhere" && "$usr/bin/dinolaps" --headless --frames 10 --assets "$scratch/damaged" \
  --data-dir "$scratch/data-damaged" 2>"$scratch/damaged.log") || fail "damaged: exit $?"
{ grep -q "error screen" "$scratch/damaged.log" && grep -q "sprites/board/Place.svg" "$scratch/damaged.log"; } || { cat "$scratch/damaged.log"; fail "a damaged install was not refused"; }
cmp -s "$scratch/installed.png" "$scratch/source.png" || fail "the installed game draws another picture than the build's"
cmp -s "$scratch/linked.png" "$scratch/source.png" || fail "the game through a linked data folder draws another picture"
echo "test-package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) installs and plays"
