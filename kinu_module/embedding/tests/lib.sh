# Helpers of the example tests: a display of the test's own, and a pointer
# that clicks like a user's (real X input, so that other tests' windows on a
# shared display cannot take the click).

# Starts an Xvfb of this test's own and points DISPLAY at it; it is stopped
# when the script exits. The display number is taken by the X lock-file rule
# (/tmp/.X<n>-lock holds the server's process id), which every server started
# with a number honours. A server that picks its own number (-displayfd)
# writes no lock file, so another server may later take the same number and
# remove its socket; a numbered server keeps its number to itself. Numbers
# start at 300, clear of xvfb-run's (from 99) and of self-numbering servers
# (from 0), at an offset taken from the test's process id so that tests
# started together seldom meet on one number. The server does not reset when
# its last client leaves (-noreset): the readiness probe below is such a
# client, and a host connecting while the server resets can be turned away.
private_display() {
  xvfb_log=${work:-$(mktemp -d)}/xvfb.log
  local first=$((300 + $$ % 200)) number lock
  for number in $(seq "$first" $((first + 50))); do
    lock=/tmp/.X$number-lock
    [ -e "$lock" ] && kill -0 "$(tr -d ' ' 2>/dev/null <"$lock")" 2>/dev/null && continue
    Xvfb ":$number" -screen 0 1024x1024x24 -nolisten tcp -noreset >"$xvfb_log" 2>&1 &
    xvfb_pid=$!
    if display_is_ours "$number" "$lock"; then
      export DISPLAY=":$number"
      unset WAYLAND_DISPLAY XAUTHORITY
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  echo "no free display from :$first (last server's log follows)" >&2
  cat "$xvfb_log" >&2
  exit 1
}

# True once the server just started holds the lock of display $1 (lock file
# $2) and answers on it; false as soon as it has exited (the number was
# taken), or after 20 seconds.
display_is_ours() {
  local number=$1 lock=$2
  for _ in $(seq 200); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    if [ "$(tr -d ' ' 2>/dev/null <"$lock")" = "$xvfb_pid" ] &&
      DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Fails the test with message $1, and what the host said (its stdout in file
# $2, its stderr in file $3) and what the display server logged.
fail_with_logs() {
  echo "$1" >&2
  echo "--- host stdout" >&2; cat "$2" >&2
  echo "--- host stderr" >&2; cat "$3" >&2
  echo "--- display server ($DISPLAY)" >&2; cat "$xvfb_log" >&2
  exit 1
}

# Stops what the test started (its own processes, by id).
stop_started() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}

# Waits up to $3 seconds for a line matching the pattern $2 in file $1 (for
# $4 such lines, when given).
wait_for_line() {
  local file=$1 pattern=$2 seconds=$3 count=${4:-1}
  for _ in $(seq $((seconds * 20))); do
    [ "$(grep -cE "$pattern" "$file" 2>/dev/null)" -ge "$count" ] && return 0
    sleep 0.05
  done
  return 1
}

# The visible window titled $1 (waits up to 30 s for it).
window_titled() {
  local title=$1 id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Clicks at ($2, $3) inside window $1 until a line matching $5 shows in file
# $4 (until $6 such lines have, when given): a control can take a tap only
# once it is on screen, which the script cannot see, so the click is repeated
# (one second apart) until it has been taken, for at most 30 seconds.
click_until() {
  local window=$1 x=$2 y=$3 file=$4 pattern=$5 count=${6:-1}
  for _ in $(seq 30); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_for_line "$file" "$pattern" 1 "$count" && return 0
  done
  return 1
}
