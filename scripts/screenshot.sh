#!/usr/bin/env bash
# Takes the screenshot of the main window that the software-centre description refers to:
#   screenshot.sh [program] [output.png]
# Without a program it builds the "build" folder as run.sh does. The program starts under Xvfb
# with fresh per-user folders, so the picture shows the window as a new user first meets it.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-}"
out="${2:-$PWD/data/desktop/norvan-video-downloader-main.png}"
if [ -z "$program" ]; then
  scripts/build.sh app
  program="$PWD/build/bin/norvan-video-downloader"
fi
program="$(realpath "$program")"
out="$(realpath -m "$out")"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp"/{home,data,config,tmp,runtime}
chmod 700 "$tmp/runtime"

cat >"$tmp/shoot.sh" <<'SHOOT'
#!/usr/bin/env bash
set -euo pipefail
program="$1" out="$2" log="$3"
"$program" >"$log" 2>&1 &
pid=$!
shot=""
for _ in $(seq 1 60); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "The program ended before its window was shown:" >&2; cat "$log" >&2; exit 1; }
  # The main window by its caption and class (Qt also names a 1x1 helper window after the
  # program); shot once the start-up check's progress dialog is gone.
  tree="$(xwininfo -root -tree 2>/dev/null || true)"
  if grep -q '"Progress' <<<"$tree"; then continue; fi
  id="$(awk '/"Norvan Video Downloader": \("norvan-video-downloader"/ {print $1; exit}' <<<"$tree")"
  [ -n "$id" ] || continue
  if import -window "$id" "$out.tmp.png" 2>/dev/null; then
    # Once more after the first paint settled.
    sleep 1
    # Without the tool's time stamps, so an unchanged window gives the same file.
    import -window "$id" -strip "$out.tmp.png"
    shot=1
    break
  fi
done
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -n "$shot" ] || { echo "No window named \"Norvan Video Downloader\" appeared." >&2; exit 1; }
SHOOT
chmod +x "$tmp/shoot.sh"

env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
  XDG_RUNTIME_DIR="$tmp/runtime" TMPDIR="$tmp/tmp" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp -noreset" "$tmp/shoot.sh" "$program" "$out" "$tmp/program.log"
mv "$out.tmp.png" "$out"
echo "$out"
