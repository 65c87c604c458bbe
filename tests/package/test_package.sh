#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from an already built tree, unpacked with
# dpkg -x into a root of its own and checked from there.
#   test_package.sh STEP BUILD_DIR SOURCE_DIR
# STEP build    makes the package and unpacks it into BUILD_DIR/package-test (the others' fixture)
#      files    layout, command link, desktop entry, icons, MIME package, AppStream description
#      start    starts the unpacked program offscreen with fresh per-user folders, also with an
#               export file the way the desktop entry opens one
#      fileasc  the per-user registration is skipped for the installed program only
#      lintian  no lintian error
set -euo pipefail
step="$1"
build="$(realpath "$2")"
source="$(realpath "$3")"
work="$build/package-test"
root="$work/root"
name=norvan-video-downloader
installdir="$root/usr/lib/$name"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
check() { # check DESCRIPTION COMMAND...
  local what="$1"
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}
# Negations and text matches as commands, for check.
not() { ! "$@"; }
has_line() { grep -Eq "$1" <<<"$2"; }
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks of '$step' passed"
}

# Fresh per-user folders under $1, exported for the program.
user_folders() {
  local base="$1"
  rm -rf "$base"
  mkdir -p "$base"/{home,data,config,tmp,runtime}
  chmod 700 "$base/runtime"
  export HOME="$base/home" XDG_DATA_HOME="$base/data" XDG_CONFIG_HOME="$base/config" TMPDIR="$base/tmp" \
    XDG_RUNTIME_DIR="$base/runtime"
}

# Lines of the per-start log files that say an installed file was not there.
missing_file_lines() {
  cat "$XDG_DATA_HOME"/NorvanVideoDownloader/*.nxlog 2>/dev/null |
    grep -Ei 'not found|cannot read|cannot open' | grep -Ei 'Data/|data\.db|langs\.txt|FInterfaceFormatsFilePath' || true
}

# Starts a program offscreen until its window is shown; its exit code.
run_program() {
  local rc=0
  QT_QPA_PLATFORM=offscreen NORVAN_QUIT_AFTER_SHOW=1 timeout 120 "$@" >"$work/last-run.log" 2>&1 || rc=$?
  return "$rc"
}

case "$step" in
build)
  rm -rf "$work"
  mkdir -p "$work"
  start=$(date +%s)
  # The tree is built already; CPack installs it under /usr into its staging folder. Under a
  # group-writable umask, which must not reach the package's folders.
  if ! (umask 002 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log" >&2
    fail "cpack made no package"
    finish
  fi
  echo "cpack took $(($(date +%s) - start)) s"
  debs=("$work"/cpack/*.deb)
  check "exactly one package" test "${#debs[@]}" -eq 1
  cp "${debs[0]}" "$work/package.deb"
  dpkg-deb -x "$work/package.deb" "$root"

  control="$(dpkg-deb -f "$work/package.deb")"
  echo "$control"
  field() { dpkg-deb -f "$work/package.deb" "$1"; }
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
  check "package name" test "$(field Package)" = "$name"
  check "version $version" test "$(field Version)" = "$version"
  check "architecture of this machine" test "$(field Architecture)" = "$(dpkg --print-architecture)"
  depends="$(field Depends)"
  for dep in libcurl4 yt-dlp ffmpeg qt6-image-formats-plugins; do
    check "depends on $dep" grep -Eq "(^|, )$dep(,|$| )" <<<"$depends"
  done
  # These come only from dpkg-shlibdeps reading the program's linked libraries.
  for dep in libc6 libqt6core6 libqt6widgets6 libsqlite3-0; do
    check "depends on $dep (shared libraries)" grep -Eq "(^|, )$dep \\(>= " <<<"$depends"
  done
  listing="$(dpkg-deb -c "$work/package.deb")"
  check "every entry owned by root" test -z "$(awk '$2 != "root/root"' <<<"$listing")"
  check "folders are 0755" test -z "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' <<<"$listing")"
  check "files are 0644 or 0755" test -z "$(awk '$1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x"' <<<"$listing")"
  scripts="$(dpkg-deb --ctrl-tarfile "$work/package.deb" | tar -t)"
  check "no maintainer scripts (the dpkg triggers refresh the databases)" not has_line 'postinst|postrm|preinst|prerm' "$scripts"
  finish
  ;;

files)
  for f in Data/data.db Data/0.png Data/1.png Data/2.png Data/3.png Data/js-runtimes.txt langs.txt changelog.txt; do
    check "install folder holds $f" test -s "$installdir/$f"
  done
  check "install folder holds Tools/" test -d "$installdir/Tools"
  check "program is executable" test -x "$installdir/$name"
  check "program is stripped" has_line ', stripped$' "$(file -b "$installdir/$name")"
  check "program has no run path" not has_line 'RPATH|RUNPATH' "$(readelf -d "$installdir/$name")"
  check "bin/$name is a link" test -L "$root/usr/bin/$name"
  check "bin/$name is a relative link" has_line '^[^/]' "$(readlink "$root/usr/bin/$name")"
  check "bin/$name leads to the program" test "$(realpath "$root/usr/bin/$name")" = "$(realpath "$installdir/$name")"

  desktop="$root/usr/share/applications/$name.desktop"
  out="$(desktop-file-validate "$desktop" 2>&1)" && rc=0 || rc=$?
  check "desktop-file-validate finds nothing: $out" test "$rc" -eq 0 -a -z "$out"
  exec_cmd="$(sed -n 's/^Exec=//p' "$desktop")"
  check "Exec starts the command on PATH with a file ($exec_cmd)" test "$exec_cmd" = "$name %f"
  check "desktop entry opens the export-file type" grep -q '^MimeType=.*application/x-nydfile;' "$desktop"
  icon="$(sed -n 's/^Icon=//p' "$desktop")"
  check "scalable icon $icon" test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"
  sizes=0
  for png in "$root"/usr/share/icons/hicolor/*x*/apps/"$icon".png; do
    size="$(basename "$(dirname "$(dirname "$png")")")"
    check "icon $size is a $size PNG" has_line "^PNG image data, ${size/x/ x }, 8-bit/color RGBA" "$(file -b "$png")"
    sizes=$((sizes + 1))
  done
  check "icon in the usual sizes (found $sizes)" test "$sizes" -ge 6

  metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
  check "one AppStream file" test "${#metainfo[@]}" -eq 1
  out="$(appstreamcli validate --no-net "${metainfo[0]}" 2>&1)" && rc=0 || rc=$?
  echo "$out"
  check "appstreamcli validate --no-net passes" test "$rc" -eq 0
  check "appstreamcli finds no error or warning" not has_line '^(E|W):' "$out"
  launchable="$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "${metainfo[0]}")"
  check "AppStream names the installed desktop entry ($launchable)" test -f "$root/usr/share/applications/$launchable"
  shot="$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "${metainfo[0]}")"
  check "the screenshot $shot is the committed one in data/" test -s "$source/data/desktop/$shot"
  check "the screenshot is a window-sized PNG" \
    has_line '^PNG image data, [0-9]{3,4} x [0-9]{3,4},' "$(file -b "$source/data/desktop/$shot")"
  check "AppStream description has text" grep -q '<description>' "${metainfo[0]}"

  # The MIME package compiles into a database that maps *.nvf to the type, as the trigger of
  # shared-mime-info does on the installed system.
  rm -rf "$work/share"
  mkdir -p "$work/share"
  mime="$work/share/mime"
  cp -r "$root/usr/share/mime" "$mime"
  out="$(XDG_DATA_DIRS="$work/share" update-mime-database "$mime" 2>&1)" && rc=0 || rc=$?
  check "update-mime-database accepts the package: $out" test "$rc" -eq 0 -a -z "$out"
  check "*.nvf is application/x-nydfile" grep -qx '50:application/x-nydfile:\*\.nvf' "$mime/globs2"
  check "the type's comment" grep -q 'NorvanYoutubeDownload Export File' "$mime/application/x-nydfile.xml"
  check "an export file is a zip archive" grep -qx 'application/x-nydfile application/zip' "$mime/subclasses"

  check "manual page" test -s "$root/usr/share/man/man1/$name.1.gz"
  check "copyright file" test -s "$root/usr/share/doc/$name/copyright"
  check "Debian change log names this version" has_line "^$name \\($(dpkg-deb -f "$work/package.deb" Version)\\) " \
    "$(zcat "$root/usr/share/doc/$name/changelog.gz" | head -1)"
  finish
  ;;

start)
  # Started through the link in bin/, as the desktop does: the program finds its install folder
  # through the real path of its executable.
  user_folders "$work/start"
  run_program "$root/usr/bin/$name" && rc=0 || rc=$?
  check "program ends with 0 (got $rc)" test "$rc" -eq 0
  userdir="$XDG_DATA_HOME/NorvanVideoDownloader"
  check "per-user folder written" test -d "$userdir"
  check "data.db copied into the per-user folder" cmp -s "$userdir/data.db" "$installdir/Data/data.db"
  check "engine output folder made" test -d "$userdir/BackendOutputs"
  logs=("$userdir"/*.nxlog)
  check "a log file written" test -s "${logs[0]}"
  missing="$(missing_file_lines)"
  check "no installed file missing: $missing" test -z "$missing"

  # The check above can see a missing file: the same start from a copy without them.
  user_folders "$work/start-broken"
  broken="$work/broken"
  rm -rf "$broken"
  cp -a "$installdir" "$broken"
  rm "$broken/Data/data.db" "$broken/langs.txt"
  run_program "$broken/$name" || true
  missing="$(missing_file_lines)"
  check "a missing Data/data.db is seen" grep -q 'FInterfaceFormatsFilePath not found' <<<"$missing"
  check "a missing langs.txt is seen" grep -q 'langs.txt' <<<"$missing"

  # An export file opened from the file manager: the desktop entry's command with the file.
  user_folders "$work/start-file"
  mkdir -p "$work/start-file/My Lists"
  list="$work/start-file/My Lists/videos.nvf"
  # An empty zip archive: its end record alone.
  { printf 'PK\005\006'; head -c 18 /dev/zero; } >"$list"
  exec_cmd="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$name.desktop")"
  read -r -a words <<<"$exec_cmd"
  args=()
  for w in "${words[@]}"; do
    if [ "$w" = "%f" ]; then args+=("$list"); else args+=("$w"); fi
  done
  PATH="$root/usr/bin:$PATH" run_program "${args[@]}" && rc=0 || rc=$?
  check "program started with an export file ends with 0 (got $rc)" test "$rc" -eq 0
  check "it ran from the package (its per-user copy of data.db)" \
    cmp -s "$XDG_DATA_HOME/NorvanVideoDownloader/data.db" "$installdir/Data/data.db"
  missing="$(missing_file_lines)"
  check "no installed file missing: $missing" test -z "$missing"
  finish
  ;;

fileasc)
  registered() { test -f "$XDG_DATA_HOME/mime/packages/NYDFile.xml" -o -f "$XDG_DATA_HOME/applications/norvan-nydfile.desktop"; }
  # Installed: the package's registration lies in the system's data folders.
  user_folders "$work/fileasc-installed"
  XDG_DATA_DIRS="$root/usr/share:/usr/share" PATH="$root/usr/bin:$PATH" run_program "$root/usr/bin/$name" /fileasc &&
    rc=0 || rc=$?
  check "/fileasc of the installed program ends with 0 (got $rc)" test "$rc" -eq 0
  check "nothing registered for the user" not registered
  check "mimeapps.list untouched" test ! -e "$XDG_CONFIG_HOME/mimeapps.list"
  check "the log tells why" grep -q 'is registered by the system' "$XDG_DATA_HOME"/NorvanVideoDownloader/*.nxlog

  # The same program while the package's files are not among the system's folders.
  user_folders "$work/fileasc-not-installed"
  XDG_DATA_DIRS="/usr/share" PATH="$root/usr/bin:$PATH" run_program "$root/usr/bin/$name" /fileasc || true
  check "without the installed registration it registers for the user" registered

  # The build folder's program is not the installed one: it registers for the user.
  user_folders "$work/fileasc-build"
  XDG_DATA_DIRS="$root/usr/share:/usr/share" PATH="$root/usr/bin:$PATH" run_program "$build/bin/$name" /fileasc &&
    rc=0 || rc=$?
  check "/fileasc of the build folder's program ends with 0 (got $rc)" test "$rc" -eq 0
  check "the build folder's program registers for the user" registered
  check "its desktop entry starts the build folder's program" \
    grep -qF "$build/bin/$name" "$XDG_DATA_HOME/applications/norvan-nydfile.desktop"
  finish
  ;;

lintian)
  start=$(date +%s)
  out="$(lintian --fail-on error --tag-display-limit 0 "$work/package.deb" 2>&1)" && rc=0 || rc=$?
  echo "$out"
  echo "lintian took $(($(date +%s) - start)) s"
  check "lintian reports no error" test "$rc" -eq 0
  check "no E: line" not has_line '^E: ' "$out"
  finish
  ;;

*)
  echo "unknown step $step" >&2
  exit 2
  ;;
esac
