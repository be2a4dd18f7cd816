#!/usr/bin/env bash
# Checks the case server and launcher with the probe program (case_server_probe.cpp):
# every case starts from fresh globals with a fresh test home, in the launcher's folder and
# environment; a crash, a leak and a hang end the way they would in a process of their own;
# a rebuilt program, other start-up settings, TESSARON_TEST_FORK=0 and a stopped server
# make the launcher run the program itself.
#
#   check_case_server.sh LAUNCHER PROBE SANITIZED(0|1)
set -uo pipefail
launcher="$1"
probe="$2"
sanitized="$3"
work=$(mktemp -d /tmp/tessaron-case-check-XXXXXX)
trap '"$launcher" --stop "$probe" >/dev/null 2>&1; rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Runs one probe case through the launcher in the background and waits for it; sets
# `status`, `output` (its stdout and stderr) and `launcher_pid`.
run_case() {
  local name="$1"
  shift
  env "$@" "$launcher" "$probe" "--gtest_filter=Probe.$name" >"$work/out" 2>&1 &
  launcher_pid=$!
  wait "$launcher_pid"
  status=$?
  output=$(cat "$work/out")
}

# The pid the probe recorded last in its record file.
recorded_pid() {
  grep '^pid ' "$work/record" | tail -n 1 | cut -d' ' -f2
}

started=$("$launcher" --start "$probe")
echo "$started"
[[ "$started" == *started* ]] || fail "the server did not start"

# Fresh globals: the second case sees none of what the first one changed.
rm -f "$work/record"
run_case GlobalsStartFresh PROBE_RECORD="$work/record"
[[ $status -eq 0 ]] || fail "first fresh-globals case: status $status"$'\n'"$output"
first_pid=$(recorded_pid)
[[ "$first_pid" != "$launcher_pid" ]] || fail "the case did not run in a child of the server"
run_case GlobalsStartFresh PROBE_RECORD="$work/record"
[[ $status -eq 0 ]] || fail "second fresh-globals case: status $status"$'\n'"$output"

# A fresh, private test home that goes with the case.
rm -f "$work/record"
run_case HomeIsFreshAndPrivate PROBE_RECORD="$work/record"
[[ $status -eq 0 ]] || fail "first home case: status $status"$'\n'"$output"
run_case HomeIsFreshAndPrivate PROBE_RECORD="$work/record"
[[ $status -eq 0 ]] || fail "second home case: status $status"$'\n'"$output"
mapfile -t homes < <(grep '^home ' "$work/record" | cut -d' ' -f2-)
[[ ${#homes[@]} -eq 2 && "${homes[0]}" != "${homes[1]}" ]] || fail "the two cases shared a home: ${homes[*]}"
for home in "${homes[@]}"; do
  [[ ! -e "$home" ]] || fail "the home $home outlived its case"
done

# The launcher's folder and environment.
mkdir -p "$work/folder"
(cd "$work/folder" && env PROBE_FOLDER="$work/folder" PROBE_VALUE="seen by the case" \
  "$launcher" "$probe" --gtest_filter=Probe.SeesTheLauncherFolderAndEnvironment) >"$work/out" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "folder and environment case: status $status"$'\n'"$(cat "$work/out")"

# A crash ends the launcher with the same signal, after the case's own output.
run_case Crashes PROBE_RECORD="$work/record"
[[ $status -eq $((128 + 6)) ]] || fail "crashing case: status $status, not SIGABRT"
[[ "$output" == *"[ RUN      ] Probe.Crashes"* ]] || fail "the crashing case's output is missing"

# A leak fails the case, as the leak checker does at the end of a process.
if [[ "$sanitized" == 1 ]]; then
  run_case Leaks
  [[ $status -ne 0 && "$output" == *LeakSanitizer* ]] || fail "leaking case: status $status"$'\n'"$output"
fi

# A hung case ends with its launcher (CTest's time-out kills the launcher).
rm -f "$work/record"
env PROBE_RECORD="$work/record" "$launcher" "$probe" --gtest_filter=Probe.Hangs >/dev/null 2>&1 &
hung_launcher=$!
for _ in $(seq 100); do
  [[ -n "$(recorded_pid 2>/dev/null)" ]] && break
  sleep 0.1
done
hung=$(recorded_pid 2>/dev/null)
if [[ -z "$hung" ]]; then
  fail "the hanging case did not start"
else
  kill -KILL "$hung_launcher"
  wait "$hung_launcher" 2>/dev/null
  for _ in $(seq 100); do
    kill -0 "$hung" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$hung" 2>/dev/null || fail "the hung case $hung outlived its launcher"
fi

# Other start-up settings, TESSARON_TEST_FORK=0, a rebuilt program and a stopped server:
# the case runs as the launcher's own process (the launcher becomes the program).
check_direct() {
  local why="$1"
  shift
  rm -f "$work/record"
  run_case GlobalsStartFresh PROBE_RECORD="$work/record" "$@"
  [[ $status -eq 0 ]] || fail "$why: status $status"$'\n'"$output"
  [[ "$(recorded_pid)" == "$launcher_pid" ]] || fail "$why: the case did not run as a process of its own"
}
check_direct "other sanitizer options" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verbosity=0"
check_direct "TESSARON_TEST_FORK=0" TESSARON_TEST_FORK=0
touch "$probe"
check_direct "a rebuilt program"
"$launcher" --stop "$probe" >/dev/null
check_direct "a stopped server"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "case server and launcher: all checks passed"
