#!/usr/bin/env bash
# A clerk is in the middle of an edit on the real kivaro61 in tmux when its process is killed
# with kill -9: the permit it held is free at once, and another terminal (kivaro61-replay on the
# same data directory) changes it without waiting, while before the kill it was refused.
#
# Usage: kill_mid_edit_terminal_test.sh PATH-TO-KIVARO61 PATH-TO-KIVARO61-REPLAY PATH-TO-SAMPLE
set -u

KIVARO61=$(realpath -e "${1:?usage: kill_mid_edit_terminal_test.sh KIVARO61 REPLAY SAMPLE}") || exit 1
REPLAY=$(realpath -e "${2:?}") || exit 1
SAMPLE=$(realpath -e "${3:?}") || exit 1
NAME=killedit
source "$(dirname "$0")/tmux_session.sh"

DATA=$WORK/data
"$SAMPLE" "$DATA" --permits 20 >/dev/null || fail "no sample directory"
EDIT_ROW="               ENTER LETTER OF ITEM YOU WISH TO EDIT  (Z TO EXCAPE)"
REFUSED="PERMIT 01005B IS BEING CHANGED ON ANOTHER TERMINAL."

# The other terminal: the replay in the data directory, its screens on standard output.
other() { (cd "$DATA" && "$REPLAY" --printer "$WORK/other.prn" "$1"); }

start "$DATA"
wait_for_row 4 "                                   MAIN MENU" || fail "no main menu"
keys V
text 1005
keys Enter
wait_for_row 25 "     V - VIEW ANOTHER   E - EDIT   M - MAIN MENU   P - PRINT   B - SEE BACK" ||
    fail "permit 1005 is not shown"
keys E
wait_for_row 25 "$EDIT_ROW" || fail "the edit did not begin"
# The value is being typed when the process dies.
keys F
text 6400

other "V1005<Enter>E<snap>" | grep -qF "$REFUSED" ||
    fail "the other terminal was not refused while the edit went on"

PANE=$(tmux_ display-message -p -t "$SESSION" '#{pane_pid}')
PROGRAM=$(pgrep -P "$PANE" -x "$(basename "$KIVARO61")") || fail "no kivaro61 under the pane"
kill -9 "$PROGRAM"
while kill -0 "$PROGRAM" 2>/dev/null; do sleep 0.01; done

# At once: no refusal, and the value is changed.
AFTER=$(other "V1005<Enter>E<snap>F640000<Enter>Y<snap>V1005<Enter><snap>")
grep -qF "BEING CHANGED" <<<"$AFTER" && fail "the permit was still held after the kill"
grep -qF "$EDIT_ROW" <<<"$AFTER" || fail "the other terminal's edit did not begin: $AFTER"
grep -q '^(F)VALUE: \$640000 ' <<<"$AFTER" || fail "the value was not changed: $AFTER"
# The killed terminal's folder went with the next start-up; the replay's own with its end.
compgen -G "$DATA/~T*" >/dev/null && fail "a terminal's folder is left: $(ls -d "$DATA"/~T*)"
echo "PASS"
