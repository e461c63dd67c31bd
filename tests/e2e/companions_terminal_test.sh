#!/usr/bin/env bash
# The companion programs on a real terminal (tmux at 80x25), installed into a data directory as
# the install does: main menu H hands over to HELP, whose Q starts kivaro61 again; utilities C
# opens the settings program, which saves a new title that the main menu then shows; utilities B
# runs the backup, which writes an archive that holds every file but the companion programs, the
# lock file and the terminals' folders, and waits for a key. A second kivaro61 on the same data
# directory starts beside the first, each with a folder of its own; the settings program that the
# second hands over to saves nothing while the first is in and says so; once the first has been
# killed, the next start removes the folder it left.
#
# Usage: companions_terminal_test.sh PATH-TO-KIVARO61 COMPANIONS-DIRECTORY
set -u

KIVARO61=$(realpath -e "${1:?usage: companions_terminal_test.sh KIVARO61 COMPANIONS}") || exit 1
COMPANIONS=$(realpath -e "${2:?usage: companions_terminal_test.sh KIVARO61 COMPANIONS}") || exit 1
NAME=companions
source "$(dirname "$0")/tmux_session.sh"

MENU_ROW="                                   MAIN MENU"
DATA="$WORK/data"
FLOPPY="$WORK/floppy"
make_data_dir "$DATA" "CITY OF SPRINGFIELD"
mkdir -p "$DATA/inspect.fil" "$FLOPPY"
for program in HELP config backup; do cp "$COMPANIONS/$program" "$DATA/"; done

# Runs a command line in a new session NAME in the data directory; EXIT=status shows when it ends.
start_in() {
    local session=$1
    shift
    tmux_ new-session -d -s "$session" -x 80 -y 25 -c "$DATA" \
        "env KIVARO61_DRIVE_A='$FLOPPY' $*; echo EXIT=\$?; exec sleep 600"
}

# Polls until a line of the pane reads $1 exactly; false after 10 seconds.
wait_for_line() {
    local i
    for ((i = 0; i < 100; i++)); do
        tmux_ capture-pane -p -t "$SESSION" | grep -qxF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# --- H: the help program's topic menu; a topic; Q brings back the main menu. -------------------
start_in S "'$KIVARO61'"
wait_for_row 4 "$MENU_ROW" || fail "kivaro61 does not show its main menu"
keys H
wait_for_row 3 "                                   HELP TOPICS" || fail "H does not show the help topics"
[[ "$(row 6)" == " ║  A - THE MAIN MENU"* ]] || fail "the topic menu does not list THE MAIN MENU"
keys A
wait_for_row 1 "THE MAIN MENU" || fail "A does not show the topic"
keys x
wait_for_row 3 "                                   HELP TOPICS" || fail "a key does not lead back to the topics"
keys q
wait_for_row 4 "$MENU_ROW" || fail "Q in the help program does not bring back the main menu"

# --- A second kivaro61 on the same data directory; the first one killed. ------------------------
FIRST=$(pgrep -P "$(tmux_ list-panes -t S -F '#{pane_pid}')" | head -n 1)
[[ -n "$FIRST" ]] || fail "kivaro61 is not running"
SESSION=T
start_in T "'$KIVARO61'"
wait_for_row 4 "$MENU_ROW" || fail "a second kivaro61 does not start beside the first"
[[ -d "$DATA/~T0001" && -d "$DATA/~T0002" ]] || fail "the two do not have a folder each"
keys u
keys c
wait_for_row 4 "                              SETTINGS OF KIVARO61" || fail "utilities C does not show the settings"
[[ ! -d "$DATA/~T0002" ]] || fail "the kivaro61 that handed over to the settings left its folder"
keys d
text "5"
keys Enter
keys s
wait_for_row 25 "                           SAVE THESE SETTINGS?  (Y/N)" || fail "S does not ask to save"
keys y
wait_for_row 24 " THE PERMIT FILES ARE IN USE ON 1 OTHER TERMINAL: NOTHING WAS SAVED." ||
    fail "the settings are saved while another terminal is in"
tmux_ kill-session -t T
kill -9 "$FIRST"
[[ -d "$DATA/~T0001" ]] || fail "the killed kivaro61 took its folder with it"
start_in T "'$KIVARO61'"
wait_for_row 4 "$MENU_ROW" || fail "after the first kivaro61 was killed the next one does not start"
[[ -d "$DATA/~T0001" && ! -e "$DATA/~T0002" ]] || fail "the next start does not take the first number"
keys q
keys y
wait_for_row 1 "EXIT=0" || fail "kivaro61 does not end"
[[ -z "$(cd "$DATA" && find . -maxdepth 1 -name '~T*')" ]] || fail "a terminal's folder is left"
tmux_ kill-session -t T
tmux_ kill-session -t S

# --- Utilities C: the settings program; a new title, saved. ------------------------------------
SESSION=C
start_in C "'$KIVARO61'"
wait_for_row 4 "$MENU_ROW" || fail "kivaro61 does not show its main menu"
keys u
keys c
wait_for_row 4 "                              SETTINGS OF KIVARO61" || fail "utilities C does not show the settings"
keys i
text "village of elm"
keys Enter
keys s
wait_for_row 25 "                           SAVE THESE SETTINGS?  (Y/N)" || fail "S does not ask to save"
keys y
wait_for_row 2 "                                 Village of elm" ||
    fail "the main menu does not show the title saved"
wait_for_row 4 "$MENU_ROW" || fail "config does not hand back to kivaro61"
grep -q '^"Village of elm"' "$DATA/KIVARO61.cfg" || fail "KIVARO61.cfg does not hold the new title"
cmp -s <(sed 's/Village of elm/CITY OF SPRINGFIELD/' "$DATA/KIVARO61.cfg") "$DATA/KIVARO61.BAK" ||
    fail "KIVARO61.BAK is not the file before"
keys q
keys y
wait_for_row 1 "EXIT=0" || fail "kivaro61 does not end after the settings"
tmux_ kill-session -t C

# --- Utilities B: the backup. -------------------------------------------------------------------
SESSION=B
start_in B "'$KIVARO61'"
wait_for_row 4 "$MENU_ROW" || fail "kivaro61 does not show its main menu"
keys u
keys b
wait_for_line "Press any key to go on..." || fail "utilities B does not run the backup, waiting for a key"
archives=("$FLOPPY"/KIVARO61-*.tar.gz)
[[ ${#archives[@]} -eq 1 && -f "${archives[0]}" ]] || fail "no archive on drive A: ${archives[*]}"
listed=$(tar -tzf "${archives[0]}" | grep -v '/$' | sort)
expected=$(cd "$DATA" && find . -type f | sed 's|^\./||' |
    grep -vxE 'HELP|config|backup|KIVARO61.LCK' | grep -v '^~T[0-9]*/' | sort)
[[ "$listed" == "$expected" ]] || fail "tar -tzf does not list every data file and nothing else: $listed"
keys x
wait_for_row 5 "                                    UTILITIES" ||
    fail "the utilities menu does not come back after the backup"
keys q
wait_for_row 4 "$MENU_ROW" || fail "Q on the utilities menu does not lead to the main menu"
keys q
keys y
wait_for_line "EXIT=0" || fail "kivaro61 does not end after the backup"

echo "companions terminal test passed"
