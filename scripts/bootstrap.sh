#!/bin/sh
# Installs the Debian packages that building and running the programs need;
# with --tests also those of the tests, the benchmarks and the package check.
# Non-interactive and idempotent: packages already present are left alone,
# so a second run costs one dpkg query.
#
#   sh scripts/bootstrap.sh           build and run (scripts/run.sh)
#   sh scripts/bootstrap.sh --tests   build, run and test (scripts/test.sh, CI)
#   sh scripts/bootstrap.sh --harden  also fuzzing and sanitizers (scripts/harden.sh, CI)
set -eu

# Building and running: the compiler and build tools, Qt, libmpv, X11, the
# icon renderer and Qt's translation tools, the fonts.
PACKAGES="
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6dbus6 libqt6svg6 qt6-qpa-plugins
  qt6-l10n-tools qt6-tools-dev-tools
  libmpv-dev libx11-dev libxdamage-dev libfontconfig-dev
  librsvg2-bin
  fonts-noto-cjk fonts-liberation fontconfig
"

# The tests, the benchmarks, the private desktop of the end-to-end tests (with
# an accessibility bus and a screen reader's view of it) and
# the validators of the installed files and the package.
TEST_PACKAGES="
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ffmpeg
  xvfb xauth openbox trayer xcompmgr xdotool x11-utils dbus dbus-x11 playerctl
  pulseaudio pulseaudio-utils
  at-spi2-core python3-pyatspi
  desktop-file-utils binutils-mingw-w64-x86-64
  appstream man-db dpkg-dev debootstrap
"

# --- Fuzzing and sanitizers (scripts/harden.sh) ---------------------------
# clang with libFuzzer and its sanitizer runtimes for the fuzzers, llvm for
# the symbolizer of their reports. The sanitizer build of the test suite uses
# GCC's runtimes (libasan, libubsan), which build-essential brings.
HARDEN_PACKAGES="
  clang libclang-rt-dev llvm
"
# --------------------------------------------------------------------------

case "${1:-}" in
  --tests) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
  --harden) PACKAGES="$PACKAGES $TEST_PACKAGES $HARDEN_PACKAGES" ;;
  "") ;;
  *) echo "usage: sh scripts/bootstrap.sh [--tests | --harden]" >&2; exit 2 ;;
esac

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
