#!/usr/bin/env bash
# Runs a test program on a virtual screen (Xvfb) under the openbox window
# manager, so that its windows get real frames and the window manager
# answers their moves and resizes as it does on a desktop.
#   under-window-manager.sh WIDTHxHEIGHT program [arguments...]
set -euo pipefail
size=$1
shift

work=$(mktemp -d)
server=""
wm=""
cleanup() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to five seconds for a file to hold something; else shows the
# logs and gives up.
await() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  echo "$2" >&2
  cat "$work"/*.log >&2 || true
  exit 1
}

# Xvfb takes a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
await "$work/display" "Xvfb did not start."
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo managing > $work/ready'" >"$work/openbox.log" 2>&1 &
wm=$!
await "$work/ready" "openbox did not start."

QT_QPA_PLATFORM=xcb "$@"
