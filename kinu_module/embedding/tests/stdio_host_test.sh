#!/usr/bin/env bash
# Runs examples/stdio_host.py against the desktop module on a display of its
# own, presses the module's close button and checks what the host printed:
# the reply to its configuration, the usage JSON (answered), the dismissal
# and the module's exit.
set -euo pipefail
script=$1
module=$2
work=$3
. "$(dirname "$0")/lib.sh"
trap stop_started EXIT

rm -rf "$work"
mkdir -p "$work"
private_display
export XDG_CACHE_HOME="$work/cache"
out="$work/host.out"
python3 "$script" --module "$module" >"$out" 2>"$work/host.err" &
app_pid=$!

report() {
  echo "$1" >&2
  echo "--- host stdout" >&2; cat "$out" >&2
  echo "--- host stderr" >&2; cat "$work/host.err" >&2
  echo "--- display server ($DISPLAY)" >&2; cat "$xvfb_log" >&2
  exit 1
}

wait_for_line "$out" '^configured$' 30 || report "the configuration was not applied"
window=$(window_titled "KINU SDK Module") || report "the module's window never showed"
# The dashboard's close button, a 35 px circle centred at (356, 93).
click_until "$window" 356 93 "$out" '^usage: ' ||
  report "no usage JSON after the close button"
for _ in $(seq 200); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" = 0 ] || report "the host ended with status $status"

grep -qxF 'module: {"id":1,"result":null}' "$out" || report "no success reply to getResult"
grep -qE '^module: \{"id":[0-9]+,"method":"receiveResult","arguments":"' "$out" ||
  report "no receiveResult call"
grep -qxF 'usage: {"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0}' "$out" ||
  report "unexpected usage JSON"
grep -qxF 'module: {"method":"dismiss"}' "$out" || report "no dismiss message"
grep -qxF 'module exited with status 0' "$out" || report "the module did not exit cleanly"
cat "$out"
