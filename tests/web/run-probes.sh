#!/usr/bin/env bash
# Builds the browser probes (audio, preference store) with em++ and checks them in
# headless Chromium. Usage: tests/web/run-probes.sh [build folder, default build/web-probe]
# PROBES="audio-probe" runs only the ones named.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/build/web-probe}"
mkdir -p "$out/include" "$out/node"
out="$(cd "$out" && pwd)"
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs

# Only the header-only libraries the probes need: the rest of /usr/include is the host's.
for lib in fmt spdlog nlohmann; do ln -sfn "/usr/include/$lib" "$out/include/$lib"; done
build() {
    local name=$1
    shift
    em++ -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -DFMT_HEADER_ONLY -I"$root/src" -isystem "$out/include" "$@" \
        "$root/src/platform/Log.cpp" -sEXIT_RUNTIME=0 -sALLOW_MEMORY_GROWTH=1 \
        -o "$out/$name.js"
}
web="$root/src/platform/web"
build audio-probe "$root/tests/web/AudioProbe.cpp" "$web/WebAudio.cpp" -sEXPORTED_RUNTIME_METHODS=ccall
build storage-probe "$root/tests/web/StorageProbe.cpp" "$web/WebPreferenceStore.cpp" \
    "$web/BrowserBlob.cpp" "$root/src/platform/JsonPreferenceStore.cpp" \
    -sEXPORTED_RUNTIME_METHODS=ccall,addRunDependency,removeRunDependency
cp "$root/web/store.js" "$out/"

# The same pinned driver as the page test.
cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$out/node/"
if [ ! -d "$out/node/node_modules/playwright-core" ]; then
    (cd "$out/node" && npm ci --no-audit --no-fund --silent)
fi
status=0
for probe in ${PROBES:-audio-probe storage-probe}; do
    node "$root/tests/web/$probe.mjs" "$out" "$root/tests/web" || status=1
done
exit $status
