# Starts a PulseAudio daemon with a null sink for this user when none runs, so
# that media tests have an audio device (Qt's FFmpeg backend needs one). A
# daemon started in a runtime folder the scripts made for this run
# (/tmp/kinu-runtime.*) is stopped when the calling script exits, so runs do
# not leave daemons behind; one in a folder shared with other runs stays.
start_null_sink() {
  if ! command -v pulseaudio >/dev/null; then
    return 0
  fi
  if ! pactl info >/dev/null 2>&1; then
    pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit \
      -n --load="module-null-sink sink_name=kinu_null" \
      --load="module-native-protocol-unix" >/dev/null 2>&1 || true
    # A loaded machine may take a while to start it.
    for _ in $(seq 300); do
      pactl info >/dev/null 2>&1 && break
      sleep 0.1
    done
    pactl info >/dev/null 2>&1 || echo "warning: no PulseAudio daemon; media tests have no audio device" >&2
    case "${XDG_RUNTIME_DIR:-}" in
      /tmp/kinu-runtime.*)
        local before
        before=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
        # shellcheck disable=SC2064 # the earlier handler is kept as it stands now
        trap "${before:+$before; }stop_null_sink" EXIT
        ;;
    esac
  fi
  pactl set-default-sink kinu_null >/dev/null 2>&1 || true
}

# Stops the daemon of this run's runtime folder, and the folder with it.
stop_null_sink() {
  pulseaudio --kill >/dev/null 2>&1 || true
  rm -rf "$XDG_RUNTIME_DIR"
}
