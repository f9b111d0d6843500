#!/usr/bin/env bash
# Builds the sample C++ host against the installed package alone, from a
# clean folder, runs it on a display of its own, and opens the module twice
# with the host's button: the host closes it the first time, the module's own
# close button the second. Checks the usage JSON and the dismissal the host
# received each time.
set -euo pipefail
prefix=$1
source=$2
work=$3
. "$(dirname "$0")/lib.sh"
trap stop_started EXIT

rm -rf "$work"
mkdir -p "$work"
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log"
cmake --build "$work/build" -j 2 >"$work/build.log" || { cat "$work/build.log"; exit 1; }

private_display
export XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data"
out="$work/host.out"
"$work/build/cpp_host" >"$out" 2>"$work/host.err" &
app_pid=$!

report() { fail_with_logs "$1" "$out" "$work/host.err"; }

window=$(window_titled "Sample host") || report "the host's window never showed"
# The host's "Open the module" button (x 16..216, y 12..52).
click_until "$window" 116 32 "$out" '^opened$' || report "the module did not open"
wait_for_line "$out" '^configured$' 10 || report "the configuration was not applied"
# The host's "Close" button (x 232..374, y 12..52) closes the module from the host.
click_until "$window" 303 32 "$out" '^usage: ' || report "no usage JSON after the host's close"
wait_for_line "$out" '^dismissed$' 10 || report "no dismissal after the host's close"

click_until "$window" 116 32 "$out" '^opened$' 2 || report "the module did not open again"
wait_for_line "$out" '^configured$' 10 2 || report "the second configuration was not applied"
# The dashboard's close button, a 35 px circle centred at (356, 93) of the
# module's view, which starts 96 px down the host's window.
click_until "$window" 356 $((96 + 93)) "$out" '^usage: ' 2 ||
  report "no usage JSON after the close button"
wait_for_line "$out" '^dismissed$' 10 2 || report "no dismissal after the usage JSON"

expected='usage: {"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0}'
# Each leaving sent the counters once, before its dismissal.
[ "$(grep -E '^(usage: |dismissed$)' "$out" | sed 's/^usage: .*/usage/' | tr '\n' ' ')" = \
  "usage dismissed usage dismissed " ] || report "not one usage JSON before each dismissal"
[ "$(grep -cxF "$expected" "$out")" = 2 ] || report "unexpected usage JSON"
if grep -q 'qrc:/' "$work/host.err"; then report "QML warnings"; fi
cat "$out"
