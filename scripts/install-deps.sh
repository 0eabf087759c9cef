#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. Safe to run again:
# it only asks apt for what is missing. Not root and no sudo: prints the command.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgmp-dev nlohmann-json3-dev libsqlite3-dev libfmt-dev libspdlog-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-comfortaa
  xvfb xauth clang-format clang-tidy time
  librsvg2-bin dpkg-dev file desktop-file-utils appstream
  # The Debian packages' checks: lintian, and hardening-check from devscripts.
  git python3 lintian devscripts
  # The browser build and its test: the compiler, pictures and fonts, the browser.
  emscripten libstb-dev python3-fonttools lame pngquant chromium
)

# The browser build compiles GMP from Debian's source package: apt needs a deb-src entry
# for the same archive as the binary packages (copied from apt's own entries).
SOURCES=/etc/apt/sources.list.d/dinolaps-src.sources
need_sources() {
  apt-get source --print-uris -qq gmp >/dev/null 2>&1 && return 1
  return 0
}
write_sources() {
  awk 'BEGIN { RS = ""; FS = "\n" }
       /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/Types:[^\n]*deb-src/ {
         out = ""
         for (i = 1; i <= NF; i++)
           out = out (($i ~ /^Types:/) ? "Types: deb-src" : $i) "\n"
         printf "%s\n", out
       }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
}
# One-line entries of the older format, as one-line source entries.
LEGACY_SOURCES=/etc/apt/sources.list.d/dinolaps-src.list
write_legacy_sources() {
  grep -hE '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' || true
}

# The browser test's driver comes from npm; a Node.js that carries its own npm needs
# nothing more.
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

add_sources=0
if need_sources; then add_sources=1; fi

if [ ${#missing[@]} -eq 0 ] && [ $add_sources -eq 0 ]; then
  exit 0
fi

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: missing packages: ${missing[*]}"
  echo "install-deps: run as root: apt-get update && ${cmd[*]}"
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ $add_sources -eq 1 ]; then
  echo "install-deps: adding Debian's source packages to apt ($SOURCES)"
  write_sources | "${SUDO[@]}" tee "$SOURCES" >/dev/null
  legacy=$(write_legacy_sources)
  if [ -n "$legacy" ]; then printf '%s\n' "$legacy" | "${SUDO[@]}" tee "$LEGACY_SOURCES" >/dev/null; fi
fi
"${SUDO[@]}" apt-get update -qq || true
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  "${SUDO[@]}" "${cmd[@]}"
fi
