#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
#
#   ./test.sh [-j N] [FILTER] [-- CTEST-OPTIONS...]
#
# -j N      compile and test jobs at once (default: the number of cores)
# FILTER    runs only the tests whose names match this regular expression (as ctest -R),
#           e.g. ./test.sh 'ZoomPan|DocumentTest.Titles'
# Any other option (or everything after --) goes to ctest as it stands.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
filter=""
ctest_options=()
while (($#)); do
  case "$1" in
    -j) jobs="${2:?-j needs a number}"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    -R) filter="${2:?-R needs a pattern}"; shift 2 ;;
    -h|--help) sed -n '2,10s/^# \{0,1\}//p' "$0"; exit 0 ;;
    --) shift; ctest_options+=("$@"); break ;;
    -*) ctest_options+=("$1"); shift ;;
    *) filter="$1"; shift ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "test.sh: -j needs a positive number, not '$jobs'" >&2
  exit 2
fi

scripts/setup.sh
# The folders keep their order of dependency (see scripts/check-folders.py).
scripts/check-folders.py
# Let ccache share results between clones in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTESSARON_SANITIZE=ON >/dev/null
cmake --build build/test -j"$jobs"
cd build/test
run=(ctest -j"$jobs" --output-on-failure --timeout 300)
[[ -n "$filter" ]] && run+=(-R "$filter")
exec "${run[@]}" ${ctest_options[@]+"${ctest_options[@]}"}
