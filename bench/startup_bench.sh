#!/bin/sh
# Start-up of the player timed from outside: exec to the strip mapped and to
# the first clip sounding on a 32,767-entry list, against a bare Qt window and
# a bare libmpv client, all under one private Xvfb and session bus.
#
# usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a configured build with `ninja bench` done (default: build)
#   RUNS       runs of each program (default: 10)
set -eu

build_dir=$(cd "${1:-build}" && pwd)
runs=${2:-10}
entries=32767
probe="$build_dir/bench/startup_probe"

for tool in "$probe" "$build_dir/bench/startup_qt_window" "$build_dir/bench/startup_mpv_client" \
            "$build_dir/bin/Sonette"; do
    [ -x "$tool" ] || { echo "missing $tool: build the bench target first" >&2; exit 2; }
done
for tool in Xvfb dbus-daemon ffmpeg; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
bus_pid=
finish() {
    [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT INT TERM

# A program directory of its own: the build's programs and libraries, no
# lists but ours, and its own settings, so the real ones stay untouched.
program_dir="$work/program"
mkdir -p "$program_dir" "$work/config" "$work/runtime" "$work/out"
chmod 700 "$work/runtime"
cp -a "$build_dir/bin/." "$program_dir/"
rm -f "$program_dir"/*.lst

clip="$work/clip.mp3"
ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:duration=3" -ac 2 -b:a 128k "$clip"

# The clip first, then paths like a real collection's (they need not exist:
# only the first entry is played).
awk -v clip="$clip" -v n="$entries" 'BEGIN {
    printf "%s\r\n", clip
    for (i = 1; i < n; i++)
        printf "/home/listener/Music/Artist %d/Album %d/%02d - Track title %d.mp3\r\n",
               i % 1000, i % 100, i % 20 + 1, i
}' > "$program_dir/bench.lst"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=:$(cat "$work/display")
exec 3>&-

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
bus_pid=$(echo "$bus" | sed -n 2p)

export DISPLAY DBUS_SESSION_BUS_ADDRESS
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM

pcm="$work/out/audiodump.wav"
sonette="$program_dir/Sonette"

# The first run of each program warms the page cache and is not counted.
measure() {
    title=$1
    shift
    echo "== $title"
    "$probe" --runs 1 "$@" >/dev/null 2>&1 || true
    "$probe" --runs "$runs" "$@" || echo "(some runs failed)"
    echo
}

echo "Sonette start-up, $runs runs each, list of $entries entries, display $DISPLAY, no window manager"
echo

measure "reference: bare Qt 6 window (exec to mapped)" \
    --name Reference -- "$build_dir/bench/startup_qt_window" Reference

export SONETTE_AUDIO_OUTPUT=null
measure "Sonette, null output (exec to strip mapped, to clip opened)" \
    --name Sonette --clip "$clip" --cwd "$work/out" -- "$sonette" bench.lst

# libmpv's pcm output writes the samples into audiodump.wav in the working folder
# as they reach the output: the first write past the header is the first sound.
export SONETTE_AUDIO_OUTPUT=pcm
measure "Sonette, pcm output (exec to strip mapped, clip opened, first samples written)" \
    --name Sonette --clip "$clip" --pcm-file "$pcm" --cwd "$work/out" -- "$sonette" bench.lst

measure "reference: bare libmpv client, pcm output (exec to clip opened, first samples written)" \
    --clip "$clip" --pcm-file "$pcm" --cwd "$work/out" \
    -- "$build_dir/bench/startup_mpv_client" "$clip" pcm

if command -v mpv >/dev/null; then
    measure "reference: mpv --no-config --ao=null --vo=null (exec to clip opened)" \
        --clip "$clip" --cwd "$work/out" -- mpv --no-config --ao=null --vo=null "$clip"
else
    echo "== reference: mpv command line: not installed, skipped"
fi
