#!/usr/bin/env bash
# clang-tidy (.clang-tidy: the naming rules and a few bug-finding checks) over the game's
# sources, with the compile commands of the asan build; fails on any finding.
#   scripts/tidy.sh            every source file of src/, tests/, bench/ and tools/
#   scripts/tidy.sh --changed [REV]
#                              the files changed against REV, or the merge base with
#                              origin/main, or else the commit before; a header brings its
#                              own source file, or else one that includes it. A history of
#                              one commit has nothing to compare with: every file is checked.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
db=build/asan

cmake --preset asan >/dev/null
mapfile -t known < <(python3 - "$db/compile_commands.json" "$PWD" <<'PY'
import json, os, sys
root = sys.argv[2] + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root):
        print(path[len(root):])
PY
)

files=()
if [[ ${1:-} == --changed ]]; then
    base=${2:-}
    if [[ -z $base ]] && git rev-parse -q --verify origin/main >/dev/null &&
        [[ $(git rev-parse HEAD) != $(git rev-parse origin/main) ]]; then
        base=$(git merge-base HEAD origin/main || true)
    fi
    if [[ -z $base ]] && git rev-parse -q --verify HEAD~1 >/dev/null; then base=HEAD~1; fi
    if [[ -z $base ]]; then
        echo "tidy: no earlier commit to compare with, checking every file"
        files=("${known[@]}")
    else
        declare -A wanted=()
        declare -A isKnown=()
        for f in "${known[@]}"; do isKnown[$f]=1; done
        while IFS= read -r f; do
            case $f in
                *.cpp) [[ -n ${isKnown[$f]+x} ]] && wanted[$f]=1 ;;
                *.h)
                    if [[ -n ${isKnown[${f%.h}.cpp]+x} ]]; then
                        wanted[${f%.h}.cpp]=1
                    else
                        # One file that includes it shows the header's findings.
                        include=${f#src/}
                        include=${include#tests/}
                        while IFS= read -r user; do
                            if [[ -n ${isKnown[$user]+x} ]]; then
                                wanted[$user]=1
                                break
                            fi
                        done < <(git grep -l -F "#include \"$include\"" -- '*.cpp' || true)
                    fi
                    ;;
            esac
        done < <(git diff --name-only --diff-filter=d "$base" -- src tests bench tools)
        files=("${!wanted[@]}")
        echo "tidy: ${#files[@]} source files changed since $(git rev-parse --short "$base")"
    fi
else
    files=("${known[@]}")
fi
[[ ${#files[@]} -gt 0 ]] || exit 0

# One file per run, its findings printed together once it ends. The compile commands are
# GCC's: clang passes over the warning options it does not know.
printf '%s\n' "${files[@]}" | sort | xargs -P "$jobs" -I{} sh -c '
    out=$(clang-tidy -p "$1" --quiet --extra-arg=-Wno-unknown-warning-option "$2" 2>&1); rc=$?
    out=$(printf "%s\n" "$out" | grep -Ev "^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$")
    [ -n "$out" ] && printf "%s\n" "$out"
    exit $rc' sh "$db" {} || { echo "tidy: clang-tidy has findings (above)" >&2; exit 1; }
echo "tidy: ${#files[@]} files clean"
