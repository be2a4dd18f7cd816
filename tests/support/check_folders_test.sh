#!/usr/bin/env bash
# The folder order check on a small tree of its own: a clean tree passes; an include of a
# higher folder and one of another folder's own header are each reported with their line.
set -uo pipefail
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,core,model,view}
printf '#include "platform/window.h"\n#include "core/records.h"\n' > "$tree/model/good.cpp"
printf '#pragma once\n' > "$tree/core/records.h"
printf '#pragma once\n' > "$tree/core/unlisted_internal_name.h"
fail() { echo "check_folders_test: $*" >&2; exit 1; }

"$check" --root "$tree" >/dev/null || fail "a clean tree was refused"

printf '#include "view/view_redraw.h"\n' > "$tree/core/upward.cpp"
printf '#include "core/unlisted_internal_name.h"\n' > "$tree/model/private.cpp"
out=$("$check" --root "$tree" 2>&1) && fail "faults were not refused"
grep -q 'core/upward.cpp:1: includes view/view_redraw.h (higher folder)' <<<"$out" || fail "upward include not named: $out"
grep -q 'model/private.cpp:1: includes core/unlisted_internal_name.h (not public)' <<<"$out" || fail "own header not named: $out"
echo "check_folders_test: passed"
