#!/bin/sh
# Runs the program on a private X server with a private session bus and accessibility bus, puts
# LINK on the clipboard, and lets the driver press the program's buttons through AT-SPI.
#   run-accessible.sh PROGRAM DRIVER LINK TITLE_PART
# The per-user folders come from the caller's environment. Exit code: the driver's.
set -u
program=$1 driver=$2 link=$3 title=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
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
printf '%s' "$LINK" | xclip -selection clipboard
"$PROGRAM" &
program=$!
/usr/bin/python3 "$DRIVER" "$TITLE"
result=$?
kill $program 2>/dev/null
wait $program 2>/dev/null
kill $launcher 2>/dev/null
pkill -P $$ 2>/dev/null
exit $result
SESSION
chmod +x "$work/session.sh"
LINK=$link PROGRAM=$program DRIVER=$driver TITLE=$title dbus-run-session -- "$work/session.sh"
result=$?
pkill -f "xclip -selection clipboard" 2>/dev/null
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
exit $result
