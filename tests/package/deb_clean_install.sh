#!/bin/bash
# The Debian package on a fresh Debian 12: a minimal system made with
# debootstrap, `apt install ./sonette_….deb` in it, and the installed player
# started there on a list in the user's data folder until a media client sees
# it play. Needs root and Debian's package mirror; it runs in CI (CI=true) or
# when SONETTE_CLEAN_INSTALL=1, and is skipped (77) otherwise.
#
# deb_clean_install.sh <build folder> <make_demo_tones>
set -u

build_dir=${1:?build folder}
tone_maker=${2:?path of make_demo_tones}
mirror=${SONETTE_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "${CI:-}" != true ] && [ "${SONETTE_CLEAN_INSTALL:-}" != 1 ]; then
    echo "clean install: skipped (runs in CI, or with SONETTE_CLEAN_INSTALL=1)"
    exit 77
fi

log() { printf 'clean install: %s\n' "$*" >&2; }
fail() {
    log "FAIL: $*"
    exit 1
}

# skip <why>: the machine cannot give the test its clean system; that is not
# a fault of the package.
skip() {
    echo "clean install: skipped: $*"
    exit 77
}

[ "$(id -u)" = 0 ] || skip "needs root for debootstrap and chroot"
for tool in debootstrap chroot unshare cpack; do
    command -v "$tool" >/dev/null 2>&1 || fail "missing $tool (scripts/bootstrap.sh --tests installs it)"
done
unshare --mount --pid --fork true 2>/dev/null || skip "this machine allows no private mount and process namespaces"
if command -v curl >/dev/null 2>&1; then
    curl -sfI --max-time 20 "$mirror/dists/bookworm/Release" >/dev/null ||
        skip "the package mirror $mirror cannot be reached"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sonette-clean-install.XXXXXX") || exit 1
root=$work/root
# Everything below runs in a mount namespace of its own, so no mount of the
# system can outlive the test; the folder goes afterwards.
trap 'rm -rf --one-file-system "$work"' EXIT

log "cpack -G DEB"
(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/sonette_*_*.deb | head -n1)
[ -f "$deb" ] || fail "no package made"

log "debootstrap bookworm from $mirror"
# A clean system that cannot be made (the mirror fails halfway, say) is the
# machine's trouble, not the package's.
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; skip "debootstrap could not make the clean system"; }
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
cp "$deb" "$root/tmp/"
cp "$tone_maker" "$root/tmp/make_demo_tones"

in_root() { unshare --mount --pid --fork --mount-proc="$root/proc" chroot "$root" /bin/sh -c "$1"; }

log "apt install ./$(basename "$deb")"
in_root "export DEBIAN_FRONTEND=noninteractive; apt-get update -qq &&
         apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
    {
        tail -30 "$work/apt.log" >&2
        # A download that fails says nothing of the package; unmet
        # dependencies do.
        grep -qE "Failed to fetch|Unable to fetch|Temporary failure resolving|Could not resolve" \
            "$work/apt.log" && skip "the mirror failed during apt install"
        fail "apt install of the package"
    }
missing=$(in_root 'ldd /usr/bin/Sonette /usr/bin/Setwright /usr/lib/sonette/*.so' 2>&1 | grep 'not found')
[ -z "$missing" ] || fail "libraries not found: $missing"
[ -f "$root/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so" ] ||
    fail "the package brings no Qt xcb platform plugin"

# The test's own tools come after the package, so they hide no missing dependency.
in_root "export DEBIAN_FRONTEND=noninteractive; apt-get install -y -qq --no-install-recommends dbus-daemon playerctl" \
    >"$work/apt-tools.log" 2>&1 || { tail -30 "$work/apt-tools.log" >&2; fail "apt install of the test tools"; }

log "starting the installed player"
cat >"$root/tmp/run.sh" <<'SCRIPT'
set -u
export HOME=/tmp/home XDG_DATA_HOME=/tmp/home/data XDG_CONFIG_HOME=/tmp/home/config XDG_RUNTIME_DIR=/tmp/home/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" /tmp/tones "$XDG_DATA_HOME/Sonette"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen SONETTE_AUDIO_OUTPUT=null
/tmp/make_demo_tones /tmp/tones "$XDG_DATA_HOME/Sonette/Demo.lst" 5 >/dev/null || exit 1
exec dbus-run-session -- sh -c '
    /usr/bin/Sonette >/tmp/player.log 2>&1 &
    pid=$!
    for i in $(seq 100); do
        [ "$(playerctl -p Sonette status 2>/dev/null)" = Playing ] && break
        sleep 0.1
    done
    echo "status=$(playerctl -p Sonette status 2>&1)"
    echo "title=$(playerctl -p Sonette metadata title 2>&1)"
    playerctl -p Sonette stop >/dev/null 2>&1
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    true'
SCRIPT
result=$(in_root 'sh /tmp/run.sh' 2>/dev/null)
printf '%s\n' "$result" >&2
printf '%s\n' "$result" | grep -qx 'status=Playing' || { cat "$root/tmp/player.log" >&2; fail "the installed player does not play"; }
printf '%s\n' "$result" | grep -qx 'title=Demo tone 1 - C5' || { cat "$root/tmp/player.log" >&2; fail "the installed player plays the wrong entry"; }
log "passed"
