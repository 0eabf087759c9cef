# Sourced by the measuring scripts: builds the game alone, optimised, in build/$1 (BUILD_JOBS
# compilers at once, default all cores) and sets $game to it; the build's output goes to
# $work/build.log and is shown only when it fails.
release_game() {
  local name=$1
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
