#!/usr/bin/env bash
# Starts the game in a window, or explains how to play without a display.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="$here/build/release/dinolaps"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "make play: no display found (DISPLAY and WAYLAND_DISPLAY are empty)."
  echo "  Run it under a virtual display:  xvfb-run make play"
  echo "  Or headless, with a screenshot:  $bin --headless --frames 120 --screenshot out.png"
  exit 2
fi
exec "$bin" "$@"
