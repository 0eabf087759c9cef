#!/usr/bin/env bash
# Makes the Debian packages of a build tree (`make package`'s) and holds them to what
# Debian asks of its games: lintian finds no error and no warning that docs/packaging.md
# does not explain, the binary in /usr/games is hardened, the game depends on its data
# package by exact version, one description is used everywhere, and a package made from a
# tree with local changes says "+dirty" in its version. Then it unpacks both packages into
# a scratch root and starts the unpacked game headless from another folder: it must read
# its data from the unpacked share/dinolaps (read-only, and again through a symbolic link)
# and draw the same picture as the build tree's binary.
#
#   scripts/test-package.sh build/package
set -euo pipefail
build="$(cd "${1:?usage: test-package.sh BUILD_DIR}" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
fail() { echo "test-package: $*" >&2; exit 1; }

make_packages() {  # output folder, then extra cpack options
  local out=$1
  shift
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" "$@" >"$out.log" 2>&1 ||
    { cat "$out.log"; fail "cpack failed"; }
}
field() { dpkg-deb -f "$1" "$2"; }
changelog() {  # package, then dpkg-parsechangelog options
  local deb=$1
  shift
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/dinolaps/changelog.gz | gunzip | dpkg-parsechangelog -l - "$@"
}

make_packages "$scratch/out"
game_deb=$(ls "$scratch"/out/dinolaps_*_amd64.deb) || fail "no dinolaps_<version>_amd64.deb"
data_deb=$(ls "$scratch"/out/dinolaps-data_*_all.deb) || fail "no dinolaps-data_<version>_all.deb"
# lintian takes a while: it runs while the game plays.
lintian "$game_deb" "$data_deb" >"$scratch/lintian.log" 2>"$scratch/lintian.err" &
lintian_pid=$!

release=$(cat "$build/dist/VERSION")
version=$(field "$game_deb" Version)
want=$release
if [ -e "$source_dir/.git" ] && [ -n "$(git --no-optional-locks -C "$source_dir" status --porcelain)" ]; then
  want="$release+dirty"
fi
[ "$version" = "$want" ] || fail "version $version, for a tree that makes it $want"
[ "$(field "$data_deb" Version)" = "$version" ] || fail "the data package has another version"
[ "$(field "$data_deb" Architecture)" = all ] || fail "the data package is not Architecture: all"
[ "$(changelog "$game_deb" -S Version)" = "$version" ] || fail "the changelog's top entry is not $version"
depends=$(field "$game_deb" Depends)
for want in "dinolaps-data (= $version)" libsdl2-2.0-0 libsdl2-ttf libsdl2-image libgmp fonts-noto-cjk fonts-comfortaa; do
  [[ "$depends" == *"$want"* ]] || fail "Depends lacks $want: $depends"
done

# A tree with local changes, or a new file, makes a "+dirty" package whose changelog is
# UNRELEASED; the same tree committed makes the plain version. Its changelog has an entry
# for each version of the tree's history.
tree="$scratch/tree"
git init -q "$tree"
commit() { git -C "$tree" add -A && git -C "$tree" -c user.name=Dev -c user.email=dev@dinolaps.org commit -qm "$1"; }
echo "project(dinolaps VERSION 0.0.1 LANGUAGES CXX)" >"$tree/CMakeLists.txt"
commit "The first version"
echo "project(dinolaps VERSION $release LANGUAGES CXX)" >"$tree/CMakeLists.txt"
commit "The next version"
for case in clean:"$release":unstable modified:"$release+dirty":UNRELEASED new-file:"$release+dirty":UNRELEASED; do
  IFS=: read -r name want_version want_distribution <<<"$case"
  case $name in
    modified) echo "# changed" >>"$tree/CMakeLists.txt" ;;
    new-file) git -C "$tree" checkout -q CMakeLists.txt && echo new >"$tree/new" ;;
  esac
  make_packages "$scratch/$name" -D DINO_PACKAGE_TREE="$tree"
  deb=$(ls "$scratch/$name"/dinolaps_*_amd64.deb)
  got="$(field "$deb" Version) $(changelog "$deb" -S Distribution)"
  [ "$got" = "$want_version $want_distribution" ] || fail "a $name tree: $got, not $want_version $want_distribution"
done
entries=$(changelog "$scratch"/clean/dinolaps_*_amd64.deb --all --format rfc822 | sed -n 's/^Version: //p' | tr '\n' ' ')
[ "$entries" = "$release 0.0.1 " ] || fail "the changelog's entries are $entries, not $release 0.0.1"

root="$scratch/root"
for deb in "$game_deb" "$data_deb"; do dpkg-deb -x "$deb" "$root"; done
usr="$root/usr"
game="$root/usr/games/dinolaps"
desktop="$usr/share/applications/org.dinolaps.DinoLaps.desktop"
metainfo="$usr/share/metainfo/org.dinolaps.DinoLaps.metainfo.xml"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --explain "$metainfo" >/dev/null || fail "the metainfo does not validate"
for icon in scalable/apps/dinolaps.svg 48x48/apps/dinolaps.png 256x256/apps/dinolaps.png; do
  [ -s "$usr/share/icons/hicolor/$icon" ] || fail "missing icon $icon"
done
[[ "$(file -b "$usr/share/icons/hicolor/48x48/apps/dinolaps.png")" == *"48 x 48"* ]] || fail "the 48 px icon is not 48 px"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = /usr/games/dinolaps ] && [ -x "$root$exec_line" ] || fail "the menu entry starts $exec_line"
"$game" --version | grep -qx "dinolaps $(cat "$usr/share/dinolaps/VERSION")" || fail "--version"
for package in dinolaps dinolaps-data; do
  head -1 "$usr/share/doc/$package/copyright" |
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "$package's copyright is not in the machine-readable format"
done

# One description: the package's, the menu entry's, the metainfo's and the manual page's.
zcat "$usr/share/man/man6/dinolaps.6.gz" | sed 's/\\-/-/g' >"$scratch/man"
python3 - "$metainfo" "$desktop" "$scratch/man" "$(field "$game_deb" Description)" <<'EOF' || fail "the descriptions differ"
import re, sys, xml.etree.ElementTree as ET
metainfo, desktop, man, control = sys.argv[1:]
root = ET.parse(metainfo).getroot()
summary = root.find("summary").text
words = lambda text: " ".join(text.split())
synopsis, _, extended = control.partition("\n")
comment = re.search(r"^Comment=(.*)$", open(desktop).read(), re.M).group(1)
name = re.search(r"^\.SH NAME\n(.*)$", open(man).read(), re.M).group(1)
paragraphs = [words(p.text) for p in root.find("description")]
deb_paragraphs = [words(p) for p in re.split(r"\n \.\n", "\n" + extended + "\n") if p.strip()]
checks = {"package synopsis": synopsis, "menu entry": comment,
          "manual page": re.sub(r"^dinolaps - (.)", lambda m: m.group(1).upper(), name)}
bad = [f"{where}: {text!r}" for where, text in checks.items() if text != summary]
if deb_paragraphs != paragraphs:
    bad.append(f"package description: {deb_paragraphs}")
for line in bad:
    print(f"test-package: unlike the metainfo's {summary!r} / {paragraphs}: {line}", file=sys.stderr)
sys.exit(1 if bad else 0)
EOF
# The manual page names every option of --help; its OPTIONS are the player's, the rest are
# under DEVELOPER OPTIONS; one NAME line.
for option in $("$game" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" "$scratch/man" || fail "the manual page lacks $option"
done
player=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$scratch/man" | grep -o -- '--[a-z][a-z-]*' | sort -u | tr '\n' ' ')
[ "$player" = "--data-dir --help --lang --renderer --version --window " ] ||
  fail "the manual page's OPTIONS are not the player's: $player"
grep -q '^\.SH DEVELOPER OPTIONS' "$scratch/man" || fail "the manual page has no DEVELOPER OPTIONS"
[ "$(grep -c '^dinolaps - ' "$scratch/man")" = 1 ] || fail "the manual page repeats its NAME line"

# Control-flow protection is asked for where dpkg-buildflags gives it: where it does not
# (bookworm), libc's start files lack it too and no binary can have it (docs/packaging.md).
no_cf=--nocfprotection
[[ "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)" == *-fcf-protection* ]] && no_cf=
hardening-check $no_cf "$game" >"$scratch/hardening.log" || { cat "$scratch/hardening.log"; fail "hardening-check"; }
cat "$scratch/hardening.log"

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
run installed "$game"
grep -q "Game data from $usr/share/dinolaps\$" "$scratch/installed.log" ||
  { grep "Game data" "$scratch/installed.log"; fail "the installed game did not read its installed data"; }
ln -s "$usr/share/dinolaps" "$scratch/linked-data"
run linked "$game" --assets "$scratch/linked-data"
run source "$build/dinolaps" --assets "$source_dir/assets"
# A damaged install is refused, not half-loaded.
cp -r "$usr/share/dinolaps" "$scratch/damaged"
chmod -R u+w "$scratch/damaged"
rm "$scratch/damaged/sprites/board/Place.svg"
(cd "$scratch/elsewhere" && "$game" --headless --frames 10 --assets "$scratch/damaged" \
  --data-dir "$scratch/data-damaged" 2>"$scratch/damaged.log") || fail "damaged: exit $?"
{ grep -q "error screen" "$scratch/damaged.log" && grep -q "sprites/board/Place.svg" "$scratch/damaged.log"; } || { cat "$scratch/damaged.log"; fail "a damaged install was not refused"; }
cmp -s "$scratch/installed.png" "$scratch/source.png" || fail "the installed game draws another picture than the build's"
cmp -s "$scratch/linked.png" "$scratch/source.png" || fail "the game through a linked data folder draws another picture"

# lintian: no error, and every warning explained in the packaging notes.
wait "$lintian_pid" || { cat "$scratch/lintian.log" "$scratch/lintian.err"; fail "lintian found errors"; }
sed 's/^/lintian: /' "$scratch/lintian.log"
for tag in $(sed -n 's/^W: [^ ]* [^:]*: \([^ ]*\).*/\1/p; s/^W: [^ ]*: \([^ ]*\).*/\1/p' "$scratch/lintian.log" | sort -u); do
  grep -q "\`$tag\`" "$source_dir/docs/packaging.md" || fail "lintian warns $tag, which docs/packaging.md does not explain"
done
for deb in "$game_deb" "$data_deb"; do
  echo "test-package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
done
echo "test-package: both packages pass lintian, install and play"
