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
  xvfb xauth clang-format
  librsvg2-bin help2man dpkg-dev file desktop-file-utils appstream
)
# What the browser build's assets are made with (the fonts' subsets and their test).
WEB_ASSET_PACKAGES=(
  python3-fonttools
)

missing=()
for p in "${PACKAGES[@]}" "${WEB_ASSET_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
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

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq || true
"${SUDO[@]}" "${cmd[@]}"
