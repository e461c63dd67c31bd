#!/usr/bin/env bash
# How kivaro61 ends on a real terminal (tmux): the exit status of a program that could not run
# (no configuration, a data directory that is not there or on a read-only mount), and a terminal
# smaller than 80x25, which shows what is needed and lets the user leave.
#
# Usage: program_end_terminal_test.sh PATH-TO-KIVARO61
set -u

KIVARO61=$(realpath -e "${1:?usage: program_end_terminal_test.sh PATH-TO-KIVARO61}") || exit 1
NAME=end
source "$(dirname "$0")/tmux_session.sh"

# The pid of kivaro61 in the pane.
program_pid() {
    pgrep -P "$(tmux_ list-panes -t S -F '#{pane_pid}')" | head -n 1
}

# The program has ended with status $1, given the terminal back and gone.
expect_ended() {
    local status=$1 pid=$2 when=$3
    wait_for_row 1 "EXIT=$status" || fail "$when: the program did not end with status $status"
    [[ "$(tmux_ display-message -p -t S '#{alternate_on}')" == 0 ]] ||
        fail "$when: the terminal is still on the program's screen"
    [[ "$(tmux_ display-message -p -t S '#{cursor_flag}')" == 1 ]] ||
        fail "$when: the cursor was not shown again"
    ! kill -0 "$pid" 2>/dev/null || fail "$when: kivaro61 (pid $pid) is still running"
}

# --- No configuration: the message, a key, and a status that says the program did not run. ---
EMPTY="$WORK/empty"
mkdir -p "$EMPTY"
start "$EMPTY"
wait_for_row 10 "         MISSING CONFIGURATION FILE. CANNOT RUN. CHECK FOR VALID INSPECTR.LST," ||
    fail "no missing-configuration screen"
PID=$(program_pid)
keys Enter
expect_ended 1 "$PID" "after the missing-configuration screen"
[[ ! -e "$EMPTY/HINUM.SAV" ]] || fail "the missing configuration wrote HINUM.SAV"
tmux_ kill-server

# --- A data directory that is not there: the message naming it, a key, the status 1. ----------
MISSING="$WORK/nowhere"
make_data_dir "$MISSING"
mkdir -p "$WORK/settings-only"
mv "$MISSING/KIVARO61.cfg" "$WORK/settings-only/"
rmdir "$MISSING"
start "$WORK/settings-only"
wait_for_row 10 "         THE DATA DIRECTORY DOES NOT EXIST. CANNOT RUN." ||
    fail "no screen for a data directory that is not there"
wait_for_row 12 "         C:$(printf '%s\\' "$MISSING" | tr '/' '\\')" ||
    fail "the screen does not name the directory"
PID=$(program_pid)
keys Escape
expect_ended 1 "$PID" "after the screen of a missing data directory"
[[ ! -e "$MISSING" ]] || fail "the missing data directory was created"
tmux_ kill-server

# --- A data directory on a read-only mount (a bind mount made read-only in a mount namespace of
# the program's own): the message, a key, the status 1. Where no mount can be made, skipped. -----
READONLY="$WORK/readonly"
make_data_dir "$READONLY"
if unshare -m sh -c "mount --bind '$READONLY' '$READONLY' && mount -o remount,bind,ro '$READONLY' &&
        ! touch '$READONLY/probe'" 2>/dev/null; then
    cat >"$WORK/read-only-kivaro61" <<SCRIPT
#!/bin/sh
exec unshare -m sh -c "mount --bind '$READONLY' '$READONLY' && mount -o remount,bind,ro '$READONLY' && exec '$KIVARO61'"
SCRIPT
    chmod +x "$WORK/read-only-kivaro61"
    PROGRAM=$KIVARO61
    KIVARO61="$WORK/read-only-kivaro61"
    start "$READONLY"
    KIVARO61=$PROGRAM
    wait_for_row 10 "         THE DATA DIRECTORY CANNOT BE WRITTEN. CANNOT RUN." ||
        fail "no screen for a data directory on a read-only mount"
    wait_for_row 12 "         THE DIRECTORY KIVARO61 WAS STARTED IN" ||
        fail "the screen does not say which directory"
    PID=$(program_pid)
    keys q
    expect_ended 1 "$PID" "after the screen of a read-only data directory"
    tmux_ kill-server
else
    echo "no read-only mount can be made here: that part is skipped"
fi

# --- 80x24: the message wrapped at word boundaries; keys but Q do nothing; Q leaves. ----------
DATA="$WORK/data"
make_data_dir "$DATA"
MESSAGE1="KIVARO61 needs a terminal of 80 columns and 25 rows; this one has 80 columns and"
MESSAGE2="24 rows. Make the window larger, or press Q to leave KIVARO61."
start "$DATA" 24
wait_for_row 1 "$MESSAGE1" || fail "at 80x24 the first line of the message is not \"$MESSAGE1\""
wait_for_row 2 "$MESSAGE2" || fail "at 80x24 the second line of the message is not \"$MESSAGE2\""
PID=$(program_pid)
[[ -n "$PID" ]] || fail "kivaro61 is not running"
touch "$DATA/~x.tmp"
for key in E Escape Y Enter; do keys "$key"; done
sleep 0.3
kill -0 "$PID" 2>/dev/null || fail "a key other than Q ended the program"
wait_for_row 1 "$MESSAGE1" || fail "after other keys the message is gone"
keys q
expect_ended 1 "$PID" "after Q at 80x24"
# The keys typed at the message reached no screen: none of them ran the start-up again (which
# deletes the temporary files), none started an entry.
[[ -e "$DATA/~x.tmp" ]] || fail "a key typed at the message was acted on"
tmux_ kill-server

# --- Ctrl-C leaves the message as well. ---------------------------------------------------------
start "$DATA" 24
wait_for_row 1 "$MESSAGE1" || fail "no message for Ctrl-C"
PID=$(program_pid)
keys C-c
expect_ended 1 "$PID" "after Ctrl-C at 80x24"
tmux_ kill-server

# --- A terminal made large enough shows the menu, and the program works on. -------------------
start "$DATA" 24
wait_for_row 1 "$MESSAGE1" || fail "no message before the resize"
PID=$(program_pid)
tmux_ resize-window -t S -x 80 -y 25
wait_for_row 4 "                                   MAIN MENU" || fail "no main menu at 80x25"
keys Q
wait_for_row 11 "               ║    DO YOU REALLY WANT TO EXIT THIS PROGRAM ?   ║" ||
    fail "Q does not ask whether to exit"
keys Y
expect_ended 0 "$PID" "after Q Y at 80x25"
tmux_ kill-server

echo "program end terminal test passed"
