#!/bin/sh
# Installs every Debian package the build, the programs and the tests need.
# Non-interactive and idempotent: packages already present are left alone,
# so a second run costs one dpkg query.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6dbus6 libqt6svg6
  libmpv-dev libx11-dev libxdamage-dev libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ffmpeg
  xvfb xauth openbox trayer xcompmgr xdotool x11-utils dbus dbus-x11 playerctl
  fonts-noto-cjk fonts-liberation fontconfig
  desktop-file-utils binutils-mingw-w64-x86-64
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
echo "bootstrap: installing$missing" >&2
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >&2
