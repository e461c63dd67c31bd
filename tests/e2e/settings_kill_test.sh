#!/usr/bin/env bash
# The settings program killed at every step of a save: at each file operation it makes (opening,
# writing, flushing, renaming), one run is killed there, and kivaro61 must then run on what is
# left, through its first start-up and the next one (which reads the settings in the data
# directory), showing the old settings or the new ones. strace's fault injection does the killing.
#
# Usage: settings_kill_test.sh PATH-TO-KIVARO61-REPLAY
set -u
# The programs read their drive map and printer from the environment: the test gives them none
# of the settings of whoever runs it.
while IFS= read -r setting; do unset "$setting"; done < <(compgen -e | grep '^KIVARO61_')
REPLAY=$(realpath -e "${1:?usage: settings_kill_test.sh PATH-TO-KIVARO61-REPLAY}") || exit 1
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kivaro61-kill-XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# Writes KIVARO61.cfg into $1 naming data directory $2 and title $3.
write_config() {
    local dos
    dos=$(printf '%s\\' "$2" | tr '/' '\\')
    printf '1000\r\n500\r\n"ASCII.PRS"\r\n10\r\n"COLOR"\r\n"C:"\r\n"%s"\r\n"inspect.fil\\"\r\n"%s"\r\n"SPRINGFIELD"\r\n"IL"\r\n"62701"\r\n' \
        "$dos" "$3" >"$1/KIVARO61.cfg"
}

# Row 2 of the main menu (the title) after a first and a second start-up in $1, or what went
# wrong instead.
title_after_two_start_ups() {
    local screens
    screens=$(cd "$1" && "$REPLAY" --date 12-22-2026 '<snap>X<snap>') || { echo "replay failed"; return; }
    [[ $(sed -n 5p <<<"$screens") == *"MAIN MENU"* && $(sed -n 31p <<<"$screens") == *"MAIN MENU"* ]] ||
        { echo "no main menu"; return; }
    sed -n 3p <<<"$screens" | sed 's/^ *//; s/ *$//'
}

failures=0
# scenario NAME KEYS OLD-TITLE NEW-TITLE: the keys change the settings of a data directory (and
# may move it to $WORK/run/moved); every kill must leave the old title or the new one.
scenario() {
    local name=$1 keys=$2 old=$3 new=$4 call n status seen
    for call in openat write fsync rename; do
        for ((n = 1; ; n++)); do
            rm -rf "$WORK/run"
            mkdir -p "$WORK/run/data/inspect.fil" "$WORK/run/moved/inspect.fil"
            write_config "$WORK/run/data" "$WORK/run/data" "$old"
            # LeakSanitizer cannot trace a program that strace traces already.
            (cd "$WORK/run/data" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
                strace -f -qq -o /dev/null -e trace="$call" -e inject="$call":signal=KILL:when="$n" \
                    "$REPLAY" --program config "$keys" >/dev/null 2>&1) 2>/dev/null
            status=$?
            seen=$(title_after_two_start_ups "$WORK/run/data")
            if [[ $status -ne 0 && $status -ne 137 ]]; then
                echo "FAIL $name: the run at $call #$n ended with status $status"
                failures=$((failures + 1))
                break
            fi
            if [[ $status -eq 0 ]]; then
                [[ "$seen" == "$new" ]] || { echo "FAIL $name: unkilled, kivaro61 shows \"$seen\""; failures=$((failures + 1)); }
                break
            fi
            if [[ "$seen" != "$old" && "$seen" != "$new" ]]; then
                echo "FAIL $name: killed at $call #$n, kivaro61 shows \"$seen\""
                failures=$((failures + 1))
            fi
        done
    done
}

scenario "new title" 'Ivillage of elm<Enter>SY' "CITY OF SPRINGFIELD" "Village of elm"
moved=$(printf '%s\\' "$WORK/run/moved" | tr '/' '\\')
scenario "moved data directory" "G$moved<Enter>Itown of oak<Enter>SY" "CITY OF SPRINGFIELD" "Town of oak"

[[ $failures -eq 0 ]] || exit 1
echo "settings kill test passed"
