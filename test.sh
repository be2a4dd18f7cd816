#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# Let ccache share results between clones in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTESSARON_SANITIZE=ON >/dev/null
cmake --build build/test -j"$jobs"
cd build/test
ctest -j"$jobs" --output-on-failure --timeout 300 "$@"
