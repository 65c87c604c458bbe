#!/usr/bin/env bash
# Builds the Debian package: a Release build in build-package/ with Debian's hardening flags, then
# CPack. Prints the path of the .deb; install it with: apt install ./<that path>
#   package.sh [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The release date in the package's documents is the last commit's, so the same sources give the
# same package.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
  export SOURCE_DATE_EPOCH
fi
# The flags Debian builds its own packages with, every hardening feature on (fortified functions,
# stack protector, read-only relocations bound at start). Passed on every run, so the cache never
# keeps older ones.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cflags="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
scripts/build.sh package \
  "-DCMAKE_C_FLAGS=$cflags" "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "$@"
rm -f build-package/*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/*.deb
