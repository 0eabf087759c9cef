#!/usr/bin/env bash
# Builds GMP (with its C++ interface) for WebAssembly from Debian's source package of
# the GMP this machine has, into DEST (default build/web-deps/gmp). Does nothing when
# DEST already holds it. The build takes minutes, so it is kept outside the tree in
# $DINO_CACHE (default $XDG_CACHE_HOME/dinolaps, else ~/.cache/dinolaps), under a key of
# the GMP source version, the compiler's version and this script's flags: a fresh tree
# copies it from there. JOBS sets the make jobs (default: all processors). Needs a
# deb-src entry for the machine's archive: scripts/install-deps.sh --web adds one.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
dest=${1:-$root/build/web-deps/gmp}
jobs=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}

complete() {
  [ -f "$1/lib/libgmpxx.a" ] && [ -f "$1/lib/libgmp.a" ] && [ -f "$1/include/gmpxx.h" ] &&
    grep -Eq '^#define GMP_LIMB_BITS +64$' "$1/include/gmp.h"
}
complete "$dest" && exit 0

# Everything that changes the library goes into the key: the source, the compiler and
# the flags below (this file's hash stands for them).
version=$(dpkg-query -W -f '${Version}' libgmp-dev 2>/dev/null || echo unknown)
compiler=$(emcc --version 2>/dev/null | head -1)
script=$(sha256sum "$0" | cut -d' ' -f1)
key=$(printf '%s\n%s\n%s\n' "$version" "$compiler" "$script" | sha256sum | cut -c1-16)
cache_root=${DINO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dinolaps}
cached=$cache_root/gmp-wasm-$key

install_from_cache() {
  rm -rf "$dest" "$dest.part"
  mkdir -p "$(dirname "$dest")"
  cp -a "$cached" "$dest.part"
  mv "$dest.part" "$dest"
  echo "build-gmp: GMP for WebAssembly from the cache ($cached)"
}
if complete "$cached"; then
  install_from_cache
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/dino-gmp.XXXXXX")
build=$cache_root/.gmp-wasm-$key.$$
trap 'rm -rf "$work" "$build"' EXIT
cd "$work"
echo "build-gmp: fetching Debian's gmp source ($version)"
apt-get source --download-only -qq gmp >/dev/null
dpkg-source --no-check -x gmp_*.dsc src >/dev/null
cd src
# Debian's source leaves out the manual; the build must not look for its folder. Only
# the library is built: the tests, demos and tuning programs are for a native machine.
sed -i 's| doc/Makefile||' configure
sed -i 's|^SUBDIRS = .*|SUBDIRS = mpn mpz mpq mpf printf scanf rand cxx|' Makefile.in
# --host=none: portable C only, no assembly for a machine that is not there. Limbs of
# 64 bits (long long), as on the desktop: WebAssembly computes in 64 bits natively,
# and the game's money reads a limb as 64 bits. Installed into a fresh folder of the
# cache, renamed into place only once whole, so a build cut short is never taken.
mkdir -p "$cache_root"
echo "build-gmp: configuring for WebAssembly"
limb=longlong limb_standard=longlong emconfigure ./configure --host=none --build="$(./config.guess)" --disable-assembly \
  --enable-cxx --disable-shared --enable-static --prefix="$build" \
  CFLAGS="-O2" CXXFLAGS="-O2 -std=c++20" >configure.log 2>&1 ||
  { tail -30 configure.log; exit 1; }
echo "build-gmp: building with $jobs jobs"
emmake make -j "$jobs" >make.log 2>&1 || { tail -30 make.log; exit 1; }
emmake make install >>make.log 2>&1 || { tail -30 make.log; exit 1; }
complete "$build" || { echo "build-gmp: the limbs are not 64 bits"; exit 1; }
rm -rf "$cached"
mv "$build" "$cached"
install_from_cache
