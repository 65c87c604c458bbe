#!/bin/sh
# Runs the program on a private X server with a private session bus and accessibility bus, puts
# LINK on the clipboard (unless it is empty), and lets the driver work the program through AT-SPI.
#   run-accessible.sh PROGRAM DRIVER LINK [DRIVER_ARG...]
# The per-user folders come from the caller's environment, and so do:
#   PROGRAM_ARG   one argument for the program (a file to open)
#   RSS_LIMIT_KB  the program is killed, and told so on standard error, once it holds more memory
# The driver finds the program's path and process id in PROGRAM and PROGRAM_PID.
# Exit code: the driver's.
set -u
program=$1 driver=$2 link=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -noreset: a server resets when its last client leaves and refuses connections meanwhile, so a
# client that comes and goes before the program (the bus launcher) could leave it without a display.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; kill $xvfb; exit 2; fi
export DISPLAY=":$(cat "$work/display")"

cat >"$work/session.sh" <<'SESSION'
#!/bin/sh
set -u
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
[ -n "$LINK" ] && printf '%s' "$LINK" | xclip -display "$DISPLAY" -selection clipboard
"$PROGRAM" ${PROGRAM_ARG:+"$PROGRAM_ARG"} &
program=$!
export PROGRAM_PID=$program
watchdog=
if [ -n "${RSS_LIMIT_KB:-}" ]; then
  # A program that runs away with the memory is stopped before it takes the machine's.
  while kill -0 $program 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ { print $2 }' /proc/$program/status 2>/dev/null)
    if [ "${rss:-0}" -gt "$RSS_LIMIT_KB" ]; then
      echo "the program grew to $rss kB: killed" >&2
      kill -9 $program
      break
    fi
    sleep 0.05
  done &
  watchdog=$!
fi
/usr/bin/python3 -B "$DRIVER" "$@"
result=$?
kill $program 2>/dev/null
wait $program 2>/dev/null
[ -n "$watchdog" ] && kill $watchdog 2>/dev/null
kill $launcher 2>/dev/null
pkill -P $$ 2>/dev/null
exit $result
SESSION
chmod +x "$work/session.sh"
LINK=$link PROGRAM=$program DRIVER=$driver dbus-run-session -- "$work/session.sh" "$@"
result=$?
# Only the clipboard servers of this run's display: journeys run side by side.
pkill -f "xclip -display $DISPLAY -selection clipboard" 2>/dev/null
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
exit $result
