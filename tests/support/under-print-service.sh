#!/usr/bin/env bash
# Runs a test program against a print service of its own: a private CUPS
# daemon on a unix socket in a temporary folder, with the queues named on
# the command line, so that the program meets the print system's real
# answers without touching the machine's own printers.
#   under-print-service.sh QUEUE... -- program [arguments...]
# Each QUEUE is NAME or NAME=STATE[:REASON], STATE one of
#   default    the print system's default printer
#   stopped    disabled (cupsdisable), with REASON as its state message
#   rejecting  not accepting jobs (cupsreject), with REASON
# Every queue prints into /dev/null. The program finds the service through
# CUPS_SERVER; QMX_PRINT_SPOOL names the folder that keeps the jobs' files.
set -euo pipefail

queues=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  queues+=("$1")
  shift
done
[ $# -gt 1 ] || { echo "usage: $0 QUEUE... -- program [arguments...]" >&2; exit 2; }
shift

work=$(mktemp -d)
# cupsd runs its jobs as the user lp, who must reach the spool folder.
chmod 755 "$work"
daemon=""
cleanup() {
  [ -z "$daemon" ] || kill "$daemon" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

mkdir -p "$work"/{conf,spool,spool/tmp,cache,state,log,client,home}
cat >"$work/conf/cupsd.conf" <<EOF
Listen $work/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$work/conf/cups-files.conf" <<EOF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice Yes
EOF

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
daemon=$!

# The client side sees this service only: no printer named by the
# environment, nor by the machine's or the user's lpoptions.
export CUPS_SERVER="$work/cups.sock"
export CUPS_SERVERROOT="$work/client"
export HOME="$work/home"
export QMX_PRINT_SPOOL="$work/spool"
unset LPDEST PRINTER

# Waits up to twenty seconds for the scheduler to answer.
for _ in $(seq 400); do
  lpstat -r 2>/dev/null | grep -qx "scheduler is running" && break
  if ! kill -0 "$daemon" 2>/dev/null; then
    echo "cupsd did not start." >&2
    cat "$work"/log/* >&2 || true
    exit 1
  fi
  sleep 0.05
done
if ! lpstat -r 2>/dev/null | grep -qx "scheduler is running"; then
  echo "cupsd did not answer." >&2
  cat "$work"/log/* >&2 || true
  exit 1
fi

for queue in "${queues[@]}"; do
  name=${queue%%=*}
  state=""
  reason=""
  if [ "$name" != "$queue" ]; then
    state=${queue#*=}
    if [ "${state#*:}" != "$state" ]; then
      reason=${state#*:}
    fi
    state=${state%%:*}
  fi
  lpadmin -p "$name" -E -v file:///dev/null
  case $state in
    "") ;;
    default) lpadmin -d "$name" ;;
    stopped) cupsdisable ${reason:+-r "$reason"} "$name" ;;
    rejecting) cupsreject ${reason:+-r "$reason"} "$name" ;;
    *) echo "unknown queue state: $queue" >&2; exit 2 ;;
  esac
done

"$@"
