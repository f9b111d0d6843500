# Starts a PulseAudio daemon with a null sink for this user when none runs, so
# that media tests have an audio device (Qt's FFmpeg backend needs one).
start_null_sink() {
  if ! command -v pulseaudio >/dev/null; then
    return 0
  fi
  if ! pactl info >/dev/null 2>&1; then
    pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit \
      -n --load="module-null-sink sink_name=kinu_null" \
      --load="module-native-protocol-unix" >/dev/null 2>&1 || true
    for _ in $(seq 50); do
      pactl info >/dev/null 2>&1 && break
      sleep 0.1
    done
  fi
  pactl set-default-sink kinu_null >/dev/null 2>&1 || true
}
