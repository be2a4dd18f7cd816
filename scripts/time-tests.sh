#!/usr/bin/env bash
# Times the test suite: runs CTest in a built test folder and prints the 20 slowest cases,
# the number of cases, the sum of their times and the wall time of the run, so that a change
# can see what it costs.
#
#   scripts/time-tests.sh [-j N] [-n COUNT] [--last] [BUILD-FOLDER]
#
# BUILD-FOLDER  a folder built by ./test.sh (default build/test)
# -j N          tests at once (default: the number of cores)
# -n COUNT      how many of the slowest cases to list (default 20)
# --last        reads the last run's log instead of running the tests again
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

jobs=$(nproc)
count=20
last=0
folder="$here/build/test"
while (($#)); do
  case "$1" in
    -j) jobs="${2:?-j needs a number}"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    -n) count="${2:?-n needs a number}"; shift 2 ;;
    --last) last=1; shift ;;
    -h|--help) sed -n '2,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
    -*) echo "time-tests.sh: unknown option $1" >&2; exit 2 ;;
    *) folder="$1"; shift ;;
  esac
done
if [[ ! -f "$folder/CTestTestfile.cmake" ]]; then
  echo "time-tests.sh: $folder holds no built tests (run ./test.sh first)" >&2
  exit 2
fi
log="$folder/Testing/Temporary/LastTest.log"

status=0
wall=""
if ((last == 0)); then
  output=$(mktemp)
  trap 'rm -f "$output"' EXIT
  start=$(date +%s.%N)
  (cd "$folder" && ctest -j"$jobs" --timeout 300 --output-on-failure) >"$output" 2>&1 || status=$?
  end=$(date +%s.%N)
  wall=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }')
  if ((status != 0)); then
    sed -n '/The following tests FAILED/,$p' "$output"
  fi
fi
if [[ ! -f "$log" ]]; then
  echo "time-tests.sh: no test log in $folder" >&2
  exit 2
fi

# LastTest.log holds one block per test: "k/n Testing: NAME" ... "Test time =   T sec".
awk -v count="$count" -v wall="$wall" -v jobs="$jobs" '
  /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name) }
  /^Test time = / {
    if (name ~ /\.(start|stop)_case_server$/) { servers++; serverTime += $4 }
    else { cases++; total += $4; printf "%10.2f  %s\n", $4, name | "sort -rn | head -n " count }
  }
  END {
    close("sort -rn | head -n " count)
    printf "cases: %d   sum of case times: %.1f s", cases, total
    if (cases > 0) printf "   mean: %.3f s", total / cases
    printf "\n"
    if (servers > 0) printf "case servers: %d starts and stops, %.1f s\n", servers, serverTime
    if (wall != "") printf "wall time of the run: %s s (ctest -j%s)\n", wall, jobs
  }' "$log" | { echo "slowest cases (seconds):"; cat; }
exit "$status"
