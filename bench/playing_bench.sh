#!/bin/sh
# What playing costs as a user gets it: CPU seconds and wake-ups a second of
# the whole player (strip shown, session bus, every thread) while it plays a
# 60-s mp3 on a real sound server, beside Audacious (headless and GTK) and mpv
# playing the same file on the same server, the cases taking turns round by
# round.
#
# usage: bench/playing_bench.sh [BUILD_DIR] [ROUNDS] [SECONDS]
#   BUILD_DIR  a build with bin/Sonette (default: build)
#   ROUNDS     rounds of every case (default: 3)
#   SECONDS    measured seconds, after 4 s of settling (default: 20)
#
# The sound servers are started privately here, each with a null sink, and
# stopped at the end: PulseAudio always, PipeWire (with WirePlumber and its
# PulseAudio service) when installed. The user's own servers, settings and
# bus are never touched. SONETTE_BENCH_PER_THREAD=1 prints every thread's
# share of the wake-ups; SONETTE_BENCH_CASES limits the cases (see below).
set -eu

build_dir=$(cd "${1:-build}" && pwd)
rounds=${2:-3}
seconds=${3:-20}
settle=4
sonette_binary="$build_dir/bin/Sonette"

[ -x "$sonette_binary" ] || { echo "missing $sonette_binary: build first" >&2; exit 2; }
for tool in Xvfb dbus-daemon ffmpeg pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "missing $tool (see bench/README.md)" >&2; exit 2; }
done

work=$(mktemp -d)
pids=""
finish() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT INT TERM

mkdir -p "$work/program" "$work/home" "$work/runtime" "$work/results"
chmod 700 "$work/runtime"
cp -a "$build_dir/bin/." "$work/program/"
rm -f "$work/program"/*.lst
clip="$work/clip.mp3"
ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:duration=60" -ac 2 -b:a 128k "$clip"
printf '%s\r\n' "$clip" > "$work/program/bench.lst"
# For the command delays: a quiet and a loud 4-s clip in a loop (the sine
# source peaks at 1/8 of full scale, the loud one at 5/8).
quiet="$work/quiet.mp3"
loud="$work/loud.mp3"
ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:duration=4" -ac 2 -b:a 128k "$quiet"
ffmpeg -loglevel error -f lavfi -i "sine=frequency=440:duration=4" -af volume=5 -ac 2 -b:a 128k "$loud"
printf '%s\r\n%s\r\n' "$quiet" "$loud" > "$work/program/commands.lst"

# Nothing of the user's: home, settings, runtime folder, display and bus are
# all private.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM PULSE_SERVER PIPEWIRE_REMOTE

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
exec 3>&-
DISPLAY=:$(cat "$work/display")
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
pids="$pids $(echo "$bus" | sed -n 2p)"
export DISPLAY DBUS_SESSION_BUS_ADDRESS

# An XEmbed tray, where the player goes in tray mode.
if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel \
        --height 24 >/dev/null 2>&1 &
    pids="$pids $!"
fi

# PulseAudio with a null sink, on a socket of its own.
pulse_socket="$work/pulse.socket"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=no \
    -L "module-native-protocol-unix socket=$pulse_socket auth-anonymous=1" \
    -L "module-null-sink sink_name=bench_null" -L "module-always-sink" \
    >"$work/pulseaudio.log" 2>&1 &
pids="$pids $!"
servers="pulse"
for _ in $(seq 100); do
    PULSE_SERVER="unix:$pulse_socket" pactl info >/dev/null 2>&1 && break
    sleep 0.05
done

# PipeWire with a null sink: its own runtime folder, so that it never meets
# the user's; WirePlumber links the streams, pipewire-pulse serves the peers
# that only speak the PulseAudio protocol.
pipewire_runtime="$work/pipewire-runtime"
if command -v pipewire >/dev/null && command -v wireplumber >/dev/null \
    && command -v pipewire-pulse >/dev/null; then
    mkdir -p "$pipewire_runtime" "$work/pipewire.conf.d"
    chmod 700 "$pipewire_runtime"
    cat > "$work/pipewire.conf.d/null-sink.conf" <<'EOF'
context.objects = [
    { factory = adapter
      args = { factory.name = support.null-audio-sink
               node.name = bench_null
               media.class = Audio/Sink
               audio.position = [ FL FR ]
               monitor.channel-volumes = true } }
]
EOF
    (
        export XDG_RUNTIME_DIR="$pipewire_runtime" XDG_CONFIG_HOME="$work/pipewire-config"
        mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
        cp "$work/pipewire.conf.d/null-sink.conf" "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/"
        pipewire >"$work/pipewire.log" 2>&1 &
        echo $! >"$work/pipewire.pid"
        sleep 0.5
        wireplumber >"$work/wireplumber.log" 2>&1 &
        echo $! >"$work/wireplumber.pid"
        pipewire-pulse >"$work/pipewire-pulse.log" 2>&1 &
        echo $! >"$work/pipewire-pulse.pid"
    )
    pids="$pids $(cat "$work/pipewire.pid" "$work/wireplumber.pid" "$work/pipewire-pulse.pid")"
    for _ in $(seq 100); do
        PULSE_SERVER="unix:$pipewire_runtime/pulse/native" pactl info >/dev/null 2>&1 && break
        sleep 0.05
    done
    # The longest period the graph may run at (2048 frames by default in
    # PipeWire 0.3, 8192 in later ones): SONETTE_BENCH_PIPEWIRE_MAX_QUANTUM.
    if [ -n "${SONETTE_BENCH_PIPEWIRE_MAX_QUANTUM:-}" ]; then
        XDG_RUNTIME_DIR="$pipewire_runtime" pw-metadata -n settings 0 clock.max-quantum \
            "$SONETTE_BENCH_PIPEWIRE_MAX_QUANTUM" >/dev/null
    fi
    servers="$servers pipewire"
fi

# Per thread: id, name, nanoseconds on the CPU, voluntary and involuntary
# context switches.
sample() {
    for task in /proc/"$1"/task/*; do
        read -r run _ < "$task/schedstat" 2>/dev/null || continue
        awk -v tid="${task##*/}" -v run="$run" -v name="$(cat "$task/comm" 2>/dev/null)" '
            $1 == "voluntary_ctxt_switches:" { v = $2 }
            $1 == "nonvoluntary_ctxt_switches:" { n = $2 }
            END { gsub(/ /, "_", name); print tid, name, run, v, n }' "$task/status" 2>/dev/null
    done
}

# One result line from two samples: threads alive at the end count, a thread
# born in between counts from zero.
difference() {
    awk -v seconds="$seconds" -v per_thread="${SONETTE_BENCH_PER_THREAD:-}" '
        FNR == NR { run[$1] = $3; sw[$1] = $4 + $5; next }
        { d_run = $3 - run[$1]; d_sw = $4 + $5 - sw[$1]
          cpu += d_run; wake += d_sw; threads++
          if (per_thread) { by_name[$2] += d_sw; cpu_of[$2] += d_run } }
        END {
            printf "cpu %.3f s  wake-ups %.1f /s  threads %d\n", cpu / 1e9, wake / seconds, threads
            if (per_thread)
                for (n in by_name)
                    printf "    %-18s %7.1f /s  cpu %.3f s\n", n, by_name[n] / seconds, cpu_of[n] / 1e9
        }' "$1" "$2"
}

# Whether the strip was on the screen, for the player's cases.
strip_state() {
    case $1 in sonette*) ;; *) return ;; esac
    command -v xdotool >/dev/null || return
    if [ -n "$(xdotool search --onlyvisible --name '^Sonette$' 2>/dev/null)" ]; then
        echo "  (strip shown)"
    else
        echo "  (strip hidden)"
    fi
}

# Runs one case on one server and prints its result line.
measure_case() {
    case_name=$1
    server=$2
    if [ "$server" = pipewire ]; then
        pulse_address="unix:$pipewire_runtime/pulse/native"
        sonette_output=pipewire
    else
        pulse_address="unix:$pulse_socket"
        sonette_output=pulse
    fi
    config="$work/config-$case_name"
    rm -rf "$config"
    mkdir -p "$config/Sonette"
    # Tray mode is kept from the last run: the player starts in the tray.
    [ "$case_name" = sonette_tray ] && printf '[Main]\nMode=True\n' >"$config/Sonette/Sonette.ini"
    (
        export XDG_CONFIG_HOME="$config" PULSE_SERVER="$pulse_address"
        [ "$server" = pipewire ] && export PIPEWIRE_RUNTIME_DIR="$pipewire_runtime"
        cd "$work"
        case $case_name in
        sonette) exec env SONETTE_AUDIO_OUTPUT="$sonette_output" "$work/program/Sonette" bench.lst ;;
        sonette_null) exec env SONETTE_AUDIO_OUTPUT=null "$work/program/Sonette" bench.lst ;;
        sonette_tray) exec env SONETTE_AUDIO_OUTPUT="$sonette_output" "$work/program/Sonette" bench.lst ;;
        sonette_pulse) exec env SONETTE_AUDIO_OUTPUT=pulse "$work/program/Sonette" bench.lst ;;
        sonette_default) exec env -u SONETTE_AUDIO_OUTPUT "$work/program/Sonette" bench.lst ;;
        audacious_headless) exec audacious -H "$clip" ;;
        audacious_gtk) exec audacious "$clip" ;;
        mpv) exec mpv --no-config --no-video --no-terminal --ao="$sonette_output" "$clip" ;;
        esac
    ) >"$work/$case_name.out" 2>&1 &
    pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "ended early (see its output below)"
        sed 's/^/    /' "$work/$case_name.out" | tail -5
        return
    fi
    sample "$pid" >"$work/before"
    sleep "$seconds"
    sample "$pid" >"$work/after"
    strip=$(strip_state "$case_name")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    difference "$work/before" "$work/after" | sed "1s/\$/$strip/"
}

cases="sonette sonette_null"
command -v trayer >/dev/null && cases="$cases sonette_tray"
command -v audacious >/dev/null && cases="$cases audacious_headless audacious_gtk"
command -v mpv >/dev/null && cases="$cases mpv"
# SONETTE_BENCH_CASES="sonette" measures only the cases named.
cases=${SONETTE_BENCH_CASES:-$cases}

# The player asks PipeWire for periods of 2,048 frames at most (43 ms at
# 48 kHz), fewer when max-quantum is lower.
fragment_of() {
    if [ "$1" = pipewire ]; then
        frames=${SONETTE_BENCH_PIPEWIRE_MAX_QUANTUM:-2048}
        [ "$frames" -le 2048 ] || frames=2048
        echo $(( (frames * 1000 + 47999) / 48000 ))
    else
        echo 5
    fi
}

title() {
    case $1 in
    sonette) echo "Sonette, strip shown ($2 output)" ;;
    sonette_null) echo "Sonette, strip shown (null output)" ;;
    sonette_tray) echo "Sonette, in the tray, windows hidden ($2 output)" ;;
    sonette_pulse) echo "Sonette, strip shown (pulse output on $2)" ;;
    sonette_default) echo "Sonette, strip shown (libmpv's choice of output on $2)" ;;
    audacious_headless) echo "reference: audacious -H" ;;
    audacious_gtk) echo "reference: audacious (GTK window)" ;;
    mpv) echo "reference: mpv --no-config --no-video ($2 output)" ;;
    latency_sonette) echo "Sonette ($2 output): command to what the server plays, $latency_rounds rounds, recorder fragments of $(fragment_of "$2") ms" ;;
    latency_audacious) echo "reference: audacious -H on $2, the same commands through its MPRIS plugin" ;;
    esac
}

echo "playing a 60-s mp3: $seconds s measured after $settle s, $rounds rounds, cases in turn"
echo "servers: $servers (private, null sinks); display $DISPLAY, no window manager"
for round in $(seq "$rounds"); do
    for server in $servers; do
        for c in $cases; do
            # The null output is the same on either server, and on
            # PulseAudio the pulse output is the native one.
            [ "$c" = sonette_null ] && [ "$server" != pulse ] && continue
            [ "$c" = sonette_pulse ] && [ "$server" = pulse ] && continue
            {
                printf '  round %s: ' "$round"
                measure_case "$c" "$server"
            } >>"$work/results/$server.$c"
        done
    done
done

# The delay of a media command to what the server plays, sent on the bus
# the way a desktop's media keys send it.
latency_case() {
    server=$1
    player=$2
    # PulseAudio drops a stream's queue on a command whatever the sink's
    # latency, so the recorder may ask for short fragments; on PipeWire it
    # asks for the player's own period, so that the graph keeps the period
    # it would have with the player alone.
    if [ "$server" = pipewire ]; then
        export PULSE_SERVER="unix:$pipewire_runtime/pulse/native" PIPEWIRE_RUNTIME_DIR="$pipewire_runtime"
        output=pipewire
    else
        export PULSE_SERVER="unix:$pulse_socket"
        output=pulse
    fi
    fragment_ms=$(fragment_of "$server")
    export XDG_CONFIG_HOME="$work/config-latency"
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME"
    case $player in
    sonette)
        (cd "$work" && exec env SONETTE_AUDIO_OUTPUT=$output "$work/program/Sonette" commands.lst) \
            >"$work/latency.out" 2>&1 &
        service=org.mpris.MediaPlayer2.Sonette ;;
    audacious)
        (cd "$work" && exec audacious -H "$quiet" "$loud") >"$work/latency.out" 2>&1 &
        service=org.mpris.MediaPlayer2.audacious ;;
    esac
    pid=$!
    sleep 1
    if [ "$player" = audacious ]; then
        audtool plugin-enable mpris2 on
        [ "$(audtool playlist-repeat-status)" = on ] || audtool playlist-repeat-toggle
        sleep 0.5
    fi
    "$build_dir/bench/command_latency" --service "$service" --monitor bench_null.monitor \
        --rounds "$latency_rounds" --fragment-ms "$fragment_ms" || echo "  (incomplete)"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    unset PULSE_SERVER PIPEWIRE_RUNTIME_DIR XDG_CONFIG_HOME
}

latency_rounds=$((rounds * 3))
if [ -x "$build_dir/bench/command_latency" ] && command -v parec >/dev/null; then
    for server in $servers; do
        latency_case "$server" sonette >"$work/results/$server.latency_sonette" 2>&1
        command -v audtool >/dev/null \
            && latency_case "$server" audacious >"$work/results/$server.latency_audacious" 2>&1
    done
else
    echo "no bench/command_latency or parec: the command delays are not measured"
fi

for server in $servers; do
    for c in $cases latency_sonette latency_audacious; do
        [ -s "$work/results/$server.$c" ] || continue
        echo
        echo "== $(title "$c" "$server")"
        cat "$work/results/$server.$c"
    done
done
