#!/bin/sh
# Start-up of the player timed from outside: exec to the strip mapped and to
# the first clip sounding on a 32,767-entry list of real files, against a bare
# Qt window and a bare libmpv client, all under one private Xvfb and session
# bus.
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
    if [ -n "${SONETTE_BENCH_KEEP:-}" ]; then
        echo "kept $work" >&2
    else
        rm -rf "$work"
    fi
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

# The clip first, then files laid out like a real collection's: each one a
# hard link of a copy of the clip (a file takes at most 65,000 links), so
# that every entry of the list exists and plays.
music="$work/music"
write_list() {
    awk -v clip="$clip" -v music="$music" -v n="$1" 'BEGIN {
        printf "%s\r\n", clip
        for (i = 1; i < n; i++)
            printf "%s/Artist %d/Album %d/%02d - Track title %d.mp3\r\n",
                   music, i % 1000, i % 100, i % 20 + 1, i
    }' > "$program_dir/$2"
    perl -e 'use File::Path qw(make_path); use File::Basename; use File::Copy;
             my $clip = shift; my $n = 0; <STDIN>;
             while (<STDIN>) {
                 s/\r?\n$//;
                 my $source = "$clip." . int($n++ / 60000);
                 -e $source or copy($clip, $source) or die "$source: $!\n";
                 make_path(dirname($_));
                 link($source, $_) or $!{EEXIST} or die "$_: $!\n";
             }' "$clip" < "$program_dir/$2"
}
write_list "$entries" bench.lst
write_list 1 one.lst
write_list 100000 large.lst

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=:$(cat "$work/display")
exec 3>&-

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
bus_pid=$(echo "$bus" | sed -n 2p)

export DISPLAY DBUS_SESSION_BUS_ADDRESS
# The player's settings and the shortcut it makes at start go to folders of
# the run's own, never the user's.
mkdir -p "$work/home" "$work/data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
       XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM

pcm="$work/out/audiodump.wav"
sonette="$program_dir/Sonette"
results="$work/results"
mkdir -p "$results"

# The cases, each one probe of one run; the name is the file of its results.
# libmpv's pcm output writes the samples into audiodump.wav in the working
# folder as they reach the output: the first write past the header is the
# first sound.
run_case() {
    case $1 in
    qt_window)
        "$probe" --runs 1 --name Reference -- "$build_dir/bench/startup_qt_window" Reference ;;
    sonette_null)
        SONETTE_AUDIO_OUTPUT=null "$probe" --runs 1 --name Sonette --clip "$clip" \
            --cwd "$work/out" -- "$sonette" bench.lst ;;
    sonette_pcm)
        SONETTE_AUDIO_OUTPUT=pcm "$probe" --runs 1 --name Sonette --clip "$clip" \
            --pcm-file "$pcm" --cwd "$work/out" -- "$sonette" bench.lst ;;
    mpv_client)
        "$probe" --runs 1 --clip "$clip" --pcm-file "$pcm" --cwd "$work/out" \
            -- "$build_dir/bench/startup_mpv_client" "$clip" pcm ;;
    mpv_command)
        "$probe" --runs 1 --clip "$clip" --cwd "$work/out" \
            -- mpv --no-config --ao=null --vo=null "$clip" ;;
    esac
}

title() {
    case $1 in
    qt_window) echo "reference: bare Qt 6 window" ;;
    sonette_null) echo "Sonette, null output" ;;
    sonette_pcm) echo "Sonette, pcm output" ;;
    mpv_client) echo "reference: bare libmpv client, pcm output" ;;
    mpv_command) echo "reference: mpv --no-config --ao=null --vo=null" ;;
    esac
}

cases="qt_window sonette_null sonette_pcm mpv_client"
if command -v mpv >/dev/null; then
    cases="$cases mpv_command"
fi
# SONETTE_BENCH_CASES="sonette_null qt_window" runs only the cases named.
cases=${SONETTE_BENCH_CASES:-$cases}

# One warm-up run of each fills the page cache; then the cases take turns,
# so that a change in the machine's load falls on all of them alike.
for c in $cases; do run_case "$c" >/dev/null 2>&1 || true; done
for round in $(seq "$runs"); do
    for c in $cases; do
        run_case "$c" 2>/dev/null | grep '^run' | sed "s/^run  *1:/round $round:/" >> "$results/$c" || true
    done
done

# "round N:  mapped 21.0 ms  painted 22.0 ms ..." lines to the median,
# minimum and maximum of each moment.
summarise() {
    awk '{ for (i = 3; i + 1 <= NF; i += 3) if ($(i + 2) == "ms") print $i, $(i + 1) }
         $3 == "failed" { failed++ } END { if (failed) print "failed", failed }' "$1" |
    sort -k1,1 -k2,2n |
    awk '$1 == "failed" { print "  failed runs: " $2; next }
         { v[$1, ++n[$1]] = $2 }
         END {
             k = split("mapped painted clip-opened first-samples", order, " ")
             for (j = 1; j <= k; j++) {
                 m = order[j]; c = n[m]
                 if (c == 0) continue
                 med = c % 2 ? v[m, (c + 1) / 2] : (v[m, c / 2] + v[m, c / 2 + 1]) / 2
                 printf "  median %-14s %7.1f ms   (min %.1f, max %.1f, %d runs)\n", m, med, v[m, 1], v[m, c], c
             }
         }'
}

echo "Sonette start-up: $runs rounds, list of $entries entries, display $DISPLAY, no window manager"
echo "times from just before the fork, in milliseconds"
for c in $cases; do
    echo
    echo "== $(title "$c")"
    summarise "$results/$c"
    runs_mapped=$(awk '{ for (i = 3; i + 1 <= NF; i += 3) if ($i == "mapped") printf "%s ", $(i + 1) }' \
        "$results/$c")
    [ -z "$runs_mapped" ] || echo "  mapped, run by run: $runs_mapped"
done
command -v mpv >/dev/null || { echo; echo "== reference: mpv command line: not installed, skipped"; }

# Resident memory of the whole player 2 s after its start, by list size, with
# the session bus (the desktop media interface on) and without one.
resident_kb() {
    (cd "$work/out" && exec "$sonette" "$1") >/dev/null 2>&1 &
    pid=$!
    sleep 2
    kb=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status" 2>/dev/null)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "${kb:-0}"
}

echo
echo "== Sonette, resident memory 2 s after start (null output)"
export SONETTE_AUDIO_OUTPUT=null
for bus in "$DBUS_SESSION_BUS_ADDRESS" unix:path=/nonexistent; do
    [ "$bus" = "$DBUS_SESSION_BUS_ADDRESS" ] && with="with session bus" || with="without session bus"
    one=$(DBUS_SESSION_BUS_ADDRESS=$bus resident_kb one.lst)
    for list in bench.lst large.lst; do
        kb=$(DBUS_SESSION_BUS_ADDRESS=$bus resident_kb "$list")
        lines=$(wc -l < "$program_dir/$list")
        awk -v w="$with" -v n="$lines" -v kb="$kb" -v one="$one" 'BEGIN {
            printf "  %-20s %6d entries: %6.1f MB, %6.1f MB above one entry (%.0f bytes an entry)\n",
                   w, n, kb * 1024 / 1e6, (kb - one) * 1024 / 1e6, (kb - one) * 1024 / n }'
    done
done
