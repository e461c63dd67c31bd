# The helpers of the whole-program benchmarks, sourced by them with their build directory
# (build/ when none is given): kivaro61-replay run on a data directory with the printer going to
# a file, each run taking turns with a reference command that reads the same data. Times are the
# median of the runs (the best in brackets); ratios are of the medians.
#
# Sourcing sets replay and sample (the replay tool and the sample generator), work (a scratch
# directory, removed at the exit), today (the date of the runs) and runs (the turns of each
# side); the sourcing script sets dir (the data directory) and count (the permits in it).
build="$(cd "${1:-$here/build}" && pwd)"
replay="$build/kivaro61-replay"
sample="$build/kivaro61-sample"
for program in "$replay" "$sample"; do
  [ -x "$program" ] || { echo "$(basename "$0"): build $program first" >&2; exit 1; }
done
work="$(mktemp -d "${TMPDIR:-/tmp}/kivaro61-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT
today=06-15-2026
runs=11

# Run before every timed run, untimed: no printout and no work files left by the run before.
reset() {
  rm -f "$work/printout.prn" "$dir"/~*.tmp
}

# Times a command and the reference it is set against, taking turns; sets median, best and
# catMedian (seconds).
timed_against() {
  local against="$1" start end
  shift
  : > "$work/times"; : > "$work/cat-times"
  for _ in $(seq "$runs"); do
    for side in command cat; do
      reset
      start=$EPOCHREALTIME
      if [ "$side" = command ]; then "$@" > /dev/null; else "$against" > /dev/null; fi
      end=$EPOCHREALTIME
      awk -v s="$start" -v e="$end" 'BEGIN { printf "%.5f\n", e - s }' \
        >> "$work/$([ "$side" = command ] && echo times || echo cat-times)"
    done
  done
  median=$(sort -n "$work/times" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
  best=$(sort -n "$work/times" | head -1)
  catMedian=$(sort -n "$work/cat-times" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
}

# The whole program on the data directory, the printer going to a file; with a first argument
# "peak" its peak resident memory in kilobytes is written instead of its output.
report() {
  local keys="$1" time=()
  [ "${2:-}" = peak ] && time=(/usr/bin/time -f '%M' -o "$work/peak")
  (cd "$dir" && "${time[@]}" "$replay" --date "$today" --screens /dev/null \
    --printer "$work/printout.prn" "$keys")
  [ "${2:-}" != peak ] || cat "$work/peak"
}
peak() { reset; report "$1" peak; }

cat_permit_file() { cat "$dir/BUILDING.DBF"; }
cat_history_files() { (cd "$dir/inspect.fil" && cat -- *); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One line of figures: what was run, its times against the reference's, and its peak memory.
measure() {
  local label="$1" keys="$2" against="$3"
  timed_against "$against" report "$keys"
  printf '%6d permits  %s %.3f s (best %.3f), %s %.3f s: ratio %s; peak %s KB%s\n' \
    "$count" "$label" "$median" "$best" "$against" "$catMedian" \
    "$(ratio "$median" "$catMedian")" "$(peak "$keys")" \
    "$([ -f "$work/printout.prn" ] && printf ', printout %d bytes' \
      "$(stat -c %s "$work/printout.prn")")"
}

# A data directory of count permits from permit 1 up, with their history files, made by
# kivaro61-sample (sample) as of today, read once into the page cache; one line says so.
make_sample() {
  local start generated
  start=$EPOCHREALTIME
  "$sample" "$dir" --permits "$count" --seed 1 --first-permit 1 --today "$today" > /dev/null
  generated=$(awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.1f", e - s }')
  cat_permit_file > /dev/null; cat_history_files > /dev/null
  printf '%6d permits  generated in %s s, %d history files\n' "$count" "$generated" \
    "$(find "$dir/inspect.fil" -type f | wc -l)"
}
