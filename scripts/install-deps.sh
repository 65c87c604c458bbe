#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test; with the argument
# "fuzz" also clang and libFuzzer, which only scripts/fuzz.sh needs.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-qpa-plugins libqt6svg6 libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  libsqlite3-dev sqlite3
  libzip-dev zlib1g-dev
  libcurl4-openssl-dev
  libicu-dev
  nlohmann-json3-dev
  libstb-dev
  qtkeychain-qt6-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  yt-dlp ffmpeg
  xvfb xauth
  shared-mime-info desktop-file-utils
  dpkg-dev lintian appstream file binutils imagemagick x11-utils
  python3 procps
  dbus-daemon at-spi2-core python3-pyatspi xclip
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
