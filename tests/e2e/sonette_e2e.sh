#!/bin/bash
# End-to-end scenarios of the real player: each run builds a private desktop
# (Xvfb, openbox, a session bus, its own config and runtime folders), starts
# Sonette from a fresh program directory and drives it the way a user and a
# media client do (xdotool keys, playerctl), checking what they see.
#
# sonette_e2e.sh <scenario> <Sonette> <make_demo_tones> [artifact folder]
# scenarios: wrap, media_commands, keys, chooser, missing_list, tips, windows, tray, copy,
# compact, pulse_output, accessible, about, command_line, media_interface, no_audio_output;
# installed and deb start the player installed from the build folder named by
# SONETTE_E2E_BUILD_DIR (cmake --install to a temporary prefix, or the
# package that cpack makes, unpacked).
set -u

scenario=${1:?scenario}
sonette_binary=${2:?path of Sonette}
tone_maker=${3:?path of make_demo_tones}
artifacts=${4:-}

# Every wait below is bounded; the whole run stays well under ctest's limit
# so that a hang still ends in diagnostics and a clean teardown.
readonly run_limit_s=100
readonly started_s=$SECONDS

readonly tone1="Demo tone 1 - C5"
readonly tone2="Demo tone 2 - E5"
readonly tone3="Demo tone 3 - G5"

work=$(mktemp -d "${TMPDIR:-/tmp}/sonette-e2e-$scenario.XXXXXX") || exit 1
program_dir=$work/program
player_pid=""
xvfb_pid=""
wm_pid=""
bus_pid=""
follow_pid=""
tray_pid=""
compositor_pid=""
sound_server_pid=""
a11y_pid=""

log() { printf 'e2e[%s]: %s\n' "$scenario" "$*" >&2; }

# Each phase is named in the output, so that a failure says where it was.
step() { log "$((SECONDS - started_s))s: $*"; }

stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    local tries=20
    while [ $tries -gt 0 ]; do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    kill -9 "$pid" 2>/dev/null
}

teardown() {
    stop_process "${sni_pid:-}"
    stop_process "$follow_pid"
    stop_process "$player_pid"
    stop_process "$tray_pid"
    stop_process "$compositor_pid"
    stop_process "$a11y_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    stop_process "$bus_pid"
    stop_process "$sound_server_pid"
    wait 2>/dev/null
    if [ -n "${SONETTE_E2E_KEEP:-}" ]; then
        log "kept $work"
    else
        rm -rf "$work"
    fi
}
trap teardown EXIT
trap 'exit 130' INT TERM

show_file() {
    printf -- '--- %s ---\n' "$1" >&2
    if [ -s "$2" ]; then cat "$2" >&2; else echo "(empty or missing)" >&2; fi
}

fail() {
    log "FAIL: $*"
    show_file "player stdout" "$work/player.out"
    show_file "player stderr" "$work/player.err"
    show_file "settings" "$ini"
    [ -e "$work/follow.log" ] && show_file "titles seen by playerctl --follow" "$work/follow.log"
    show_file "window manager stderr" "$work/openbox.err"
    [ -e "$work/pulseaudio.log" ] && show_file "sound server" "$work/pulseaudio.log"
    exit 1
}

# A player that ends while a scenario waits on it fails the run at once.
check_player_alive() {
    [ -n "$player_pid" ] || return 0
    kill -0 "$player_pid" 2>/dev/null && return 0
    wait "$player_pid"
    local status=$?
    player_pid=""
    fail "the player ended unexpectedly with status $status"
}

out_of_time() { [ $((SECONDS - started_s)) -ge $run_limit_s ]; }

# wait_for <seconds> <description> <command...>: until the command succeeds.
wait_for() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$1" = player_gone ] || check_player_alive
        if [ $SECONDS -ge $deadline ] || out_of_time; then
            fail "timed out after ${limit}s waiting for: $what"
        fi
        sleep 0.1
    done
}

# expect <seconds> <expected output> <command...>: until the command prints
# exactly the expected text.
expect() {
    local limit=$1 expected=$2
    shift 2
    local deadline=$((SECONDS + limit)) got
    while :; do
        got=$("$@" 2>&1)
        [ "$got" = "$expected" ] && return 0
        check_player_alive
        if [ $SECONDS -ge $deadline ] || out_of_time; then
            fail "'$*' printed '$got' for ${limit}s, expected '$expected'"
        fi
        sleep 0.1
    done
}

# ---- the private desktop ------------------------------------------------

start_desktop() {
    mkdir -p "$work/config" "$work/data" "$work/home" "$work/runtime" "$program_dir"
    chmod 700 "$work/runtime"
    export HOME=$work/home
    export XDG_CONFIG_HOME=$work/config
    export XDG_DATA_HOME=$work/data
    export XDG_CACHE_HOME=$work/cache
    export XDG_RUNTIME_DIR=$work/runtime
    export QT_QPA_PLATFORM=xcb
    export SONETTE_AUDIO_OUTPUT=null
    # Window titles are matched as UTF-8 whatever the caller's locale.
    export LC_ALL=C.UTF-8
    unset SESSION_MANAGER DBUS_SYSTEM_BUS_ADDRESS
    ini=$XDG_CONFIG_HOME/Sonette/Sonette.ini

    # Xvfb picks a free display itself and writes its number once it listens.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.err" 2>&1 &
    xvfb_pid=$!
    wait_for 15 "Xvfb to report its display" grep -q '^[0-9]' "$work/display"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY

    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
        >"$work/dbus.err" 2>&1 &
    bus_pid=$!
    wait_for 10 "the session bus" bus_answers

    openbox --sm-disable >"$work/openbox.err" 2>&1 &
    wm_pid=$!
    wait_for 10 "openbox to manage the screen" wm_running
    # An XEmbed tray at the bottom right, where the player's icon goes.
    trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel \
        --height 24 >"$work/trayer.err" 2>&1 &
    tray_pid=$!
    wait_for 10 "the tray" tray_running
    log "desktop on $DISPLAY, bus $DBUS_SESSION_BUS_ADDRESS"
}

bus_answers() {
    dbus-send --session --dest=org.freedesktop.DBus --type=method_call --print-reply \
        / org.freedesktop.DBus.GetId >/dev/null 2>&1
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

tray_running() { xwininfo -root -tree 2>/dev/null | grep -q '"panel": ("panel" "trayer")'; }

# A program directory holds the player, the libraries built beside it, the
# tips and help files and the lists; each scenario gets a fresh one.
install_player() {
    local bin_dir
    bin_dir=$(dirname "$sonette_binary")
    cp "$sonette_binary" "$program_dir/" || fail "cannot copy $sonette_binary"
    for lib in "$bin_dir"/lib*.so* "$bin_dir"/SN_Tips.txt "$bin_dir"/SN_Help.txt; do
        [ -e "$lib" ] && cp -P "$lib" "$program_dir/"
    done
}

# make_tones <folder> <list file> <seconds>
make_tones() {
    mkdir -p "$1"
    "$tone_maker" "$1" "$2" "$3" >"$work/tones.log" 2>&1 || {
        show_file "make_demo_tones" "$work/tones.log"
        fail "make_demo_tones $*"
    }
}

# start_player [arguments...]
start_player() {
    "$program_dir/Sonette" "$@" >"$work/player.out" 2>"$work/player.err" &
    player_pid=$!
    wait_for 20 "the player on the session bus" playerctl_ready
}

playerctl_ready() { playerctl -l 2>/dev/null | grep -qx 'Sonette'; }

pc() { playerctl -p Sonette "$@"; }

title() { pc metadata title; }
url() { pc metadata xesam:url; }

ini_value() {
    [ -f "$ini" ] || return 1
    sed -n "s/^$1=//p" "$ini" | tr -d '\r"'
}

ini_has() { [ "$(ini_value "$1")" = "$2" ]; }

# Places are stored as decimal text with a leading blank when not negative.
ini_is_number() { ini_value "$1" | grep -Eqx -- ' [0-9]+|-[0-9]+'; }

player_gone() { ! kill -0 "$player_pid" 2>/dev/null; }

# Waits for the player to end and checks that it ended with status 0.
expect_clean_exit() {
    wait_for 15 "the player to exit" player_gone
    wait "$player_pid"
    local status=$?
    player_pid=""
    [ $status -eq 0 ] || fail "the player exited with status $status"
}

# ---- the strip window ---------------------------------------------------

strip_window() {
    xdotool search --onlyvisible --name '^Sonette$' 2>/dev/null | while read -r id; do
        # The tray icon is a window of that name too; the strip is the
        # 103 x 13 one.
        xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -q '^WIDTH=103$' && echo "$id"
    done | head -n1
}

playlist_window() { named_window '^Sonette 播放列表$'; }

# geometry <window>: "X,Y WIDTHxHEIGHT".
geometry() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2}
                 END {print x "," y " " w "x" h}'
}

# opacity <window>: the window's _NET_WM_WINDOW_OPACITY, "opaque" when unset
# or full.
opacity() {
    local value
    value=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.* = //p')
    case $value in
    "" | 4294967295) echo opaque ;;
    *) echo translucent ;;
    esac
}

# The tray icon: the embedded window of that name in trayer's panel.
tray_icon() {
    xwininfo -root -tree 2>/dev/null | awk '/"panel": \("panel" "trayer"\)/{p=1; next}
        p && /"Sonette"/ {print $1; exit}'
}

tray_icon_shown() { [ -n "$(tray_icon)" ]; }
tray_icon_gone() { ! tray_icon_shown; }
strip_hidden() { ! strip_shown; }

double_click_tray_icon() {
    local icon
    icon=$(tray_icon)
    [ -n "$icon" ] || fail "no icon in the tray"
    xdotool mousemove --window "$icon" 11 11 sleep 0.2 click --repeat 2 --delay 80 1
}

# The titles of the media interface's track list, in its order, one a line.
track_titles() {
    local ids
    ids=$(dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.Sonette \
        /org/mpris/MediaPlayer2 org.freedesktop.DBus.Properties.Get \
        string:org.mpris.MediaPlayer2.TrackList string:Tracks 2>/dev/null |
        sed -n 's/.*object path "\(.*\)"/\1/p' | paste -sd,)
    [ -n "$ids" ] || return 1
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.Sonette \
        /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.TrackList.GetTracksMetadata \
        "array:objpath:$ids" 2>/dev/null |
        awk '/string "xesam:title"/{getline; sub(/.*string "/, ""); sub(/"$/, ""); print}'
}

strip_position() {
    xdotool getwindowgeometry --shell "$strip" | sed -n 's/^[XY]=//p' | paste -sd,
}

strip_shown() { [ -n "$(strip_window)" ]; }

focus_strip() {
    wait_for 15 "the strip window to be shown" strip_shown
    strip=$(strip_window)
    activate "$strip" "the strip"
}

strip_has_focus() { window_has_focus "$strip"; }

# activate <window> <description>: asks the window manager to activate the
# window until it has the keyboard focus (a request made while the window is
# still being mapped can be dropped).
activate() {
    local deadline=$((SECONDS + 10))
    until window_has_focus "$1"; do
        if [ $SECONDS -ge $deadline ] || out_of_time; then
            fail "$2 never got the keyboard focus (focus: $(xdotool getwindowfocus 2>&1))"
        fi
        timeout 3 xdotool windowactivate --sync "$1" >/dev/null 2>&1
        timeout 3 xdotool windowfocus --sync "$1" >/dev/null 2>&1
        window_has_focus "$1" || sleep 0.2
    done
}

window_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# key <keysym>: one key typed on the strip, which keeps the focus.
key() {
    strip_has_focus || focus_strip
    xdotool key --clearmodifiers "$1"
}

# Takes a picture of the strip with ffmpeg's X11 grabber and checks that
# something was drawn in it (more than one colour).
screenshot_strip() {
    local geometry x y w h shot=$work/strip.png
    geometry=$(xdotool getwindowgeometry --shell "$strip") || fail "no geometry of the strip"
    eval "$geometry" # X, Y, WIDTH, HEIGHT
    x=$X y=$Y w=$WIDTH h=$HEIGHT
    if [ "$w" != 103 ] || [ "$h" != 13 ]; then
        fail "the strip is ${w}x${h} px, expected 103x13"
    fi
    ffmpeg -loglevel error -y -f x11grab -video_size "${w}x${h}" -i "$DISPLAY+$x,$y" \
        -frames:v 1 "$shot" 2>"$work/ffmpeg.err" || {
        show_file "ffmpeg" "$work/ffmpeg.err"
        fail "screenshot of the strip"
    }
    local colours
    colours=$(ffmpeg -loglevel error -i "$shot" -f rawvideo -pix_fmt rgb24 - |
        od -An -v -tx1 -w3 | sort -u | wc -l)
    [ "$colours" -ge 2 ] || fail "the strip shows a single colour"
    if [ -n "$artifacts" ]; then
        mkdir -p "$artifacts" && cp "$shot" "$artifacts/strip.png"
        log "screenshot: $artifacts/strip.png ($colours colours)"
    fi
}

# ---- scenarios ----------------------------------------------------------

# The only list of a program directory plays at once with no settings; the
# short tones play through to the end of the list and wrap to the first.
# Pausing holds the entry; single-track repeat holds it while it plays.
scenario_wrap() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 0.4
    step "starting with the only list and no settings"
    start_player
    wait_for 10 "LastList to be stored" ini_has LastList Demo.lst

    # --follow prints every change of the title, so no entry is missed
    # however short it is.
    playerctl -p Sonette --follow metadata title >"$work/follow.log" 2>/dev/null &
    follow_pid=$!
    wait_for 30 "tones 1, 2, 3 and 1 again in this order" saw_wrap
    expect 5 Playing pc status
    expect 5 Playlist pc loop

    step "pausing holds the entry"
    pc pause
    expect 5 Paused pc status
    local held
    held=$(title)
    hold_still 2 "$held" "while paused"
    pc play
    expect 5 Playing pc status
    wait_for 10 "the next tone after play" title_differs "$held"

    step "single-track repeat holds the entry"
    pc loop Track
    expect 5 Track pc loop
    held=$(title)
    hold_still 2 "$held" "with single-track repeat on"
    expect 5 Playing pc status
    pc loop Playlist
    expect 5 Playlist pc loop
    wait_for 10 "the next tone after repeat off" title_differs "$held"
}

saw_wrap() {
    uniq "$work/follow.log" | grep -v '^$' |
        awk -v a="$tone1" -v b="$tone2" -v c="$tone3" '
            { t[NR] = $0 }
            END {
                for (i = 1; i + 3 <= NR; i++)
                    if (t[i] == a && t[i+1] == b && t[i+2] == c && t[i+3] == a) exit 0
                exit 1
            }'
}

title_differs() { local now; now=$(title 2>/dev/null) && [ -n "$now" ] && [ "$now" != "$1" ]; }

# hold_still <seconds> <title> <why>: the title stays the same for that long
# (several tone lengths), checked every tenth of a second.
hold_still() {
    local until_s=$((SECONDS + $1)) now
    while [ $SECONDS -lt $until_s ]; do
        now=$(title 2>&1)
        [ "$now" = "$2" ] || fail "the entry changed from '$2' to '$now' $3"
        sleep 0.1
    done
}

# A list named on the command line plays (not the other list of the folder)
# and becomes LastList; a media client drives next, previous, play/pause and
# repeat; the stored place comes back on quit.
scenario_media_commands() {
    make_tones "$work/morning" "$program_dir/Morning.lst" 30
    make_tones "$work/evening" "$program_dir/Evening set.lst" 30
    mkdir -p "$XDG_CONFIG_HOME/Sonette"
    printf '[Main]\nLeft=1500\nTop=750\nLastList=Morning.lst\n' >"$ini"
    step "starting with a list on the command line"
    start_player "Evening set.lst"
    wait_for 15 "the strip window to be shown" strip_shown
    strip=$(strip_window)
    expect 5 "100,50" strip_position # 1500 and 750 twips

    expect 10 "$tone1" title
    expect 5 "file://$work/evening/$(uri_name "$tone1").wav" url
    expect 5 Playing pc status
    expect 5 Playlist pc loop
    wait_for 10 "LastList to become the command line's list" ini_has LastList "Evening set.lst"

    step "next and previous"
    pc next;     expect 5 "$tone2" title
    pc next;     expect 5 "$tone3" title
    pc next;     expect 5 "$tone1" title   # the list wraps to the first entry
    pc previous; expect 5 "$tone3" title   # and back to the last
    pc previous; expect 5 "$tone2" title
    expect 5 Playing pc status

    step "play/pause"
    pc play-pause; expect 5 Paused pc status
    expect 5 "$tone2" title
    pc next;       expect 5 "$tone3" title # moving while paused stays paused
    expect 5 Paused pc status
    pc play-pause; expect 5 Playing pc status
    expect 5 "$tone3" title

    step "repeat"
    pc loop Track;    expect 5 Track pc loop
    pc next;          expect 5 "$tone1" title # repeat does not hold a manual next
    expect 5 Track pc loop
    pc loop Playlist; expect 5 Playlist pc loop
    pc loop None;     expect 5 Playlist pc loop # the list always wraps

    step "quitting with x"
    focus_strip
    key x
    expect_clean_exit
    expect 5 " 1500" ini_value Left
    expect 5 " 750" ini_value Top
    expect 5 False ini_value Mode
    expect 5 "Evening set.lst" ini_value LastList
}

# The file URL of a tone: the file name with its blanks escaped.
uri_name() { printf '%s' "$1" | sed 's/ /%20/g'; }

# The stored LastList picks one of two lists; the letter keys typed on the
# strip drive the player in either case; X quits and stores the place.
scenario_keys() {
    make_tones "$work/first" "$program_dir/First.lst" 30
    make_tones "$work/second" "$program_dir/Second.lst" 30
    mkdir -p "$XDG_CONFIG_HOME/Sonette"
    printf '[Main]\nLastList=Second.lst\n' >"$ini"
    step "starting with a stored LastList"
    start_player

    expect 10 "$tone1" title
    expect 5 "file://$work/second/$(uri_name "$tone1").wav" url
    focus_strip
    screenshot_strip
    xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        fail "the strip does not stay on top: $(xprop -id "$strip" _NET_WM_STATE)"

    step "letter keys"
    key n; expect 5 "$tone2" title
    key N; expect 5 "$tone3" title
    key n; expect 5 "$tone1" title
    key b; expect 5 "$tone3" title
    key B; expect 5 "$tone2" title
    expect 5 Playing pc status
    key p; expect 5 Paused pc status
    expect 5 "$tone2" title
    key P; expect 5 Playing pc status
    key r; expect 5 Track pc loop
    key R; expect 5 Playlist pc loop
    # Other letters do nothing: after q the next n moves by exactly one.
    key q; key n; expect 5 "$tone3" title
    expect 5 Playing pc status
    expect 5 Playlist pc loop

    step "quitting with X"
    key X
    expect_clean_exit
    wait_for 5 "Left to be stored as a number" ini_is_number Left
    wait_for 5 "Top to be stored as a number" ini_is_number Top
    expect 5 " 0" ini_value Top
    expect 5 False ini_value Mode
    expect 5 Second.lst ini_value LastList
}

# With two lists and no LastList the chooser asks; closing it unchosen ends
# the player, choosing a list plays it and stores it, and the next start
# takes the stored list without asking.
scenario_chooser() {
    make_tones "$work/alpha" "$program_dir/Alpha.lst" 30
    make_tones "$work/beta" "$program_dir/Beta.lst" 30

    step "starting with two lists and no settings"
    start_player
    wait_for 15 "the chooser window" window_shown '^选择列表$'
    chooser=$(named_window '^选择列表$')
    title_is_empty || fail "an entry plays before a list was chosen: $(title 2>&1)"
    activate "$chooser" "the chooser"
    step "closing the chooser without a choice"
    xdotool key --clearmodifiers alt+F4
    expect_clean_exit
    [ -z "$(ini_value LastList 2>/dev/null)" ] || fail "closing the chooser stored a LastList"

    start_player
    wait_for 15 "the chooser window" window_shown '^选择列表$'
    chooser=$(named_window '^选择列表$')
    activate "$chooser" "the chooser"
    # While the chooser waits, the strip and the media client find nothing
    # to play.
    step "commands while the chooser waits"
    pc next >/dev/null 2>&1
    focus_strip
    key n
    title_is_empty || fail "an entry plays before a list was chosen: $(title 2>&1)"
    activate "$chooser" "the chooser"
    step "choosing the second list"
    # The list has the focus: the second list, then the choose button.
    xdotool key --clearmodifiers Down Down Tab space
    expect 10 "$tone1" title
    expect 5 "file://$work/beta/$(uri_name "$tone1").wav" url
    expect 5 Playing pc status
    wait_for 10 "LastList to be the chosen list" ini_has LastList Beta.lst
    window_shown '^选择列表$' && fail "the chooser stays open after the choice"
    step "quitting and starting again"
    focus_strip
    key x
    expect_clean_exit

    start_player
    expect 10 "$tone1" title
    expect 5 "file://$work/beta/$(uri_name "$tone1").wav" url
    window_shown '^选择列表$' && fail "the chooser asks although LastList is stored"
    focus_strip
    key x
    expect_clean_exit
}

# A list named on the command line that does not exist is reported; the
# strip gives way to the generator, which makes a list of the folder the
# player was started in (picked in the directory chooser) with the exact
# bytes expected; closing the generator brings back the strip with the
# chooser, which offers the new list.
scenario_missing_list() {
    make_tones "$work/alpha" "$program_dir/Alpha.lst" 30
    # No tips window over the windows clicked below.
    mkdir -p "$XDG_CONFIG_HOME/Sonette"
    printf '[Main]\nTips=False\n' >"$ini"
    local media=$HOME/media
    mkdir -p "$media/Sub" "$media/.hidden" "$media/Empty"
    for f in b.MP3 a.mp3 "Live, 1999.mp3" notes.txt .dot.mp3 Sub/c.wma .hidden/d.mp3; do
        : >"$media/$f"
    done
    step "starting with a missing list"
    cd "$media" || fail "cd $media"
    start_player "Missing.lst"
    cd - >/dev/null || fail "cd back"
    wait_for 15 "the message about the missing list" window_shown '^Sonette V3\.0$'
    local box
    box=$(named_window '^Sonette V3\.0$')
    title_is_empty || fail "an entry plays although the list is missing: $(title 2>&1)"
    activate "$box" "the message"
    xdotool key --clearmodifiers Return
    wait_for 10 "the message to close" window_gone '^Sonette V3\.0$'

    step "the generator in place of the strip"
    wait_for 10 "the generator" window_shown '^音乐列表生成$'
    strip_shown && fail "the strip stays shown beside the generator"
    local generator chooser
    generator=$(named_window '^音乐列表生成$')
    activate "$generator" "the generator"
    click_at "$generator" 290 32 # the folder button
    wait_for 10 "the directory chooser" window_shown '^选择目录$'
    chooser=$(named_window '^选择目录$')
    activate "$chooser" "the directory chooser"
    click_at "$chooser" 140 170 # the tree, below its rows: the folder it is in
    click_at "$chooser" 168 14  # OK
    wait_for 10 "the directory chooser to close" window_gone '^选择目录$'
    activate "$generator" "the generator"
    click_at "$generator" 290 110 # the arrow
    local list
    list="$program_dir/Playlist - $(date +%Y-%-m-%-d) - 0.lst"
    wait_for 10 "the new list $list" test -f "$list"
    printf '%s\r\n' "$media/a.mp3" "$media/b.MP3" "$media/Live, 1999.mp3" "$media/Sub/c.wma" \
        >"$work/expected.lst"
    cmp "$work/expected.lst" "$list" || {
        show_file "the new list" "$list"
        fail "the generator wrote other bytes than expected"
    }
    window_shown '^Sonette V3\.0$' && fail "the generator showed a message"

    step "closing the generator brings back the strip and the chooser"
    activate "$generator" "the generator"
    xdotool key --clearmodifiers alt+F4
    wait_for 10 "the list chooser" window_shown '^选择列表$'
    wait_for 10 "the strip to come back" strip_shown
    chooser=$(named_window '^选择列表$')
    activate "$chooser" "the list chooser"
    # The catalogue: Alpha.lst, then the new list; choose it.
    xdotool key --clearmodifiers Down Down Tab space
    wait_for 10 "LastList to be the new list" ini_has LastList "$(basename "$list")"
    focus_strip
    key x
    expect_clean_exit
}

# At a fresh start the tips window opens with its auto-hide mark and closes
# itself once the strip is activated, storing Tips; quitting while it is open
# leaves Tips as it was; closing it with its check box ticked stores False,
# and the next start shows no tips.
scenario_tips() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    step "a fresh start shows the tips"
    start_player
    wait_for 15 "the tips window" window_shown "^$tips_title$auto_hide_mark\$"
    [ -z "$(ini_value Tips 2>/dev/null)" ] || fail "Tips was stored while the tips window is open"
    step "activating the strip closes the tips"
    focus_strip
    wait_for 10 "the tips window to close itself" window_gone "^$tips_title"
    wait_for 5 "Tips to be stored" ini_has Tips True
    key x
    expect_clean_exit

    step "quitting while the tips are open leaves Tips as it was"
    sed -i '/^Tips=/d' "$ini"
    start_player
    wait_for 15 "the tips window" window_shown "^$tips_title$auto_hide_mark\$"
    mpris_quit
    expect_clean_exit
    [ -z "$(ini_value Tips 2>/dev/null)" ] || fail "quitting stored Tips=$(ini_value Tips)"

    step "ticking the check box and closing the tips"
    start_player
    wait_for 15 "the tips window" window_shown "^$tips_title$auto_hide_mark\$"
    local tips
    tips=$(named_window "^$tips_title")
    activate "$tips" "the tips window"
    # The check box "以后不再自动显示" lies at 4,156 and is 153 x 13 pixels.
    xdotool mousemove --window "$tips" 40 162 click 1
    xdotool key --clearmodifiers alt+F4
    wait_for 10 "the tips window to close" window_gone "^$tips_title"
    wait_for 5 "Tips to be stored as False" ini_has Tips False
    focus_strip
    key x
    expect_clean_exit

    step "the next start shows no tips"
    start_player
    expect 10 "$tone1" title
    sleep 1
    window_shown "^$tips_title" && fail "the tips window opened although Tips is False"
    focus_strip
    key x
    expect_clean_exit
    expect 5 False ini_value Tips
}

readonly tips_title="你知道吗？"
readonly auto_hide_mark="（自动隐藏）"

mpris_quit() {
    dbus-send --session --dest=org.mpris.MediaPlayer2.Sonette --type=method_call \
        /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Quit >/dev/null 2>&1 ||
        fail "the Quit call of the media interface"
}

# The copy tool from the playlist window's menu: a list of three tones, one
# of them missing, goes into the folder the player was started in, picked in
# the directory chooser; the missing file is skipped with its message and
# the completion message closes the window.
scenario_copy() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    rm "$work/tones/$tone2.wav" || fail "cannot remove the second tone"
    local destination=$HOME/copies
    mkdir -p "$destination" "$XDG_CONFIG_HOME/Sonette"
    printf '[Main]\nTips=False\n' >"$ini"
    step "starting in the destination folder"
    cd "$destination" || fail "cd $destination"
    start_player
    cd - >/dev/null || fail "cd back"
    expect 10 "$tone1" title
    wait_for 10 "the playlist window" window_shown '^Sonette 播放列表$'
    local playlist copy chooser
    playlist=$(named_window '^Sonette 播放列表$')
    # Active, so that its menu takes the keys.
    activate "$playlist" "the playlist window"

    step "the copy tool from the menu"
    xdotool mousemove --window "$playlist" 20 6 click 3
    sleep 0.5
    # Up from no item is the last one (退出); four more up, past 你知道吗？,
    # 使用说明 and 关于此程序, is 复制列表音乐.
    xdotool key --clearmodifiers Up Up Up Up Up Return
    wait_for 10 "the copy window" window_shown '^复制列表音乐$'
    copy=$(named_window '^复制列表音乐$')
    activate "$copy" "the copy window"
    click_at "$copy" 266 84 # "+"
    wait_for 10 "the directory chooser" window_shown '^选择目录$'
    chooser=$(named_window '^选择目录$')
    activate "$chooser" "the directory chooser"
    click_at "$chooser" 140 170 # the tree, below its rows: the folder it is in
    click_at "$chooser" 168 14  # OK
    wait_for 10 "the directory chooser to close" window_gone '^选择目录$'
    activate "$copy" "the copy window"
    click_at "$copy" 294 108 # the arrow

    step "the missing file is skipped, then the copying completes"
    dismiss_message "the message about the missing file"
    dismiss_message "the completion message"
    wait_for 10 "the copy window to close" window_gone '^复制列表音乐$'
    local name
    for name in "$tone1" "$tone3"; do
        cmp "$work/tones/$name.wav" "$destination/$name.wav" || fail "no true copy of $name"
    done
    local count
    count=$(find "$destination" -mindepth 1 | wc -l)
    [ "$count" -eq 2 ] || fail "the destination holds $(ls -A "$destination")"
    focus_strip
    key x
    expect_clean_exit
}

# dismiss_message <description>: waits for a message box and presses OK.
dismiss_message() {
    wait_for 10 "$1" window_shown '^Sonette V3\.0$'
    local box
    box=$(named_window '^Sonette V3\.0$')
    activate "$box" "$1"
    xdotool key --clearmodifiers Return
    wait_for 10 "$1 to close" window_gone_by_id "$box"
}

window_gone_by_id() { ! xdotool search --onlyvisible --name '^Sonette V3\.0$' 2>/dev/null | grep -qx "$1"; }

# click_at <window> <x> <y>: a left click at a place of the window, in pixels.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "click at $2,$3 in window $1"
    sleep 0.2
}
# The strip and its docked playlist on a first start: place, translucency,
# hover, back to translucent once another window has the focus, the list
# opening on a scroll and closing on a click that plays the entry, and a
# popup menu command that reorders the media interface's track list.
scenario_windows() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    step "first start"
    start_player
    expect 10 "$tone1" title
    wait_for 15 "the strip window to be shown" strip_shown
    strip=$(strip_window)
    wait_for 10 "the playlist window" window_shown '^Sonette 播放列表$'
    local list
    list=$(playlist_window)
    # 1024 px less the playlist's 113, the strip's 103 and the margin's 70.
    expect 5 "738,0 103x13" geometry "$strip"
    expect 5 "841,0 113x16" geometry "$list"
    expect 5 translucent opacity "$strip"
    expect 5 translucent opacity "$list"

    step "hover makes both opaque, another window makes them translucent again"
    xdotool mousemove --window "$strip" 50 6
    expect 5 opaque opacity "$strip"
    expect 5 opaque opacity "$list"
    xmessage -geometry +100+300 "another window" >/dev/null 2>&1 &
    local other_pid=$!
    wait_for 10 "the other window" window_shown '^xmessage$'
    activate "$(named_window '^xmessage$')" "the other window"
    xdotool mousemove 300 500
    expect 5 translucent opacity "$strip"
    expect 5 translucent opacity "$list"
    kill "$other_pid" 2>/dev/null

    step "a scroll opens the list, a click plays the row and closes it"
    xdotool mousemove --window "$list" 40 8 click 5
    expect 5 "841,0 113x100" geometry "$list"
    xdotool mousemove --window "$list" 40 30 click 1
    expect 5 "$tone3" title
    expect 5 "841,0 113x16" geometry "$list"

    step "the popup menu moves the current entry to the top"
    xdotool mousemove --window "$list" 40 8 click 3
    wait_for 5 "the popup menu" popup_menu_shown
    # 转到这首, 临时删除, 上移一位, then 上移至顶 (下移一位 is off on the last entry).
    xdotool key --clearmodifiers Down Down Down Down Return
    expect 5 "$tone3|$tone1|$tone2" joined_track_titles
    expect 5 "$tone3" title
    expect 5 Playing pc status
}

joined_track_titles() { track_titles | paste -sd'|'; }

# A window of the player besides the strip and its playlist ($strip, $list).
popup_menu_shown() {
    xdotool search --onlyvisible --class Sonette 2>/dev/null |
        grep -vx -e "$strip" -e "$list" | grep -q .
}

# To the tray with M and back with a double click on the icon; a quit from
# the tray is remembered, and the next start comes up in the tray.
scenario_tray() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    step "to the tray with m"
    start_player
    expect 10 "$tone1" title
    focus_strip
    key m
    wait_for 5 "the strip to hide" strip_hidden
    window_shown '^Sonette 播放列表$' && fail "the playlist window stays shown in tray mode"
    wait_for 5 "the icon in the tray" tray_icon_shown
    expect 5 Playing pc status

    step "back with a double click on the icon"
    double_click_tray_icon
    wait_for 5 "the strip to come back" strip_shown
    wait_for 5 "the playlist window to come back" window_shown '^Sonette 播放列表$'
    wait_for 5 "the icon to leave the tray" tray_icon_gone

    step "a quit from the tray is remembered"
    focus_strip
    key m
    wait_for 5 "the icon in the tray" tray_icon_shown
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.Sonette \
        /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Quit >/dev/null
    expect_clean_exit
    expect 5 True ini_value Mode

    step "the next start comes up in the tray"
    start_player
    expect 10 "$tone1" title
    wait_for 5 "the icon in the tray" tray_icon_shown
    strip_shown && fail "the strip shows although the player quit from the tray"
    double_click_tray_icon
    wait_for 5 "the strip to come back" strip_shown
    focus_strip
    key x
    expect_clean_exit
    expect 5 False ini_value Mode
}

# ---- the installed layout -----------------------------------------------

build_dir=${SONETTE_E2E_BUILD_DIR:-}

# install_to_prefix <prefix>: cmake --install of the build folder.
install_to_prefix() {
    [ -n "$build_dir" ] || fail "SONETTE_E2E_BUILD_DIR names no build folder"
    cmake --install "$build_dir" --prefix "$1" >"$work/install.log" 2>&1 || {
        show_file "cmake --install" "$work/install.log"
        fail "cmake --install to $1"
    }
}

# check_installed_files <prefix>: the standard layout, and the desktop files
# pass the desktop's own validators.
check_installed_files() {
    local prefix=$1 file
    for file in bin/Sonette bin/Setwright lib/sonette/libSNCtrlib.so lib/sonette/libSNCommon.so \
        lib/sonette/libPathwick.so share/sonette/SN_Tips.txt share/sonette/SN_Help.txt \
        share/applications/sonette.desktop share/metainfo/io.sonette.Sonette.metainfo.xml \
        share/icons/hicolor/scalable/apps/sonette.svg share/icons/hicolor/48x48/apps/sonette.png \
        share/icons/hicolor/256x256/apps/sonette.png share/mime/packages/sonette-list.xml; do
        [ -f "$prefix/$file" ] || fail "$file is not installed under $prefix"
    done
    [ -z "$(find "$prefix" -name '*.lst')" ] || fail "a list is installed under $prefix"
    readelf -d "$prefix/bin/Sonette" | grep -q 'R.*PATH.*\[\$ORIGIN/\.\./lib/sonette\]' ||
        fail "bin/Sonette does not look for its libraries in ../lib/sonette"
    desktop-file-validate "$prefix/share/applications/sonette.desktop" >"$work/validate.log" 2>&1 ||
        { show_file desktop-file-validate "$work/validate.log"; fail "the desktop entry is not valid"; }
    grep -qx 'Exec=Sonette %F' "$prefix/share/applications/sonette.desktop" ||
        fail "the desktop entry does not start Sonette with the files"
    appstreamcli validate --no-net "$prefix/share/metainfo/io.sonette.Sonette.metainfo.xml" \
        >"$work/validate.log" 2>&1 ||
        { show_file "appstreamcli validate" "$work/validate.log"; fail "the metainfo is not valid"; }
    for file in Sonette Setwright; do
        man -l "$prefix/share/man/man1/$file.1" 2>&1 >/dev/null | grep -q . &&
            fail "the manual page of $file has errors"
        man -l "$prefix/share/man/man1/$file.1" 2>/dev/null | grep -q "^NAME" ||
            fail "the manual page of $file does not render"
    done
}

# run_installed <bin folder>: the installed player keeps its lists in
# $XDG_DATA_HOME/Sonette (made on the first start, private), finds its
# libraries, tips and help in the install, takes relative entries from the
# list folder, and writes no shortcut of its own: the package entry is it.
run_installed() {
    program_dir=$1
    local lists=$XDG_DATA_HOME/Sonette
    [ -e "$lists" ] && fail "$lists exists before the first start"
    step "the first start makes the list folder"
    "$program_dir/Sonette" >"$work/player.out" 2>"$work/player.err" &
    player_pid=$!
    wait_for 15 "the list folder" test -d "$lists"
    [ "$(stat -c %a "$lists")" = 700 ] || fail "$lists is not private"
    # No list at all is met as in an empty program directory: the message
    # about the missing list, then the generator.
    wait_for 15 "the message about the missing list" window_shown '^Sonette V3\.0$'
    stop_process "$player_pid"
    wait "$player_pid" 2>/dev/null
    player_pid=""

    step "a list with relative entries in the list folder plays"
    make_tones "$lists/tones" "$work/full.lst" 30
    sed "s|^$lists/||" "$work/full.lst" >"$lists/Installed.lst"
    grep -q '^tones/' "$lists/Installed.lst" || fail "the list has no relative entries"
    start_player
    expect 10 "$tone1" title
    expect 5 "file://$lists/tones/$(uri_name "$tone1").wav" url
    wait_for 10 "LastList to be stored" ini_has LastList Installed.lst
    # The tips come from share/sonette; without them a message would say so.
    wait_for 15 "the tips window" window_shown "^$tips_title"
    window_shown '^Sonette V3\.0$' && fail "a message shows beside the tips: $(cat "$work/player.err")"
    grep -q 'SN_Tips' "$work/player.err" && fail "the tips file was not found: $(cat "$work/player.err")"
    wait_for 15 "the strip window to be shown" strip_shown
    strip=$(strip_window)
    xprop -id "$strip" WM_CLASS | grep -q '"Sonette"' ||
        fail "the strip's window class is not the desktop entry's StartupWMClass"
    [ -e "$XDG_DATA_HOME/applications/- Corvid - Sonette.desktop" ] &&
        fail "the installed player wrote a shortcut of its own"
    pc next
    expect 5 "$tone2" title
    focus_strip
    key x
    expect_clean_exit
}

scenario_installed() {
    local prefix="$work/prefix with blank"
    step "cmake --install to $prefix"
    install_to_prefix "$prefix"
    check_installed_files "$prefix"
    run_installed "$prefix/bin"
}

# The Debian package: its run-time dependencies are declared and resolve on
# this system (apt's simulation), and the programs it holds run unpacked.
scenario_deb() {
    [ -n "$build_dir" ] || fail "SONETTE_E2E_BUILD_DIR names no build folder"
    step "cpack -G DEB"
    (cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package") \
        >"$work/cpack.log" 2>&1 || { show_file cpack "$work/cpack.log"; fail "cpack -G DEB"; }
    local deb
    deb=$(ls "$work"/package/sonette_*_*.deb 2>/dev/null | head -n1)
    [ -n "$deb" ] || { show_file cpack "$work/cpack.log"; fail "cpack made no sonette_….deb"; }
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    for dependency in libmpv2 libqt6widgets6 libqt6dbus6 qt6-qpa-plugins fonts-noto-cjk; do
        printf '%s\n' "$depends" | grep -q "\b$dependency\b" || fail "the package does not depend on $dependency: $depends"
    done
    dpkg-deb -c "$deb" >"$work/contents.txt" || fail "dpkg-deb -c"
    grep -q ' \./usr/bin/Sonette$' "$work/contents.txt" || fail "the package holds no /usr/bin/Sonette"
    if [ "$(id -u)" = 0 ]; then
        apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
            { show_file "apt-get install --simulate" "$work/apt.log"; fail "the package does not install"; }
    fi
    dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
    check_installed_files "$work/root/usr"
    run_installed "$work/root/usr/bin"
}

# ---- the compact window of tray mode -----------------------------------

# A compositor, so that the windows' opacity is what the screen shows.
start_compositor() {
    xcompmgr >"$work/xcompmgr.err" 2>&1 &
    compositor_pid=$!
    wait_for 5 "the compositor" compositor_running
}

compositor_running() { xwininfo -root -tree 2>/dev/null | grep -q '"xcompmgr"'; }

compact_window() { named_window '^Sonette 控制面板$'; }
compact_shown() { [ -n "$(compact_window)" ]; }
compact_hidden() { ! compact_shown; }

# The pointer moves about over the tray icon, as a user's does, until the
# compact window shows (the icon reports a pointer that moved over it).
hover_tray_icon() {
    local icon deadline=$((SECONDS + 5))
    icon=$(tray_icon)
    [ -n "$icon" ] || fail "no icon in the tray"
    until compact_shown; do
        [ $SECONDS -lt $deadline ] || fail "the compact window never showed under the pointer"
        xdotool mousemove --window "$icon" 8 11 sleep 0.15 mousemove --window "$icon" 13 11 \
            sleep 0.15
    done
    compact=$(compact_window)
}

# compact_click <x> <y> [button]: the pointer onto a place of the compact
# window, then a click there; a MyComBut turns into a push button only under
# a pointer that moved over it.
compact_click() {
    xdotool mousemove --window "$compact" "$1" "$2" sleep 0.2 \
        mousemove --window "$compact" "$(($1 + 1))" "$2" sleep 0.2 click "${3:-1}" ||
        fail "click at $1,$2 in the compact window"
    sleep 0.2
}

# A click on the repeat box; the pointer then leaves it, so that its look is
# not a hover's.
click_repeat_box() {
    compact_click 38 118
    xdotool mousemove --window "$compact" 140 146
}

# The pixels of the repeat box (0,108 77x21 in the window) as one checksum.
repeat_box_look() {
    local x y
    eval "$(xdotool getwindowgeometry --shell "$compact")"
    x=$X y=$((Y + 108))
    ffmpeg -loglevel error -f x11grab -draw_mouse 0 -video_size 77x21 -i "$DISPLAY+$x,$y" \
        -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>"$work/ffmpeg.err" | md5sum | cut -d' ' -f1

}

# hidden_within <seconds> <since>: the compact window hides by then, counted
# from EPOCHREALTIME <since>.
hidden_within() {
    wait_for 5 "the compact window to hide" compact_hidden
    local took
    took=$(awk -v now="$EPOCHREALTIME" -v since="$2" 'BEGIN { printf "%.2f", now - since }')
    log "hidden after ${took}s"
    awk -v took="$took" -v limit="$1" 'BEGIN { exit !(took <= limit) }' ||
        fail "the compact window hid after ${took}s, not within $1s"
}

# In tray mode the pointer over the icon shows the compact window at its
# place; it hides by itself within one tick unless the user works in it, and
# fades once another window is activated; it narrows and widens; its menu
# reorders the track list while the open menu keeps it; its repeat box and
# the media client's loop change the repeat state once per press each; its
# show command brings the strip and the playlist back and takes the icon
# away; its quit in tray mode remembers the tray.
scenario_compact() {
    start_compositor
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    mkdir -p "$XDG_CONFIG_HOME/Sonette"
    printf '[Main]\nMode=True\nTips=False\n' >"$ini"
    step "starting in the tray"
    start_player
    expect 10 "$tone1" title
    wait_for 5 "the icon in the tray" tray_icon_shown
    strip_shown && fail "the strip shows in tray mode"

    step "the pointer over the icon shows the window at its place"
    hover_tray_icon
    local shown_at=$EPOCHREALTIME
    # 1024 px less its 199 and 1000 twips; 768 px less its 155 and 500 twips.
    expect 2 "758,580 199x155" geometry "$compact"
    expect 2 opaque opacity "$compact"
    [ "$(xdotool getwindowfocus)" = "$compact" ] && fail "the compact window took the focus"

    step "hovering again does not put off its hiding, which needs no click"
    # For a good second, well before the first tick, which comes 2 s after
    # the first hover.
    while awk -v now="$EPOCHREALTIME" -v since="$shown_at" 'BEGIN { exit !(now - since < 1.1) }'; do
        xdotool mousemove --window "$(tray_icon)" 9 11 sleep 0.15 \
            mousemove --window "$(tray_icon)" 12 11 sleep 0.15
    done
    xdotool mousemove 300 300
    hidden_within 2.5 "$shown_at"
    expect 2 opaque opacity "$(xdotool search --name '^Sonette 控制面板$' | head -n1)"

    step "it stays while active and fades when another window is activated"
    hover_tray_icon
    compact_click 140 146 # on the label under the list
    wait_for 5 "the compact window to be active" window_has_focus "$compact"
    xdotool mousemove 300 300
    sleep 4.5
    compact_shown || fail "the active compact window hid"
    xmessage -geometry +100+300 "another window" >/dev/null 2>&1 &
    local other_pid=$!
    wait_for 10 "the other window" window_shown '^xmessage$'
    # The user clicks into the other window (on its text, not its button).
    local other
    other=$(named_window '^xmessage$')
    xdotool mousemove --window "$other" 20 8 click 1
    wait_for 5 "the other window to take the focus" window_has_focus "$other"
    local activated_at=$EPOCHREALTIME
    hidden_within 2.5 "$activated_at"
    kill "$other_pid" 2>/dev/null

    step "narrow and wide"
    hover_tray_icon
    compact_click 38 92 # 播放列表
    # The button column 1000 twips left of the screen's right edge.
    expect 2 "877,580 80x155" geometry "$compact"
    compact_click 38 92
    # 1315 twips further left, as wide as the column and the list.
    expect 2 "790,580 201x155" geometry "$compact"

    step "the menu on the third row moves it to the top, the open menu keeps the window"
    compact_click 120 32 3
    wait_for 5 "the popup menu" compact_menu_shown
    sleep 2.5
    compact_shown || fail "the compact window hid under its menu"
    # 转到这首, 临时删除, 上移一位, then 上移至顶 (下移一位 is off on the last entry).
    xdotool key --clearmodifiers Down Down Down Down Return
    expect 5 "$tone3|$tone1|$tone2" joined_track_titles
    expect 5 "$tone1" title
    expect 5 Playing pc status

    step "the repeat box and the media client's loop, once per press"
    compact_click 140 146
    local unticked ticked
    unticked=$(repeat_box_look)
    click_repeat_box
    expect 5 Track pc loop
    ticked=$(repeat_box_look)
    [ "$ticked" != "$unticked" ] || fail "the repeat box does not show that it is ticked"
    pc loop Playlist
    expect 5 Playlist pc loop
    expect 5 "$unticked" repeat_box_look
    pc loop Track
    expect 5 Track pc loop
    expect 5 "$ticked" repeat_box_look
    click_repeat_box
    expect 5 Playlist pc loop
    expect 5 "$unticked" repeat_box_look

    step "显示主窗体 brings the strip and the playlist back and takes the icon away"
    compact_click 38 8
    wait_for 5 "the strip to come back" strip_shown
    wait_for 5 "the playlist window to come back" window_shown '^Sonette 播放列表$'
    wait_for 5 "the icon to leave the tray" tray_icon_gone
    wait_for 5 "the compact window to hide" compact_hidden

    step "quitting from the compact window in the tray stores Mode True"
    focus_strip
    key m
    wait_for 5 "the icon in the tray" tray_icon_shown
    hover_tray_icon
    compact_click 38 144 # 退出
    expect_clean_exit
    expect 5 True ini_value Mode
}

# A window of the player besides the compact window: its menu.
compact_menu_shown() {
    xdotool search --onlyvisible --class Sonette 2>/dev/null | grep -vx "$compact" |
        while read -r id; do
            # The tray icon is no menu.
            [ "$id" = "$(printf '%d' "$(tray_icon)")" ] || echo "$id"
        done | grep -q .
}

# On a desktop with a StatusNotifierItem host (KDE, GNOME with its
# AppIndicator extension) the icon registers there instead of in the XEmbed
# tray; SONETTE_E2E_SNI_WATCHER names the stand-in watcher and host.
scenario_tray_sni() {
    local watcher=${SONETTE_E2E_SNI_WATCHER:-}
    [ -x "$watcher" ] || fail "SONETTE_E2E_SNI_WATCHER names no watcher"
    "$watcher" >"$work/sni.log" 2>"$work/sni.err" &
    sni_pid=$!
    wait_for 10 "the StatusNotifierItem watcher" grep -qx watching "$work/sni.log"
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    start_player
    expect 10 "$tone1" title
    step "to the tray with m"
    focus_strip
    key m
    wait_for 5 "the strip to hide" strip_hidden
    wait_for 10 "the icon to register with the watcher" grep -q '^registered ' "$work/sni.log"
    tray_icon_shown && fail "the icon is in the XEmbed tray although a StatusNotifierItem host is there"
    local service
    service=$(sed -n 's/^registered \([^ /]*\).*/\1/p' "$work/sni.log" | head -n1)
    expect 5 Active sni_property "$service" Status
    expect 5 Sonette sni_property "$service" Title
    expect 5 Playing pc status
    step "quitting takes the icon away"
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.Sonette \
        /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Quit >/dev/null
    expect_clean_exit
    wait_for 5 "the icon to leave the watcher" grep -q '^unregistered ' "$work/sni.log"
}

# An English locale gives the English interface and the English tips; the
# C locale keeps it Chinese (every other scenario runs in C.UTF-8).
scenario_english() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    cp "$(dirname "$sonette_binary")/SN_Tips_en.txt" "$program_dir/" || fail "no SN_Tips_en.txt in the build"
    step "the options in English and in Chinese"
    LC_ALL=en_US.UTF-8 "$program_dir/Sonette" --help | head -n1 | grep -q '^Usage: ' ||
        fail "--help is not English in en_US.UTF-8: $(LC_ALL=en_US.UTF-8 "$program_dir/Sonette" --help 2>&1 | head -n1)"
    LC_ALL=C "$program_dir/Sonette" --help | head -n1 | grep -q '^用法：' ||
        fail "--help is not Chinese in the C locale: $(LC_ALL=C "$program_dir/Sonette" --help 2>&1 | head -n1)"
    step "starting in en_US.UTF-8"
    LC_ALL=en_US.UTF-8 "$program_dir/Sonette" >"$work/player.out" 2>"$work/player.err" &
    player_pid=$!
    wait_for 20 "the player on the session bus" playerctl_ready
    wait_for 15 "the English tips window" window_shown '^Did you know\? \(hides by itself\)$'
    grep -q 'SN_Tips' "$work/player.err" && fail "the English tips were not found: $(cat "$work/player.err")"
    window_shown '^Sonette V3\.0$' && fail "a message shows beside the tips"
    wait_for 10 "the English playlist window" window_shown '^Sonette Playlist$'
    focus_strip
    key x
    expect_clean_exit

    step "starting in the C locale: Chinese"
    sed -i '/^Tips=/d' "$ini" # the tips show at this start too
    LC_ALL=C "$program_dir/Sonette" >"$work/player.out" 2>"$work/player.err" &
    player_pid=$!
    wait_for 20 "the player on the session bus" playerctl_ready
    # In the C locale Qt writes the old title property WM_NAME as Latin-1,
    # which is what xdotool matches; the UTF-8 title (_NET_WM_NAME) is what
    # the window tree shows and window managers use.
    wait_for 15 "the Chinese tips window" window_titled "$tips_title"
    wait_for 10 "the Chinese playlist window" window_titled 'Sonette 播放列表'
    focus_strip
    key x
    expect_clean_exit
}

# window_titled <text>: a window whose UTF-8 title begins with the text.
window_titled() { xwininfo -root -tree 2>/dev/null | grep -qF -- " \"$1"; }

# sni_property <service> <name>: a text property of the item.
sni_property() {
    dbus-send --session --print-reply --dest="$1" /StatusNotifierItem \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$2" 2>/dev/null |
        sed -n 's/.*string "\(.*\)"$/\1/p'
}

# ---- the accessibility bus -----------------------------------------------

# A private accessibility bus of the session, as a desktop with a screen
# reader has it; the player's Qt bridge and the reader meet on it.
start_accessibility_bus() {
    [ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        fail "missing at-spi2-core or python3-pyatspi (scripts/bootstrap.sh --tests installs them)"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y.err" 2>&1 &
    a11y_pid=$!
    wait_for 10 "the accessibility bus" accessibility_bus_answers
}

accessibility_bus_answers() {
    dbus-send --session --dest=org.a11y.Bus --type=method_call --print-reply \
        /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

accessible() { /usr/bin/python3 "$script_dir/accessible_tree.py" "$@" 2>/dev/null; }

strip_tree() { accessible tree Sonette Sonette; }

# What a screen reader finds, over a private accessibility bus:
# - the strip: eight buttons named by what they do, the play button pressed
#   in while it plays, single-track repeat a checkable button with its state
#   (a check box, as Qt shows checkable buttons; its bridge here shows
#   "checked" and no "checkable"); a press through the bus acts as a click;
# - the playlist window: a list of the entries, the playing one selected;
# - the tips window: every control named, the control library's bar a
#   progress bar;
# - Tab, Space and Enter on the strip;
# - the compact window: the control library's buttons and rules, pressed
#   the same way.
scenario_accessible() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    start_accessibility_bus
    step "starting with the accessibility bridge on"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_player
    expect 10 "$tone1" title
    expect 15 "$(strip_lines "")" strip_tree

    expect 5 "$(playlist_lines 1)" accessible tree Sonette 播放列表
    step "every control of the shown windows is named; the tips bar is a progress bar"
    wait_for 10 "the tips window" window_shown "^$tips_title"
    expect 5 "" accessible unnamed Sonette
    accessible tree Sonette "$tips_title$auto_hide_mark" | grep -qx 'progress bar|提示位置|' ||
        fail "the tips window's bar is no progress bar to a screen reader"
    step "single-track repeat on: the button is checked"
    focus_strip
    key r
    expect 5 "$(strip_lines "checked,")" strip_tree

    step "pressing 下一首 as a screen reader does"
    accessible press Sonette Sonette 下一首 || fail "no button 下一首 to press"
    expect 10 "$tone2" title
    expect 5 "$(playlist_lines 2)" accessible tree Sonette 播放列表

    step "Tab onto 下一首 and Space, on to 上一首 and Enter"
    focus_strip
    tab_to 下一首
    xdotool key --clearmodifiers space
    expect 10 "$tone3" title
    tab_to 上一首
    xdotool key --clearmodifiers Return
    expect 10 "$tone2" title

    step "the compact window of the tray: the control library's buttons and rules"
    accessible press Sonette Sonette 任务栏模式 || fail "no button 任务栏模式 to press"
    wait_for 5 "the icon in the tray" tray_icon_shown
    hover_tray_icon
    expect 5 "$(compact_lines)" accessible tree Sonette 控制面板
    accessible press Sonette 控制面板 退出 || fail "no button 退出 to press"
    expect_clean_exit
}

# The compact window with tone 2 playing and single-track repeat on.
compact_lines() {
    printf '%s\n' \
        "push button|显示主窗体|focusable" \
        "separator|分隔线|" \
        "push button|播放/暂停|focusable" \
        "push button|下一首|focusable" \
        "push button|上一首|focusable" \
        "push button|播放列表|focusable" \
        "separator|分隔线|" \
        "check box|单曲重复|checked,focusable" \
        "separator|分隔线|" \
        "push button|退出|focusable" \
        "list|曲目列表|focusable" \
        "list item|$tone1|focusable" \
        "list item|$tone2|focusable,selected" \
        "list item|$tone3|focusable" \
        "label|曲目列表|"
}

# playlist_lines <selected tone>: the playlist window of the three tones.
playlist_lines() {
    local i tone selected
    echo "list|播放列表|focusable"
    for i in 1 2 3; do
        tone=tone$i
        selected=""
        [ "$i" = "$1" ] && selected=",selected"
        echo "list item|${!tone}|focusable$selected"
    done
}

focused_control() { accessible focused Sonette Sonette; }

# tab_to <name>: Tab until the screen reader says the control has the focus;
# the strip has eight stops.
tab_to() {
    local tabs=0 before
    until [ "$(focused_control)" = "$1" ]; do
        [ $tabs -lt 8 ] || fail "Tab never reached $1 (the focus is on '$(focused_control)')"
        before=$(focused_control)
        xdotool key --clearmodifiers Tab
        wait_for 5 "the focus to leave '$before'" focus_moved_from "$before"
        tabs=$((tabs + 1))
    done
}

focus_moved_from() { [ "$(focused_control)" != "$1" ]; }

# strip_lines <extra state of the repeat button>
strip_lines() {
    printf '%s\n' \
        "push button|播放/暂停|focusable,pressed" \
        "push button|下一首|focusable" \
        "push button|上一首|focusable" \
        "check box|单曲重复(陷入时重复)|${1}focusable" \
        "push button|移动窗体|focusable" \
        "push button|任务栏模式|focusable" \
        "push button|关闭播放器|focusable" \
        "push button|收起播放列表|focusable"
}

# The about window, opened from the playlist window's menu, read as a screen
# reader reads it: its four component lines carry the versions of the
# deliverables beside the player.
scenario_about() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    local editor
    editor=$(dirname "$sonette_binary")/Setwright
    [ -x "$editor" ] || fail "no Setwright beside $sonette_binary"
    cp "$editor" "$program_dir/"
    start_accessibility_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    step "opening the about window from the playlist window's menu"
    start_player
    expect 10 "$tone1" title
    wait_for 10 "the playlist window" window_shown '^Sonette 播放列表$'
    list=$(playlist_window)
    strip=$(strip_window)
    xdotool mousemove --window "$list" 40 8 click 3
    wait_for 5 "the popup menu" popup_menu_shown
    # From the bottom: 退出, 你知道吗？, 使用说明, 关于此程序.
    xdotool key --clearmodifiers Up Up Up Up Return
    wait_for 10 "the about window" window_shown '^关于 Sonette$'

    step "its four lines carry the deliverables' versions"
    local file expected
    for file in Sonette Setwright libSNCtrlib.so libSNCommon.so; do
        expected=$(shown_version "$program_dir/$file")
        [ -n "$expected" ] || fail "no version note in $file"
        wait_for 10 "the about window's line of $file with $expected" about_line_shows "$expected"
    done
    focus_strip
    key x
    expect_clean_exit
}

# The version a deliverable's package note carries.
shown_version() {
    readelf --notes "$1" 2>/dev/null | sed -n 's/.*"version":"\([0-9.]*\)".*/\1/p' | head -n1
}

about_line_shows() {
    accessible tree Sonette "关于 Sonette" | grep -q -- "--  $1|"
}

window_gone() { ! window_shown "$1"; }

named_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

window_shown() { [ -n "$(named_window "$1")" ]; }

title_is_empty() { ! title 2>/dev/null | grep -q .; }

ini=""
script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
missing=""
for tool in Xvfb openbox trayer xcompmgr xmessage xwininfo dbus-daemon dbus-send xprop xdotool playerctl ffmpeg od; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -z "$missing" ] || fail "missing tools:$missing (scripts/bootstrap.sh installs them)"

# ---- a real sound server -------------------------------------------------

# A PulseAudio server of the run's own, on a socket in the run's folder, with
# a null sink whose monitor shows what the player sends; the user's server is
# never touched.
start_sound_server() {
    local tool
    for tool in pulseaudio pactl parec; do
        command -v "$tool" >/dev/null 2>&1 || fail "missing $tool (scripts/bootstrap.sh --tests installs it)"
    done
    export PULSE_SERVER="unix:$work/pulse.socket"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L "module-native-protocol-unix socket=$work/pulse.socket auth-anonymous=1" \
        -L "module-null-sink sink_name=e2e_null" >"$work/pulseaudio.log" 2>&1 &
    sound_server_pid=$!
    wait_for 15 "the sound server" sound_server_answers
}

sound_server_answers() { pactl info >/dev/null 2>&1; }

# The loudest sample the null sink plays within a second and a half, from
# its monitor (in fragments of 20 ms: by default parec gets its first only
# after about 2 s).
monitor_peak() {
    timeout 1.5 parec --latency-msec=20 --raw --format=s16le --channels=1 \
        -d e2e_null.monitor 2>/dev/null |
        od -An -v -td2 -w2 |
        awk '{ v = $1 < 0 ? -$1 : $1; if (v > peak) peak = v } END { print peak + 0 }'
}

sounding() { [ "$(monitor_peak)" -gt 1000 ]; }
silent() { [ "$(monitor_peak)" -lt 100 ]; }

# On PulseAudio's output the tones sound, each one's end is reported when it
# has played (so the list wraps), pause silences the output, and after play
# the paused tone sounds again and still ends. The tones are longer than the
# output's 1-s buffer, as songs are.
scenario_pulse_output() {
    start_sound_server
    export SONETTE_AUDIO_OUTPUT=pulse
    make_tones "$work/tones" "$program_dir/Demo.lst" 1.5
    step "playing on a private PulseAudio server"
    start_player
    playerctl -p Sonette --follow metadata title >"$work/follow.log" 2>/dev/null &
    follow_pid=$!
    wait_for 10 "sound on the sink" sounding
    wait_for 30 "tones 1, 2, 3 and 1 again in this order" saw_wrap

    step "pause silences the output"
    pc pause
    expect 5 Paused pc status
    wait_for 5 "silence on the sink" silent
    local held
    held=$(title)
    pc play
    wait_for 5 "sound on the sink again" sounding
    wait_for 10 "the next tone after play" title_differs "$held"
}

# --help, --version and an unknown option answer without a display and
# start no player; a media file on the command line plays as a temporary
# list and leaves LastList alone; later starts hand their files, a list name
# or nothing (the strip back from the tray) to the running player and exit,
# leaving one strip.
scenario_command_line() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    make_tones "$work/other" "$program_dir/Other set.lst" 30
    mkdir -p "$XDG_CONFIG_HOME/Sonette"
    printf '[Main]\nLastList=Demo.lst\n' >"$ini"

    step "options"
    local out status
    out=$(env -u DISPLAY "$program_dir/Sonette" --help 2>&1) || fail "--help exited with $?: $out"
    grep -q -- '--version' <<<"$out" || fail "--help printed: $out"
    out=$(env -u DISPLAY "$program_dir/Sonette" --version 2>&1) || fail "--version exited with $?"
    grep -Eqx 'Sonette 3\.0(\.[0-9]+)*' <<<"$out" || fail "--version printed: $out"
    env -u DISPLAY "$program_dir/Sonette" --no-such-option >"$work/refused.out" 2>&1
    status=$?
    [ $status -ne 0 ] || fail "an unknown option was accepted"
    grep -q 'no-such-option' "$work/refused.out" || fail "the refusal says: $(cat "$work/refused.out")"
    playerctl_ready && fail "an option started a player"
    expect 1 Demo.lst ini_value LastList

    step "a media file on the command line"
    start_player "$work/tones/$tone2.wav"
    expect 10 "$tone2" title
    expect 5 "$tone2" joined_track_titles
    expect 5 Playing pc status

    step "a second start hands its files over and exits"
    second_start "$work/tones/$tone3.wav" "$work/tones/$tone1.wav"
    expect 10 "$tone3|$tone1" joined_track_titles
    expect 5 "$tone3" title
    expect 5 "file://$work/tones/$(uri_name "$tone3").wav" url
    expect 5 1 strip_count

    step "a second start with a list name changes to that list"
    second_start Other set.lst
    expect 10 "file://$work/other/$(uri_name "$tone1").wav" url
    wait_for 10 "LastList to be the handed list" ini_has LastList "Other set.lst"

    step "a second start with nothing brings the strip back from the tray"
    focus_strip
    key m
    wait_for 5 "the strip to hide" strip_hidden
    second_start
    wait_for 5 "the strip to come back" strip_shown
    wait_for 5 "the icon to leave the tray" tray_icon_gone
    expect 5 1 strip_count
    focus_strip
    key x
    expect_clean_exit
    expect 5 "Other set.lst" ini_value LastList
}

# second_start [arguments...]: a later start, which must end at once with
# status 0 after handing over.
second_start() {
    timeout 15 "$program_dir/Sonette" "$@" >"$work/second.out" 2>&1
    local status=$?
    [ $status -eq 0 ] || {
        show_file "second start" "$work/second.out"
        fail "the second start ended with status $status"
    }
}

strip_count() {
    xdotool search --onlyvisible --name '^Sonette$' 2>/dev/null | while read -r id; do
        xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -q '^WIDTH=103$' && echo "$id"
    done | wc -l
}

# The clock, seeking, the volume, the file's tags and cover, OpenUri and the
# stopped state, as playerctl reads and drives them.
scenario_media_interface() {
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    local song="$work/music/Tagged song.mp3"
    make_tagged_song "$song"
    step "a tagged song with a cover"
    start_player "$song"
    expect 10 "Tagged song" title
    expect 5 "Test Artist" pc metadata artist
    expect 5 "测试专辑" pc metadata album
    wait_for 5 "the length of about 40 s" metadata_between mpris:length 39500000 40500000
    local art
    art=$(pc metadata mpris:artUrl)
    case $art in file://"$XDG_CACHE_HOME"/*) ;; *) fail "the cover is at '$art'" ;; esac
    cmp -s "${art#file://}" "$work/music/cover.png" || fail "the cached cover differs from the embedded one"

    step "position and seeking"
    wait_for 5 "the clock to run" position_between 0.3 10
    pc position 20
    wait_for 5 "the position set to 20 s" position_between 20 23
    pc position 5-
    wait_for 5 "the seek back by 5 s" position_between 15 18.5
    pc pause
    expect 5 Paused pc status
    pc position 30
    sleep 0.5
    position_between 30 30.2 || fail "a seek while paused did not hold: $(pc position)"
    pc play
    pc position 15+ # past the end: the next entry, as Next does
    expect 5 "Tagged song" title # the only entry wraps to itself
    wait_for 5 "the clock back at the start" position_between 0 3

    step "volume"
    pc volume 0.4
    wait_for 5 "the volume 0.4" volume_is 0.4
    pc volume 1.5
    wait_for 5 "the volume kept at 1" volume_is 1

    step "OpenUri"
    pc open "file://$work/tones/$(uri_name "$tone2").wav"
    expect 10 "$tone2" title
    expect 5 "$tone2" joined_track_titles
    dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.Sonette /org/mpris/MediaPlayer2 \
        org.mpris.MediaPlayer2.Player.OpenUri string:"file://$program_dir/Demo.lst" \
        >"$work/open.out" 2>&1 && fail "OpenUri took a list file"
    expect 5 "$tone2" title

    step "Stopped after every entry failed"
    printf '%s\r\n' "$work/gone/a.mp3" "$work/gone/b.mp3" >"$program_dir/Gone.lst"
    second_start Gone.lst
    expect 10 Stopped pc status
    wait_for 5 "no clock while stopped" position_between 0 0
    mpris_quit
    expect_clean_exit
}

# make_tagged_song <path>: 40 s of tone with artist, album and a front cover.
make_tagged_song() {
    local folder
    folder=$(dirname "$1")
    mkdir -p "$folder"
    ffmpeg -loglevel error -y -f lavfi -i color=c=red:s=16x16 -frames:v 1 "$folder/cover.png" &&
        ffmpeg -loglevel error -y -f lavfi -i sine=f=440:d=40 -i "$folder/cover.png" \
            -map 0:a -map 1:v -c:a libmp3lame -c:v copy -id3v2_version 3 \
            -metadata artist="Test Artist" -metadata album="测试专辑" \
            -metadata:s:v comment="Cover (front)" "$1" 2>"$work/ffmpeg.err" ||
        fail "ffmpeg could not make $1: $(cat "$work/ffmpeg.err")"
}

# position_between <low> <high>: playerctl's position in seconds.
position_between() {
    pc position 2>/dev/null | awk -v lo="$1" -v hi="$2" '{ exit !($1 >= lo && $1 <= hi) }'
}

metadata_between() {
    pc metadata "$1" 2>/dev/null | awk -v lo="$2" -v hi="$3" '{ exit !($1 >= lo && $1 <= hi) }'
}

volume_is() {
    pc volume 2>/dev/null | awk -v want="$1" '{ exit !($1 > want - 0.001 && $1 < want + 0.001) }'
}

# With an audio output that cannot be opened, every entry fails: after the
# pass the player says so once in a message and shows Stopped, instead of
# looking as if it played.
scenario_no_audio_output() {
    export SONETTE_AUDIO_OUTPUT=nonexistent
    make_tones "$work/tones" "$program_dir/Demo.lst" 30
    start_player
    wait_for 15 "the message about the audio output" window_shown '^Sonette V3\.0$'
    expect 5 Stopped pc status
    local box
    box=$(named_window '^Sonette V3\.0$')
    activate "$box" "the message"
    xdotool key --clearmodifiers Return
    wait_for 10 "the message to close" window_gone '^Sonette V3\.0$'
    grep -q 'audio output' "$work/player.err" || fail "the log does not name the audio output"
    step "another pass says nothing more"
    pc next
    sleep 2
    window_shown '^Sonette V3\.0$' && fail "the message came back"
    expect 5 Stopped pc status
    mpris_quit
    expect_clean_exit
}

start_desktop
case $scenario in installed | deb) ;; *) install_player ;; esac
case $scenario in
wrap) scenario_wrap ;;
media_commands) scenario_media_commands ;;
keys) scenario_keys ;;
chooser) scenario_chooser ;;
missing_list) scenario_missing_list ;;
copy) scenario_copy ;;
tips) scenario_tips ;;
windows) scenario_windows ;;
tray) scenario_tray ;;
tray_sni) scenario_tray_sni ;;
accessible) scenario_accessible ;;
about) scenario_about ;;
english) scenario_english ;;
installed) scenario_installed ;;
deb) scenario_deb ;;
compact) scenario_compact ;;
pulse_output) scenario_pulse_output ;;
command_line) scenario_command_line ;;
media_interface) scenario_media_interface ;;
no_audio_output) scenario_no_audio_output ;;
*) fail "unknown scenario $scenario" ;;
esac
log "passed in $((SECONDS - started_s))s"
