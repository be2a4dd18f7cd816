#!/usr/bin/env bash
# Builds the release program and starts it: ./run.sh [model.vnx] [options]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=true
cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build/release" -j"$(nproc)" --target tessaron
exec "$here/build/release/app/tessaron" "$@"
