#!/usr/bin/env bash
# Runs examples/stdio_host.py against the desktop module on a display of its
# own, once for each way of leaving the module: the user presses its close
# button, the host calls "close", the host ends the module's stdin. Each time
# the host must print the reply to its configuration, the usage JSON
# (answered), the dismissal and the module's exit.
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
export XDG_DATA_HOME="$work/data"

for leave in user close eof; do
  out="$work/host-$leave.out"
  python3 "$script" --module "$module" --leave "$leave" >"$out" 2>"$work/host-$leave.err" &
  app_pid=$!

  report() { fail_with_logs "leaving by $leave: $1" "$out" "$work/host-$leave.err"; }

  wait_for_line "$out" '^configured$' 30 || report "the configuration was not applied"
  if [ "$leave" = user ]; then
    window=$(window_titled "KINU SDK Module") || report "the module's window never showed"
    # The dashboard's close button, a 35 px circle centred at (356, 93).
    click_until "$window" 356 93 "$out" '^usage: ' ||
      report "no usage JSON after the close button"
  fi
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
  [ "$(grep -cxF 'usage: {"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0}' "$out")" = 1 ] ||
    report "not one usage JSON of zeros"
  grep -qxF 'module: {"method":"dismiss"}' "$out" || report "no dismiss message"
  if [ "$leave" = close ]; then
    grep -qxF 'module: {"id":2,"result":null}' "$out" || report "no success reply to close"
  fi
  grep -qxF 'module exited with status 0' "$out" || report "the module did not exit cleanly"
  echo "--- leaving by $leave"
  cat "$out"
done
