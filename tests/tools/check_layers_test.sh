#!/usr/bin/env bash
# The layer check on a small tree of its own: an upward include passes only as an
# exception, an exception that closes a loop fails and shows the loop, and one that
# nothing uses fails.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the check whose exception list is replaced by the arguments.
check() {
    mkdir -p "$work/scripts"
    python3 - "$source_root/scripts/check-layers.sh" "$work/scripts/check-layers.sh" "$@" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
allowed = " ".join('"%s"' % e for e in sys.argv[3:])
text, n = re.subn(r"^EXCEPTIONS=\([^)]*\)", "EXCEPTIONS=(%s)" % allowed, text, flags=re.M)
assert n == 1, "no exception list in the check"
open(sys.argv[2], "w").write(text)
PY
    bash "$work/scripts/check-layers.sh" 2>&1
}
tree() {  # file, included folder/file...
    local file=$1
    shift
    mkdir -p "$(dirname "$work/src/$file")"
    : >"$work/src/$file"
    for inc in "$@"; do echo "#include \"$inc\"" >>"$work/src/$file"; done
}
fail() {
    echo "FAILED: $*"
    exit 1
}

tree core/A.h platform/P.h
tree save/B.h core/A.h
tree platform/P.h
out=$(check) || fail "a tree that only includes downwards: $out"

tree data/D.h services/S.h
tree services/S.h core/A.h
out=$(check) && fail "an upward include with no exception passed"
[[ $out == *"data/D.h:1: data includes services, which is above it"* ]] || fail "$out"
out=$(check "data>services") || fail "an upward include that closes no loop: $out"

tree core/C.h save/B.h
out=$(check "data>services" "core>save") && fail "a loop passed"
[[ $out == *"exception core>save closes a loop: core -> save -> core"* ]] || fail "$out"

rm "$work/src/core/C.h"
out=$(check "data>services" "core>save") && fail "an unused exception passed"
[[ $out == *"exception core>save is no longer needed"* ]] || fail "$out"

out=$(check "data>services" "core>save" "save>assets" "assets>services") &&
    fail "four exceptions passed"
[[ $out == *"4 exceptions; at most three may stay"* ]] || fail "$out"
echo "layer check: all cases pass"
