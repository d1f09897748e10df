#!/usr/bin/env bash
# The real program on a virtual X server under a window manager. Reads through the X server
# where the frames of its windows land and checks them against the places the program gives
# them: the start window at the top-left of the work area, a game menu beside it, the menu
# moved below it by 入力 (a strip of it past the screen's left edge) and back beside it by 入終,
# every tool window of each game's menu where its button places it, and the LOTO6 statistics
# list, which is shown before its layout widens it, with its frame on the screen. Ctrl+Space,
# the input method's toggle, presses no button; a plain Space does. Windows of fixed size offer
# no maximize; the short explanation has a frame the user can move and close it by.
#
# The keyboard as a player meets it, with an input method (fcitx5 with anthy) running: a press
# on the start window's name label after a game switch gives the focus back to the game button,
# so Tab and Space act there; the name box composes Japanese, while the number boxes take the
# digits straight in whatever the toggle does; a number box that Tab or Shift+Tab reaches takes
# the digits typed over its number; Esc closes the help window and the second-copy box, and
# Enter presses the box's OK after a click on its text.
#
# Usage: desktop_test.sh NUMYOSO
# With NUMYOSO_DESKTOP_SHOT=FILE.png set, the screen after LOTO-6 and 入力 is saved there.
set -euo pipefail

program=$1
for tool in Xvfb openbox xdotool xprop xwininfo xdpyinfo dbus-daemon fcitx5 fcitx5-remote iconv od; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [[ -n ${bus_pid:-} ]] && kill "$bus_pid" 2>/dev/null
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [[ -s $work/program.log ]] && { echo "program output:"; cat "$work/program.log"; }
    exit 1
}

# Runs a check every tenth of a second until it holds, for at most `seconds`. This test waits
# for states of the X server, the window manager and the program, not for times: on a loaded
# machine any of them may be slow, so the deadlines are generous, and only a state that never
# comes turns into a failure.
wait_for() {
    local seconds=$1 end
    shift
    end=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

# The X server chooses a free display number itself and writes it out; it is up once it
# answers a client. It does not reset when its last client leaves (the one that asked whether
# it is up, or a window manager that died), which would close it to the next for a moment.
start_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>>"$work/xvfb.log" &
    xvfb=$!
    pids+=("$xvfb")
}
server_up() {
    kill -0 "$xvfb" 2>/dev/null || fail "the X server stopped: $(cat "$work/xvfb.log")"
    [[ -s $work/display ]] && DISPLAY=":$(head -n 1 "$work/display")" xdpyinfo >/dev/null 2>&1
}

# A window manager with its stock settings, none of the user's. It runs once its check window,
# named on the root window, exists; a check window left by one that died does not count.
wm_running() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    [[ $check == *"window id # "* ]] || return 1
    xprop -id "${check##* }" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wm_settled() { wm_running || ! kill -0 "$wm" 2>/dev/null; }

# Should the window manager die at its start (it has found the display closed to it on a loaded
# machine), both start afresh once more, on a display of their own.
for attempt in 1 2; do
    start_server
    wait_for 60 server_up || fail "the X server did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$work/display")"
    XDG_CONFIG_HOME="$work/config" openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm=$!
    pids+=("$wm")
    wait_for 60 wm_settled || fail "the window manager did not start on $DISPLAY: $(cat "$work/openbox.log")"
    wm_running && break
    ((attempt == 1)) || fail "the window manager stopped twice at its start: $(cat "$work/openbox.log")"
    echo "the window manager stopped at its start on $DISPLAY; starting the X server and it once more"
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
done

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"

# The input method: a session bus of its own, and fcitx5 with anthy beside the plain keyboard
# (the toggle, Ctrl+Space, switches between them), with none of the user's settings. The bus
# starts no service on demand: the first question to the input method, asked before the fcitx5
# started here owns its name, would start a second one with the default settings, which takes
# the name and leaves this one to end.
cat >"$work/bus.conf" <<BUS
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work/run</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
bus=$(dbus-daemon --config-file="$work/bus.conf" --fork --nopidfile --print-address=1 --print-pid=1) ||
    fail "the session bus did not start"
bus_pid=$(sed -n 2p <<<"$bus")
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 <<<"$bus")
mkdir -p "$work/im/fcitx5"
cat >"$work/im/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=anthy

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=anthy
Layout=

[GroupOrder]
0=Default
PROFILE
XDG_CONFIG_HOME="$work/im" fcitx5 --disable=all --enable=dbus,xcb,dbusfrontend,anthy,classicui,keyboard \
    >"$work/fcitx5.log" 2>&1 &
im=$!
pids+=("$im")
im_ready() {
    kill -0 "$im" 2>/dev/null || fail "the input method ended: $(cat "$work/fcitx5.log")"
    [[ $(fcitx5-remote -m anthy 2>/dev/null) == anthy ]]
}
wait_for 60 im_ready || fail "the input method did not start: $(cat "$work/fcitx5.log")"

data="$work/drive_c/Program Files (x86)/NUMYOSO"
QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx XDG_DATA_HOME="$work/data" \
    "$program" --drive-c "$work/drive_c" >"$work/program.log" 2>&1 &
pids+=($!)

# The X window of a shown window of the program, found by its name (its role). A window may
# be created or destroyed between two X queries: a query on a window gone fails, and so does
# this, for the caller to ask again. Status 1: none is shown; 2: the search itself failed.
window_of() {
    local ids id
    ids=$(xdotool search --onlyvisible --class numyoso 2>"$work/search.err") ||
        [[ ! -s $work/search.err ]] || return 2
    for id in $ids; do
        if [[ $(xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null) == *"\"$1\""* ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Where the frame of a window lies on the screen: its client's place less the frame's left
# and top edges. Fails while the window is not there or not yet framed.
frame_place() {
    local info extents x y left top
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    [[ -n $x && -n $y ]] || return 1
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
    [[ $extents == *=* ]] || return 1
    IFS=', ' read -r left _ top _ <<<"${extents#*= }"
    echo "$((x - left)) $((y - top))"
}

# Pixels of a place in twips, rounded as the view rounds them.
px() { echo $(( ($1 >= 0 ? $1 + 7 : $1 - 7) / 15 )); }

# Waits until the window is shown with its frame at (left, top) in twips; a failure names the
# last place seen.
expect_place() {
    local form=$1 left=$2 top=$3 want seen="nowhere"
    want="$(px "$left") $(px "$top")"
    placed() {
        local id place
        id=$(window_of "$form") && place=$(frame_place "$id") || return 1
        seen=$place
        [[ $place == "$want" ]]
    }
    wait_for 30 placed || fail "$form: frame at $seen, expected $want"
    echo "ok: $form frame at $want"
}

# Waits until the window is shown and framed with its frame at one place on two reads half a
# second apart: the place it is given once the desktop has framed it, for a click to land on.
settled() {
    local id first second
    id=$(window_of "$1") && first=$(frame_place "$id") || return 1
    sleep 0.5
    id=$(window_of "$1") && second=$(frame_place "$id") || return 1
    [[ $first == "$second" ]]
}

# The actions the window manager allows on a shown window of the program, read once it has
# set them; into `actions`.
read_actions() {
    local id value
    id=$(window_of "$1") && value=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) || return 1
    [[ $value == *=* ]] || return 1
    actions=$value
}

# A left click in the middle of a control, given by its rectangle in twips. The pointer moves
# onto a window found afresh when the one found first has gone in between; the click itself is
# sent once.
click() {
    local form=$1 x=$(( ($2 + $4 / 2) / 15 )) y=$(( ($3 + $5 / 2) / 15 ))
    pointed() {
        local id
        id=$(window_of "$form") && xdotool mousemove --window "$id" "$x" "$y" 2>/dev/null
    }
    wait_for 30 pointed || fail "$form is not shown to click on"
    xdotool click 1
}

wait_for 30 settled Form1 || fail "Form1 did not open"
expect_place Form1 0 0
wait_for 30 read_actions Form1 || fail "Form1: the window manager allows it no actions"
[[ $actions == *_NET_WM_ACTION_MOVE* ]] || fail "Form1 cannot be moved: $actions"
[[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]] || fail "Form1 offers maximize or resize: $actions"
echo "ok: Form1 offers neither maximize nor resize"

click Form1 3360 1680 1215 375                  # LOTO-6
expect_place Form9 5350 0                       # the LOTO6 menu's own place
click Form9 1320 2160 735 375                   # 入力
expect_place Form9 -550 3195                    # below it: its Height 2745 + 450, 550 to its left
if [[ -n ${NUMYOSO_DESKTOP_SHOT:-} ]]; then
    if command -v import >/dev/null; then import -window root "$NUMYOSO_DESKTOP_SHOT"; fi
fi
click Form9 2400 2160 735 375                   # 入終
expect_place Form9 5410 0                       # beside the start window: its Width 5050 + 360
expect_place Form1 0 0

click Form1 1920 2160 1215 375                  # HELP: the short explanation
expect_place Form17 5340 0
wait_for 30 read_actions Form17 || fail "Form17: the window manager allows it no actions"
[[ $actions == *_NET_WM_ACTION_MOVE* && $actions == *_NET_WM_ACTION_CLOSE* ]] ||
    fail "Form17 cannot be moved and closed from its frame: $actions"
echo "ok: Form17 has a frame to move and close it by"

shown() { window_of "$1" >/dev/null; }
gone() {
    local status=0
    window_of "$1" >/dev/null || status=$?
    ((status == 1))
}

# Each game's menu and the tool windows its five buttons open, one at a time: the game button's
# place on the start window, the menu, then for 検索, 予想, 当番号, 統計 and 出現数 the window
# and the place its button gives it (top, left). A second press closes or hides it again.
tool_buttons=("120 2160" "120 1680" "120 1200" "120 240" "120 720")
games=(
    "1200 Form5  Form3 0 10830   Form2 3300 5400   Form4 3300 0   Form14 0 10810   Form6 3345 0"
    "1680 Form9  Form11 2920 11260   Form12 3300 5400   Form10 3345 0   Form15 0 11260   Form13 3345 0"
    "2160 Form24 Form19 2940 12500   Form21 3300 0   Form18 3345 0   Form23 0 12500   Form22 3345 0"
)
for game in "${games[@]}"; do
    read -r button_top menu rest <<<"$game"
    read -r -a tools <<<"$rest"
    click Form1 3360 "$button_top" 1215 375
    wait_for 30 settled "$menu" || fail "$menu did not open"
    for ((b = 0; b < 5; b++)); do
        form=${tools[b * 3]} top=${tools[b * 3 + 1]} left=${tools[b * 3 + 2]}
        read -r button_left button_top <<<"${tool_buttons[b]}"
        click "$menu" "$button_left" "$button_top" 855 375
        expect_place "$form" "$left" "$top"
        click "$menu" "$button_left" "$button_top" 855 375
        wait_for 30 gone "$form" || fail "$form stayed on the screen after its button"
    done
done

# Keys typed into a window of the program, as the desktop delivers them to the active window.
# The window is made active first, found afresh should it have gone in between.
keys() {
    local form=$1
    activated() {
        local id
        id=$(window_of "$form") || return 1
        timeout 10 xdotool windowactivate --sync "$id" 2>/dev/null ||
            timeout 10 xdotool windowfocus --sync "$id" 2>/dev/null
    }
    wait_for 30 activated || fail "$form could not be made the active window"
    xdotool key --clearmodifiers "$2"
}

# The time the program stamps on a window of it as it handles a key or button press there.
user_time() {
    local id
    id=$(window_of "$1") && xprop -id "$id" _NET_WM_USER_TIME 2>/dev/null | awk '/=/ {print $NF}'
}

# Waits until the program has handled the input sent to it so far: a wheel turn on the
# window's top-left corner, where no control lies, comes after it and stamps its user time.
input_handled() {
    local form=$1 before
    before=$(user_time "$form") || before=""
    click_at() {
        local id
        id=$(window_of "$form") && xdotool mousemove --window "$id" 1 1 2>/dev/null
    }
    wait_for 30 click_at || fail "$form is not shown to turn the wheel on"
    xdotool click 4
    stamped() { local now; now=$(user_time "$form") && [[ -n $now && $now != "$before" ]]; }
    wait_for 30 stamped || fail "$form: the program handled no input for 30 seconds"
}

# After a game switch the menu's 統計 button has the focus: Ctrl+Space leaves it unpressed.
# Should it press it all the same, the Space after it would close 統計 again, which the check
# of its place then finds.
click Form1 3360 1680 1215 375                  # LOTO-6
wait_for 30 shown Form9 || fail "Form9 did not open"
keys Form9 ctrl+space
input_handled Form9
gone Form15 || fail "Ctrl+Space pressed 統計"
echo "ok: Ctrl+Space pressed nothing"
keys Form9 space
expect_place Form15 11260 0                     # a plain Space presses 統計
# Its position timer keeps its place in slot 14, where the list opens: once its interval has
# passed, input the program handles after that comes after the timer too.
sleep 0.6
input_handled Form15
click Form15 2340 3600 700 255                  # 全検 (the wide layout)
click Form15 3280 120 735 375                   # the list button: the list where the statistics stood
expect_place Form8 11260 0

# Keys as the desktop delivers them, to the window it made active, with no activation of ours.
press_keys() { xdotool key --clearmodifiers --delay 100 "$@"; }

# After a game switch the focus is in the menu. A press on the start window's name label makes
# it the active window with the focus back on LOTO-6: Tab, Tab reach HELP, and Space presses it.
click Form1 3360 1680 1215 375                  # LOTO-6
wait_for 30 gone Form8 || fail "the game switch left the statistics list open"
click Form1 360 1560 1185 255                   # the name label
press_keys Tab Tab space
wait_for 30 shown Form17 || fail "Tab, Tab and Space after a press on the name label did not press HELP"
gone Form15 || fail "the keys after a press on the name label acted in the menu"
echo "ok: a press on the name label gave the start window its focus back"

# The name box keeps the input method: the toggle, a name typed in romaji, Enter to commit the
# composed name and Enter to keep it.
settings_line() { iconv -f CP932 -t UTF-8 "$data/LOTOPSW.dat" 2>/dev/null | sed -n "$1p" | tr -d '\r'; }
# The state of the input method in the window that has the focus: 1 off, 2 on (0 while no
# window of a program has connected to it).
im_is() { [[ $(fcitx5-remote 2>/dev/null) == "$1" ]]; }
# The toggle once the window's connection to the input method is up; pressed again should the
# first press have come before it was.
toggle_on() {
    local try
    for try in 1 2 3; do
        wait_for 30 im_is 1 || im_is 2 || fail "the input method never reached the window"
        im_is 2 && return 0
        press_keys ctrl+space
        wait_for 3 im_is 2 && return 0
    done
    fail "Ctrl+Space did not turn the input method on in the name box"
}
# The short explanation is placed again once the desktop has framed it: the press waits for that.
wait_for 30 settled Form17 || fail "Form17 did not settle"
click Form17 3600 960 1575 285                  # the name box
toggle_on
press_keys y a m a d a Return
sleep 0.5
press_keys Return
named() { [[ $(settings_line 2) == '"やまだ"' ]]; }
wait_for 30 named || fail "the name box did not keep a name typed through the input method: $(settings_line 2)"
echo "ok: the name box took やまだ through the input method"

# The number boxes never take input-method text: with the toggle pressed in the first box of
# 入力, the digits of a draw go straight in, step on from box to box, and Enter stores it.
click Form1 3360 1680 1215 375                  # LOTO-6
wait_for 30 shown Form9 || fail "Form9 did not open"
click Form9 1320 2160 735 375                   # 入力
expect_place Form9 -550 3195
wait_for 30 im_is 1 || fail "the input method never reached the menu"
press_keys ctrl+space
sleep 0.5
im_is 1 || fail "Ctrl+Space turned the input method on in a number box"
press_keys 0 3 1 1 1 7 2 5 3 0 4 1 0 8 Return
stored() { [[ $(od -An -tx1 "$data/LotoD6.dat" 2>/dev/null | tr -d ' \n') == 01003033313131373235333034313038 ]]; }
wait_for 30 stored || fail "the draw typed after Ctrl+Space was not stored: $(od -An -c "$data/LotoD6.dat" 2>&1)"
echo "ok: the number boxes took the digits straight in after Ctrl+Space"
click Form9 2400 2160 735 375                   # 入終
expect_place Form9 5410 0

# A correction typed over the stored numbers: the draw loaded by its number, Tab to the second
# box, whose number shows selected and gives way to the digits typed; Shift+Tab back to it once
# the digits have stepped the focus on, typed over again; Tab on to the bonus box and Enter.
click Form9 1320 1560 735 375                   # the draw-number box
press_keys 1 Return Tab 1 2 shift+Tab 1 3 Tab Tab Tab Tab Return
corrected() { [[ $(od -An -tx1 "$data/LotoD6.dat" 2>/dev/null | tr -d ' \n') == 01003033313331373235333034313038 ]]; }
wait_for 30 corrected || fail "the numbers typed over after Tab and Shift+Tab were not stored: $(od -An -c "$data/LotoD6.dat" 2>&1)"
echo "ok: Tab and Shift+Tab gave the number boxes their numbers selected, typed over"

# Esc closes the help window.
click Form1 1920 2160 1215 375                  # HELP: the short explanation
wait_for 30 settled Form17 || fail "Form17 did not open"
click Form17 3120 4200 740 375                  # its HELP: the help window
wait_for 30 settled Form20 || fail "Form20 did not open"
keys Form20 Escape
wait_for 30 gone Form20 || fail "Esc left the help window open"
echo "ok: Esc closed the help window"

# A second copy on the same data folder says so in a small box and ends with status 1: Enter
# after a click on the box's text presses its OK, and so does Esc close it.
second_copy() {
    local how=$1 second status=0
    XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx \
        "$program" --drive-c "$work/drive_c" >"$work/second.log" 2>&1 &
    second=$!
    pids+=("$second")
    wait_for 30 settled refusal || fail "the second copy showed no box: $(cat "$work/second.log")"
    if [[ $how == text ]]; then
        click refusal 300 600 1500 150          # the data folder's line
        press_keys Return
    else
        keys refusal Escape
    fi
    ended() { ! kill -0 "$second" 2>/dev/null; }
    wait_for 30 ended || fail "the second copy's box stayed after $how"
    wait "$second" || status=$?
    ((status == 1)) || fail "the second copy ended with $status"
    echo "ok: the second copy's box closed by $how"
}
second_copy text
second_copy Escape
