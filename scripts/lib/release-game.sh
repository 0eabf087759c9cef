# Sourced by the measuring scripts: release_game NAME [BINARY] sets $game to BINARY when
# one is given (nothing is built), else builds the game alone, optimised, in build/NAME
# (BUILD_JOBS compilers at once, default all cores) and sets $game to it; the build's
# output goes to $work/build.log and is shown only when it fails.
release_game() {
  local name=$1 given=${2:-}
  if [ -n "$given" ]; then
    [ -x "$given" ] || { echo "$name: $given is not a program"; exit 2; }
    game=$(realpath "$given")
    return
  fi
  if ! { cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE=Release -DDINO_BUILD_TESTS=OFF \
           -DDINO_BUILD_BENCH=OFF &&
         cmake --build "build/$name" -j "${BUILD_JOBS:-$(nproc)}" --target dinolaps; } \
       >"$work/build.log" 2>&1; then
    echo "$name: the build failed:"
    tail -n 40 "$work/build.log"
    exit 1
  fi
  game="$PWD/build/$name/dinolaps"
}
