#!/usr/bin/env bash
# Builds GMP (with its C++ interface) for WebAssembly from Debian's source package of
# the GMP this machine has, into DEST (default build/web-deps/gmp). Does nothing when
# DEST already holds it. Needs a deb-src entry for the machine's archive:
# scripts/install-deps.sh --web adds one.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
dest=${1:-$root/build/web-deps/gmp}
if [ -f "$dest/lib/libgmpxx.a" ] && [ -f "$dest/include/gmpxx.h" ] &&
  grep -Eq '^#define GMP_LIMB_BITS +64$' "$dest/include/gmp.h"; then
  exit 0
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}

work=$(mktemp -d "${TMPDIR:-/tmp}/dino-gmp.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "build-gmp: fetching Debian's gmp source"
apt-get source --download-only -qq gmp >/dev/null
dpkg-source --no-check -x gmp_*.dsc src >/dev/null
cd src
# Debian's source leaves out the manual; the build must not look for its folder. Only
# the library is built: the tests, demos and tuning programs are for a native machine.
sed -i 's| doc/Makefile||' configure
sed -i 's|^SUBDIRS = .*|SUBDIRS = mpn mpz mpq mpf printf scanf rand cxx|' Makefile.in
# --host=none: portable C only, no assembly for a machine that is not there. Limbs of
# 64 bits (long long), as on the desktop: WebAssembly computes in 64 bits natively,
# and the game's money reads a limb as 64 bits.
echo "build-gmp: configuring for WebAssembly"
limb=longlong limb_standard=longlong emconfigure ./configure --host=none --build="$(./config.guess)" --disable-assembly \
  --enable-cxx --disable-shared --enable-static --prefix="$dest" \
  CFLAGS="-O2" CXXFLAGS="-O2 -std=c++20" >configure.log 2>&1 ||
  { tail -30 configure.log; exit 1; }
echo "build-gmp: building"
emmake make -j "$(nproc)" >make.log 2>&1 || { tail -30 make.log; exit 1; }
emmake make install >>make.log 2>&1 || { tail -30 make.log; exit 1; }
grep -Eq '^#define GMP_LIMB_BITS +64$' "$dest/include/gmp.h" ||
  { echo "build-gmp: the limbs are not 64 bits"; exit 1; }
echo "build-gmp: installed in $dest"
