#!/usr/bin/env bash
# Runs a test program on a virtual screen (Xvfb) under a real X11 window
# manager, so that its windows get real frames and the window manager
# answers their moves, resizes and state changes as it does on a desktop.
#   under-window-manager.sh MANAGER WIDTHxHEIGHT program [arguments...]
# MANAGER is openbox, icewm or xfwm4. The program finds the manager's
# process in QMX_TEST_WM_PID (to stop it for a while, as a busy or hung
# window manager would be) and its name in QMX_TEST_WM.
set -euo pipefail
manager=$1
size=$2
shift 2

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -CONT "${pids[i]}" 2>/dev/null || true
    kill "${pids[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a check to pass; else shows the logs and
# gives up.
await() {
  local what=$1
  shift
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "$what" >&2
  tail -n 20 "$work"/*.log >&2 || true
  exit 1
}

# Xvfb takes a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await "Xvfb did not start." test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

case "$manager" in
openbox)
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  ;;
icewm)
  # Its own settings folder, so that no user's theme or preferences apply.
  mkdir -p "$work/icewm"
  ICEWM_PRIVCFG="$work/icewm" icewm >"$work/wm.log" 2>&1 &
  ;;
xfwm4)
  # xfwm4 takes its settings over a session bus; the test program itself
  # gets none.
  dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 \
    4>"$work/bus" 5>"$work/bus.pid"
  pids+=("$(cat "$work/bus.pid")")
  DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus") HOME="$work" \
    xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 &
  ;;
*)
  echo "Unknown window manager: $manager" >&2
  exit 2
  ;;
esac
pids+=($!)
export QMX_TEST_WM=$manager QMX_TEST_WM_PID=$!

# A window manager announces itself on the root window once it manages the
# screen.
managing() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}
await "$manager did not start." managing

# Its work area (the screen less its panels) may follow a moment later, as
# icewm's task bar takes its place: the test starts once the work area has
# stood still for a while.
workarea() {
  xprop -root _NET_WORKAREA 2>/dev/null | grep CARDINAL
}
await "$manager set no work area." workarea
last="" steady=0
for _ in $(seq 200); do
  now=$(workarea || true)
  if [ "$now" = "$last" ]; then steady=$((steady + 1)); else steady=0; fi
  last=$now
  [ "$steady" -ge 5 ] && break
  sleep 0.05
done

QT_QPA_PLATFORM=xcb "$@"
