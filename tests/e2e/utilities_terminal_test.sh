#!/usr/bin/env bash
# The utilities that hand the terminal to other programs, on a real terminal: the real kivaro61 in
# tmux at 80x25, the screen read back with capture-pane. The DOS prompt runs a shell on the
# terminal as it was before kivaro61 took it, and the program's screen comes back whole when the
# shell ends; the backup program gets its arguments as they stand; a program that cannot start
# leads back to the main menu.
#
# Usage: utilities_terminal_test.sh PATH-TO-KIVARO61
set -u

KIVARO61=$(realpath -e "${1:?usage: utilities_terminal_test.sh PATH-TO-KIVARO61}") || exit 1
NAME=utilities
source "$(dirname "$0")/tmux_session.sh"

# The utilities menu, every row (capture-pane drops the blanks at the end of a row).
SIDES="                     ║                                     ║"
UTILITIES=(
    "" "" "" ""
    "                                    UTILITIES"
    "                     ╔═════════════════════════════════════╗"
    "$SIDES"
    "                     ║       C - CHANGE SETTINGS           ║"
    "                     ║       D - DELETE A RECORD           ║"
    "                     ║       P - DOS PROMPT                ║"
    "                     ║       B - BACK UP DATABASE          ║"
    "                     ║       V - VIEW INSPECTOR LIST       ║"
    "                     ║       A - ADD INSPECTOR TO LIST     ║"
    "                     ║       N - CORRECT INSPECTOR NAME    ║"
    "                     ║       R - RETIRE INSPECTOR          ║"
    "                     ║       L - CHANGE LOG                ║"
    "                     ║       Q - QUIT THIS SECTION         ║"
    "                     ╚═════════════════════════════════════╝"
    "" "" "" "" "" "" ""
)
MENU_ROW4="                                   MAIN MENU"

check_utilities() {
    local when=$1 n
    for n in "${!UTILITIES[@]}"; do
        wait_for_row $((n + 1)) "${UTILITIES[$n]}" ||
            fail "$when: row $((n + 1)) is not \"${UTILITIES[$n]}\""
    done
    # PC colours 1 (blue) and 4 (red) on 7 (white) are ANSI 34, 31 and 47, from the top row on.
    [[ "$(tmux_ capture-pane -p -e -t S | head -n 1 | cat -v)" == '^[[34m^[[47m' ]] ||
        fail "$when: the screen is not blue on white from its first row"
    has_sgr "C - CHANGE SETTINGS" 31 || fail "$when: the entries are not red"
}

# Polls until some row of the pane reads $1 exactly; false after 10 seconds.
wait_for_line() {
    local expected=$1 i
    for ((i = 0; i < 100; i++)); do
        tmux_ capture-pane -p -t S | grep -qxF -- "$expected" && return 0
        sleep 0.1
    done
    return 1
}

# --- P: a shell in the data directory; exit brings the screen back. --------------------------
# kivaro61 is started elsewhere, with a configuration naming the data directory.
DATA="$WORK/data"
make_data_dir "$DATA"
mkdir "$WORK/elsewhere"
cp "$DATA/KIVARO61.cfg" "$WORK/elsewhere/"
start "$WORK/elsewhere" SHELL=/bin/sh PS1='at the prompt> '
wait_for_row 4 "$MENU_ROW4" || fail "no main menu at start"
keys U
check_utilities "U"
keys P
wait_for_line "at the prompt>" || fail "P does not start the shell"
text 'echo "in $(pwd)"'
keys Enter
wait_for_line "in $DATA" || fail "the shell does not run in the data directory"
# Ctrl-C is the shell's alone: kivaro61 waits on.
keys C-c
text 'seq 101 140'
keys Enter
wait_for_line "140" || fail "the shell's output does not show"
text exit
keys Enter
check_utilities "after exit"
keys Q
wait_for_row 4 "$MENU_ROW4" || fail "Q after the shell does not lead to the main menu"
stop

# --- P with a shell that cannot start: back to the main menu. --------------------------------
start "$DATA" SHELL=/nonexistent/shell
wait_for_row 4 "$MENU_ROW4" || fail "no main menu at start"
keys U
check_utilities "U"
keys P
wait_for_row 4 "$MENU_ROW4" || fail "a shell that cannot start does not lead to the main menu"

# --- B without a backup program: back to the main menu. --------------------------------------
keys U
check_utilities "U again"
keys B
wait_for_row 4 "$MENU_ROW4" || fail "a missing backup program does not lead to the main menu"
stop

# --- B: the data directory's backup program, its arguments as they stand. --------------------
# "*.*" would match files of the data directory if a shell stood between.
printf '#!/bin/sh\n{ pwd; for a in "$@"; do echo "[$a]"; done; } >"%s"\n' "$WORK/backup.out" \
    >"$DATA/BACKUP"
chmod +x "$DATA/BACKUP"
start "$DATA" SHELL=/bin/sh
wait_for_row 4 "$MENU_ROW4" || fail "no main menu at start"
keys U B
check_utilities "after the backup"
[[ "$(cat "$WORK/backup.out" 2>/dev/null)" == "$DATA"$'\n[*.*]\n[a:/s]' ]] ||
    fail "the backup program got: $(cat "$WORK/backup.out" 2>/dev/null)"
stop

# --- C: the data directory's config takes over; without one, the error screen. --------------
start "$DATA"
wait_for_row 4 "$MENU_ROW4" || fail "no main menu at start"
keys U C
wait_for_row 10 "         ERROR 53 HAS OCCURRED IN LINE 1310 . HIT ANY KEY TO TRY AGAIN." ||
    fail "C without a settings program does not show the error screen"
keys X
wait_for_row 4 "$MENU_ROW4" || fail "a key after the error screen does not lead to the main menu"
printf '#!/bin/sh\necho "config pid $$ in $(pwd)"\n' >"$DATA/config"
chmod +x "$DATA/config"
PROGRAM_PID=$(pgrep -P "$(tmux_ list-panes -t S -F '#{pane_pid}')" | head -n 1)
keys U C
wait_for_line "config pid $PROGRAM_PID in $DATA" || fail "C does not hand over to config"
wait_for_line "EXIT=0" || fail "config's status is not the program's"
stop
