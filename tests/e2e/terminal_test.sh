#!/usr/bin/env bash
# The real kivaro61 on a real terminal: run in tmux at 80x25 on a fresh data directory, the screen
# read back with capture-pane. Proves the terminal backend end to end: the grid drawn as code page
# 437 glyphs in PC colours, keys decoded from what the terminal sends, the terminal given back.
#
# Usage: terminal_test.sh PATH-TO-KIVARO61
set -u

KIVARO61=$(realpath -e "${1:?usage: terminal_test.sh PATH-TO-KIVARO61}") || exit 1
NAME=e2e
source "$(dirname "$0")/tmux_session.sh"

# Polls until file $1 is gone.
wait_gone() {
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -e "$1" ]] || return 0
        sleep 0.1
    done
    return 1
}

TODAY=$(date +%m-%d-%Y)
declare -A MENU=(
    [1]="    $TODAY"
    [2]="                               CITY OF SPRINGFIELD"
    [4]="                                   MAIN MENU"
    [5]="                        ╔═════════════════════════════╗"
    [6]="                        ║                             ║█"
    [7]="                        ║      E - ENTER NEW PERMIT   ║█"
    [16]="                        ║      Q - QUIT               ║█"
    [18]="                        ╚═════════════════════════════╝█"
    [19]="                         ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"
    [21]="                             PRESS LETTER TO SELECT"
)

check_menu() {
    local when=$1 n
    for n in "${!MENU[@]}"; do
        wait_for_row "$n" "${MENU[$n]}" || fail "$when: row $n is not \"${MENU[$n]}\""
    done
}

# --- The main menu, keys it does not offer, and the way out. --------------------------------
DATA="$WORK/data"
make_data_dir "$DATA" "CITY OF SPRINGFIELD"
start "$DATA"
check_menu "at start"
PANE_PID=$(tmux_ list-panes -t S -F '#{pane_pid}')
PROGRAM_PID=$(pgrep -P "$PANE_PID" | head -n 1)
[[ -n "$PROGRAM_PID" ]] || fail "kivaro61 is not running"

# PC colours 1 (blue) and 4 (red) on 7 (white) are ANSI 34, 31 and 47: the PC order is not ANSI's.
has_sgr "    $TODAY" 34 && has_sgr "    $TODAY" 47 ||
    fail "the menu text is not blue on white"
has_sgr "PRESS LETTER TO SELECT" 31 || fail "the prompt is not red"

# Each key the menu does not offer runs the start-up again (which deletes *.tmp in the data
# directory) and redraws the menu.
for key in X F5 Up Escape; do
    touch "$DATA/~x.tmp"
    keys "$key"
    wait_gone "$DATA/~x.tmp" || fail "after $key the start-up did not run again"
    check_menu "after $key"
done

keys Q
wait_for_row 11 "               ║    DO YOU REALLY WANT TO EXIT THIS PROGRAM ?   ║" ||
    fail "Q does not ask whether to exit"
keys Y
wait_for_row 1 "EXIT=0" || fail "Q Y does not end the program with status 0"
if kill -0 "$PROGRAM_PID" 2>/dev/null; then
    fail "kivaro61 (pid $PROGRAM_PID) is still running"
fi
[[ "$(tmux_ list-panes -t S -F '#{pane_current_command}')" == "sleep" ]] ||
    fail "the terminal did not go back to the shell"
stop

# --- H hands the terminal over to the HELP program in the data directory. ------------------
# It replaces kivaro61 (same process) once the terminal is back, in the data directory, although
# kivaro61 was started elsewhere (with a configuration naming that data directory).
HELPING="$WORK/helping"
make_data_dir "$HELPING" "CITY OF SPRINGFIELD"
printf '#!/bin/sh\necho "HELP pid $$ in $(pwd)"\n' >"$HELPING/HELP"
chmod +x "$HELPING/HELP"
mkdir "$WORK/elsewhere"
cp "$HELPING/KIVARO61.cfg" "$WORK/elsewhere/"
start "$WORK/elsewhere"
check_menu "before H"
PROGRAM_PID=$(pgrep -P "$(tmux_ list-panes -t S -F '#{pane_pid}')" | head -n 1)
keys H
wait_for_row 1 "HELP pid $PROGRAM_PID in $HELPING" || fail "H does not hand over to HELP"
wait_for_row 2 "EXIT=0" || fail "HELP's status is not the program's"
stop

# --- Stored bytes are shown as glyphs, never sent to the terminal as they are. ---------------
# The title holds "clear the screen" and "set the window title" sequences and a bell.
HOSTILE="$WORK/hostile"
make_data_dir "$HOSTILE" $'\e[2J\e]0;X\aCITY'
start "$HOSTILE"
wait_for_row 2 "                                 ←[2J←]0;X•CITY" ||
    fail "control bytes in a stored title are not shown as their glyphs"
wait_for_row 1 "    $TODAY" || fail "the title's bytes disturbed the screen"
stop

echo "terminal test passed"
