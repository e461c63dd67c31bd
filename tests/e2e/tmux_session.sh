# The tmux scaffolding of the real-terminal tests, sourced by each of them after it has set
# KIVARO61 (the program) and NAME (a short name for its tmux server and temporary directory).
# It gives WORK, a temporary directory removed at the end, and the helpers below.

SKIP=77
command -v tmux >/dev/null || { echo "tmux is not installed"; exit $SKIP; }

export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The program reads its drive map and printer from the environment: the tests give it none of
# the settings of whoever runs them.
while IFS= read -r setting; do unset "$setting"; done < <(compgen -e | grep '^KIVARO61_')
SOCKET="kivaro61-$NAME-$$"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kivaro61-$NAME-XXXXXX")
tmux_() { tmux -u -L "$SOCKET" -f /dev/null "$@"; }
cleanup() {
    tmux_ kill-server 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# Prints what the pane shows and ends the test: every step builds on the one before.
fail() {
    echo "FAIL: $*"
    echo "---- the pane ----"
    tmux_ capture-pane -p -t "$SESSION" 2>/dev/null
    echo "---- the pane with colours ----"
    tmux_ capture-pane -p -e -t "$SESSION" 2>/dev/null | cat -v
    echo "------------------"
    exit 1
}

# A data directory whose configuration points at itself; the title is optional.
make_data_dir() {
    local dir=$1 title=${2:-CITY OF SPRINGFIELD}
    mkdir -p "$dir"
    local dos
    dos=$(printf '%s\\' "$dir" | tr '/' '\\')
    printf '1000\r\n500\r\n"ASCII.PRS"\r\n10\r\n"COLOR"\r\n"C:"\r\n"%s"\r\n"inspect.fil\\"\r\n"%s"\r\n"SPRINGFIELD"\r\n"IL"\r\n"62701"\r\n' \
        "$dos" "$title" >"$dir/KIVARO61.cfg"
}

# Starts kivaro61 in dir on a terminal of 80 columns; after dir come the number of rows (25
# unless given) and environment settings NAME=VALUE, in any order. When it ends the pane shows
# EXIT=status and stays open.
start() {
    local dir=$1 rows=25 settings="" arg i
    shift
    for arg in "$@"; do
        if [[ $arg =~ ^[0-9]+$ ]]; then rows=$arg; else settings+="'$arg' "; fi
    done
    [[ -n "$settings" ]] && settings="env $settings"
    # A server killed a moment ago may still be going away: a new session would reach it.
    for ((i = 0; i < 50; i++)); do
        [[ -S "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$SOCKET" ]] || break
        sleep 0.1
    done
    tmux_ new-session -d -s S -x 80 -y "$rows" -c "$dir" \
        "$settings'$KIVARO61'; echo EXIT=\$?; exec sleep 600"
}

# Ends the tmux server and waits until it is gone, so that the next start() gets a fresh one
# rather than the one still shutting down ("server exited unexpectedly").
stop() {
    local pid i
    pid=$(tmux_ display-message -p '#{pid}' 2>/dev/null)
    tmux_ kill-server 2>/dev/null
    [[ -n "$pid" ]] || return 0
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
}

# The session the helpers below work on.
SESSION=S
keys() { tmux_ send-keys -t "$SESSION" "$@"; }
text() { tmux_ send-keys -t "$SESSION" -l "$1"; }
row() { tmux_ capture-pane -p -t "$SESSION" | sed -n "${1}p"; }

# Polls until row $1 of the pane reads $2 exactly; false after 10 seconds.
wait_for_row() {
    local n=$1 expected=$2 i
    for ((i = 0; i < 100; i++)); do
        [[ "$(row "$n")" == "$expected" ]] && return 0
        sleep 0.1
    done
    return 1
}

# The parameters of the SGR sequences right before text on the -e capture, one per line.
sgr_before() {
    local text=$1 line
    while IFS= read -r line; do
        if [[ "$line" =~ ((\[[0-9\;]*m)+)"$text" ]]; then
            tr -c '0-9;' ' ' <<<"${BASH_REMATCH[1]}" | tr ' ;' '\n\n' | grep .
            return
        fi
    done < <(tmux_ capture-pane -p -e -t S | tr -d '\033')
}

has_sgr() {
    local text=$1 code=$2
    sgr_before "$text" | grep -qx "$code"
}
