#!/bin/bash
# End-to-end scenario of the real editor: a private desktop (Xvfb, openbox,
# its own config folder), Setwright started on a list of a fresh program
# directory and driven by keys and clicks the way a user does; the saved
# bytes are compared with the expected file.
#
# setwright_e2e.sh <Setwright> [artifact folder]
set -u

setwright_binary=${1:?path of Setwright}
artifacts=${2:-}

readonly run_limit_s=100
readonly started_s=$SECONDS
readonly editor_title='^Sonette列表编辑器$'
readonly move_title='^移动至\.\.\.之后$'
readonly add_title='^手动添加$'
readonly question_title='^SN Setwright V3\.0$'
readonly about_title='^关于 Sonette$'

work=$(mktemp -d "${TMPDIR:-/tmp}/setwright-e2e.XXXXXX") || exit 1
program_dir=$work/program
editor_pid=""
xvfb_pid=""
wm_pid=""

log() { printf 'e2e[setwright]: %s\n' "$*" >&2; }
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
    stop_process "$editor_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    wait 2>/dev/null
    if [ -n "${SONETTE_E2E_KEEP:-}" ]; then log "kept $work"; else rm -rf "$work"; fi
}
trap teardown EXIT
trap 'exit 130' INT TERM

show_file() {
    printf -- '--- %s ---\n' "$1" >&2
    if [ -s "$2" ]; then cat -A "$2" >&2; else echo "(empty or missing)" >&2; fi
}

fail() {
    log "FAIL: $*"
    # What the screen showed, for the artifacts.
    if [ -n "${DISPLAY:-}" ] && [ -n "$artifacts" ] && command -v ffmpeg >/dev/null 2>&1; then
        mkdir -p "$artifacts" &&
            ffmpeg -loglevel error -y -f x11grab -video_size 1024x768 -i "$DISPLAY" \
                -frames:v 1 "$artifacts/setwright_failure.png" 2>/dev/null &&
            log "screenshot: $artifacts/setwright_failure.png"
    fi
    show_file "editor stdout" "$work/editor.out"
    show_file "editor stderr" "$work/editor.err"
    show_file "the list" "$program_dir/Edit.lst"
    exit 1
}

check_editor_alive() {
    [ -n "$editor_pid" ] || return 0
    kill -0 "$editor_pid" 2>/dev/null && return 0
    wait "$editor_pid"
    local status=$?
    editor_pid=""
    fail "the editor ended unexpectedly with status $status"
}

out_of_time() { [ $((SECONDS - started_s)) -ge $run_limit_s ]; }

# wait_for <seconds> <description> <command...>
wait_for() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$1" = editor_gone ] || check_editor_alive
        if [ $SECONDS -ge $deadline ] || out_of_time; then
            fail "timed out after ${limit}s waiting for: $what"
        fi
        sleep 0.1
    done
}

start_desktop() {
    mkdir -p "$work/config" "$work/home" "$work/runtime" "$program_dir"
    chmod 700 "$work/runtime"
    export HOME=$work/home
    export XDG_CONFIG_HOME=$work/config
    export XDG_RUNTIME_DIR=$work/runtime
    export QT_QPA_PLATFORM=xcb
    export LC_ALL=C.UTF-8
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    unset SESSION_MANAGER DBUS_SYSTEM_BUS_ADDRESS

    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.err" 2>&1 &
    xvfb_pid=$!
    wait_for 15 "Xvfb to report its display" grep -q '^[0-9]' "$work/display"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    openbox --sm-disable >"$work/openbox.err" 2>&1 &
    wm_pid=$!
    wait_for 10 "openbox to manage the screen" wm_running
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

install_editor() {
    local bin_dir
    bin_dir=$(dirname "$setwright_binary")
    cp "$setwright_binary" "$program_dir/" || fail "cannot copy $setwright_binary"
    for lib in "$bin_dir"/lib*.so*; do
        [ -e "$lib" ] && cp -P "$lib" "$program_dir/"
    done
}

named_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
window_shown() { [ -n "$(named_window "$1")" ]; }
window_gone() { ! window_shown "$1"; }
window_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
editor_gone() { ! kill -0 "$editor_pid" 2>/dev/null; }

# activate <title regex> <description>: until that window has the keyboard focus.
activate() {
    wait_for 15 "$2 to be shown" window_shown "$1"
    local window deadline=$((SECONDS + 10))
    window=$(named_window "$1")
    until window_has_focus "$window"; do
        if [ $SECONDS -ge $deadline ] || out_of_time; then
            fail "$2 never got the keyboard focus"
        fi
        timeout 3 xdotool windowactivate --sync "$window" >/dev/null 2>&1
        timeout 3 xdotool windowfocus --sync "$window" >/dev/null 2>&1
        window_has_focus "$window" || sleep 0.2
    done
    focused=$window
}

keys() { xdotool key --clearmodifiers --delay 60 "$@"; sleep 0.2; }

# click <x> <y>: a click at a place of the focused window's client area (the
# editor's buttons stand at fixed places).
click() {
    xdotool mousemove --window "$focused" "$1" "$2" click 1
    sleep 0.3
}

list_is() { cmp -s "$program_dir/Edit.lst" "$1"; }

scenario_edit() {
    printf '/music/A.mp3\r\n"/music/B, live.mp3"\r\n/music/C.mp3\r\n/music/D.mp3\r\n' \
        >"$program_dir/Edit.lst"
    # The add window opens in the working folder, where one file matches.
    : >"$work/New song.mp3"
    : >"$work/notes.txt"
    printf '"/music/B, live.mp3"\r\n/music/D.mp3\r\n/music/A.mp3\r\n%s\r\n' "$work/New song.mp3" \
        >"$work/expected.lst"
    cp "$program_dir/Edit.lst" "$work/original.lst"

    step "--help and --version answer without a display and start no editor"
    local out
    out=$(env -u DISPLAY "$program_dir/Setwright" --help 2>&1) || fail "--help exited with $?: $out"
    grep -q -- '--version' <<<"$out" || fail "--help printed: $out"
    out=$(env -u DISPLAY "$program_dir/Setwright" --version 2>&1) || fail "--version exited with $?"
    grep -Eqx 'Setwright 3\.0(\.[0-9]+)*' <<<"$out" || fail "--version printed: $out"
    env -u DISPLAY "$program_dir/Setwright" --bogus >/dev/null 2>&1 && fail "an unknown option was accepted"
    if grep -qs 'LastList=-' "$XDG_CONFIG_HOME/Sonette/Sonette.ini"; then
        fail "an option was stored as LastList"
    fi

    step "starting on the list, as the player does"
    (cd "$work" && exec "$program_dir/Setwright" Edit.lst) >"$work/editor.out" 2>"$work/editor.err" &
    editor_pid=$!
    activate "$editor_title" "the editor"

    step "selecting C with the keys and deleting it with 删除选定"
    # The list takes the focus on its first entry.
    keys Down Down space
    click 334 258 # cm_del
    step "selecting A and moving it after D"
    keys Up Up space
    click 182 258 # cm_move
    activate "$move_title" "the move window"
    keys Down Down Return
    wait_for 10 "the move window to close" window_gone "$move_title"

    step "adding a file of the working folder with 手动添加, Enter and Esc"
    activate "$editor_title" "the editor"
    click 258 258 # cm_add
    activate "$add_title" "the add window"
    click 234 9 # the first (and only) file of the file list
    keys Return Escape
    wait_for 10 "the add window to close" window_gone "$add_title"
    list_is "$work/original.lst" || fail "the list changed before it was saved"

    step "closing before saving asks, and No keeps the editor"
    activate "$editor_title" "the editor"
    keys Escape
    activate "$question_title" "the close question"
    keys Escape
    wait_for 10 "the question to close" window_gone "$question_title"
    check_editor_alive

    step "saving with Enter"
    activate "$editor_title" "the editor"
    keys Return
    wait_for 10 "the saved list" list_is "$work/expected.lst"

    step "the about window opens from its button and hides when the editor is active again"
    click 36 283 # cm_about
    wait_for 10 "the about window" window_shown "$about_title"
    activate "$about_title" "the about window"
    activate "$editor_title" "the editor"
    wait_for 10 "the about window to hide" window_gone "$about_title"

    step "closing after the save asks nothing"
    keys Escape
    wait_for 10 "the editor to end" editor_gone
    wait "$editor_pid"
    local status=$?
    editor_pid=""
    [ $status -eq 0 ] || fail "the editor exited with status $status"
    grep -q 'LastList=Edit.lst' "$XDG_CONFIG_HOME/Sonette/Sonette.ini" ||
        fail "LastList of the editor was not stored"
    if [ -n "$artifacts" ]; then mkdir -p "$artifacts" && cp "$program_dir/Edit.lst" "$artifacts/"; fi
}

focused=""
missing=""
for tool in Xvfb openbox xprop xdotool cmp; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -z "$missing" ] || fail "missing tools:$missing (scripts/bootstrap.sh installs them)"
start_desktop
install_editor
scenario_edit
log "passed in $((SECONDS - started_s))s"
