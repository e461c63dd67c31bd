#!/usr/bin/env bash
# F8, F9 and F10 of the new permit entry as a real terminal sends them: the real kivaro61 in tmux
# at 80x25, the screen read back with capture-pane.
#
# Usage: entry_keys_terminal_test.sh PATH-TO-KIVARO61
set -u

KIVARO61=$(realpath -e "${1:?usage: entry_keys_terminal_test.sh PATH-TO-KIVARO61}") || exit 1
NAME=entry-keys
source "$(dirname "$0")/tmux_session.sh"

expect_row() {
    local n=$1 expected=$2 when=$3
    wait_for_row "$n" "$expected" || fail "$when: row $n is not \"$expected\""
}

MENU_ROW4="                                   MAIN MENU"
PAGE1_ROW2="         ENTER PERMIT NUMBER. -  1000B      ( RANGE  1000  to  999 )"
OWNER_ROW2="         ENTER OWNER'S NAME AND ADDRESS."
APPLICANT_ROW2="         ENTER APPLICANT'S NAME AND ADDRESS."
FEES_ROW2=" ENTER CONSTRUCTION TYPE. - 5B"

# Page 1 after the number offered, then the owner; waits for the applicant page.
to_applicant_page() {
    local when=$1
    keys E
    expect_row 2 "$PAGE1_ROW2" "$when, page 1"
    keys Enter
    text "P-1"
    keys Enter Enter Enter Enter Enter Enter Enter
    text "101001"
    keys Enter Enter Enter
    expect_row 2 "$OWNER_ROW2" "$when, page 2"
    text "john"; keys Enter
    text "smith"; keys Enter
    text "1 elm"; keys Enter Enter Enter Enter
    expect_row 2 "$APPLICANT_ROW2" "$when, page 3"
}

nothing_written() {
    local when=$1
    [[ ! -s "$DATA/BUILDING.DBF" ]] || fail "$when: BUILDING.DBF was written"
    [[ ! -e "$DATA/HINUM.SAV" ]] || fail "$when: HINUM.SAV was written"
}

DATA="$WORK/data"
make_data_dir "$DATA"
start "$DATA"
expect_row 4 "$MENU_ROW4" "at start"

# --- F8 on page 3: the main menu, nothing written. -------------------------------------------
to_applicant_page "F8"
keys F8
expect_row 4 "$MENU_ROW4" "F8 on page 3"
nothing_written "F8 on page 3"

# --- F9 on page 3: page 1 again, the number offered again. -----------------------------------
keys E
expect_row 2 "$PAGE1_ROW2" "F9, page 1"
text "1500"
keys Enter
text "P-1"
keys Enter Enter Enter Enter Enter Enter Enter
text "101001"
keys Enter Enter Enter
expect_row 2 "$OWNER_ROW2" "F9, page 2"
keys Enter Enter Enter Enter Enter Enter
expect_row 2 "$APPLICANT_ROW2" "F9, page 3"
keys F9
expect_row 2 "$PAGE1_ROW2" "F9 on page 3"
expect_row 5 "" "F9 on page 3: the property number is not asked yet"
keys F8
expect_row 4 "$MENU_ROW4" "F8 on page 1"

# --- F10 on page 4 after the fees: page 4 again, owner and applicant kept. -------------------
to_applicant_page "F10"
text "mary"; keys Enter
text "jones"; keys Enter
text "2 oak"; keys Enter Enter Enter Enter
expect_row 2 "$FEES_ROW2" "F10, page 4"
text "3a"; keys Enter
text "b2"; keys Enter
text "100"; keys Enter
text "20"; keys Enter
expect_row 6 " ENTER PERMIT FEE. - \$100       ENTER PLAN REVIEW FEE. - \$20" "F10, the fees"
keys F10
expect_row 2 "$FEES_ROW2" "F10 on page 4"
expect_row 6 "" "F10 on page 4: the fees are asked again"
keys Enter Enter Enter Enter Enter Enter Enter Enter
keys Enter Enter
keys Space
expect_row 10 "(J) John Smith                          (M) Mary Jones" "F10, the review page"
expect_row 14 "(P)CONST.TYPE 5B    (Q)USE GROUP R4    (R)FEES:  PERMIT-\$0      PLAN REV.-\$0" \
    "F10, the review page"
keys D
expect_row 10 "                       D - DO ANOTHER      M - MAIN MENU" "D on the review page"
keys M
expect_row 4 "$MENU_ROW4" "M on the do-another screen"
nothing_written "after a discarded permit"

# --- F8 after typing on page 1 acts after Enter, and the typed answer is dropped. ------------
keys E
expect_row 2 "$PAGE1_ROW2" "F8 after typing, page 1"
text "12"
keys F8
# The line editor still takes keys after F8: the 3 joins the answer.
text "3"
expect_row 2 "         ENTER PERMIT NUMBER. - 123  B      ( RANGE  1000  to  999 )" \
    "F8 after typing"
# 123 would be refused as out of range if the answer were kept.
keys Enter
expect_row 4 "$MENU_ROW4" "Enter after F8"
nothing_written "F8 after typing"

keys Q
keys Y
wait_for_row 1 "EXIT=0" || fail "Q Y does not end the program"

echo "entry keys terminal test passed"
