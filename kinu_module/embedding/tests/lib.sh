# Helpers of the example tests: a display of the test's own, and a pointer
# that clicks like a user's (real X input, so that other tests' windows on a
# shared display cannot take the click).

# Starts an Xvfb of this test's own (the server picks a free display) and
# points DISPLAY at it; it is stopped when the script exits.
private_display() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number
  read -r -t 20 number <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
  rm -f "$fifo"
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY XAUTHORITY
}

# Stops what the test started (its own processes, by id).
stop_started() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}

# Waits up to $3 seconds for a line matching the pattern $2 in file $1.
wait_for_line() {
  local file=$1 pattern=$2 seconds=$3
  for _ in $(seq $((seconds * 20))); do
    grep -qE "$pattern" "$file" 2>/dev/null && return 0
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
# $4: a control can take a tap only once it is on screen, which the script
# cannot see, so the click is repeated (one second apart) until it has been
# taken, for at most 30 seconds.
click_until() {
  local window=$1 x=$2 y=$3 file=$4 pattern=$5
  for _ in $(seq 30); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_for_line "$file" "$pattern" 1 && return 0
  done
  return 1
}
