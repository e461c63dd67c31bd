#!/usr/bin/env bash
# The census pass and the inspection activity report as whole-program runs: kivaro61-replay on a
# data directory from kivaro61-sample, the printer going to a file. Each wall time is set against
# reading the same data with cat, the runs of both taking turns, and the peak memory of each
# report is shown, at 1,000 and 99,999 permits. Times are the median of the runs (the best in
# brackets); ratios are of the medians.
#
# The census pass is timed three ways: up to the question that starts the printing (the scan,
# the sums and the two work files); with the one-page summary printed; and with the C-404
# printout, whose section VI holds a page for every permit of $500,000 or more (about one in
# twenty of the sample's).
#
# Usage: bench/reports_bench.sh [BUILD_DIR]   (default: build; needs kivaro61-replay and
# kivaro61-sample built)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
replay="$build/kivaro61-replay"
sample="$build/kivaro61-sample"
for program in "$replay" "$sample"; do
  [ -x "$program" ] || { echo "reports_bench.sh: build $program first" >&2; exit 1; }
done
work="$(mktemp -d "${TMPDIR:-/tmp}/kivaro61-reports-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT
runs=11
today=06-15-2026

# Run before every timed run, untimed: no printout and no work files left by the run before.
reset() {
  rm -f "$work/printout.prn" "$dir"/~*.tmp
}

# Times a command and the cat it is set against, taking turns; sets median, best and catMedian
# (seconds).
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

period='01-01-1990<Enter>12-31-2030<Enter><Enter><Enter>'
pass_keys="RCY$period"
summary_keys="RS$period N"
census_keys="RCY$period N"
activity_keys="RIY$period"
cat_permit_file() { cat "$dir/BUILDING.DBF"; }
cat_history_files() { (cd "$dir/inspect.fil" && cat -- *); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One line of figures: what was run, its times against cat's, and its peak memory.
measure() {
  local label="$1" keys="$2" against="$3"
  timed_against "$against" report "$keys"
  printf '%6d permits  %s %.3f s (best %.3f), %s %.3f s: ratio %s; peak %s KB%s\n' \
    "$count" "$label" "$median" "$best" "$against" "$catMedian" \
    "$(ratio "$median" "$catMedian")" "$(peak "$keys")" \
    "$([ -f "$work/printout.prn" ] && printf ', printout %d bytes' \
      "$(stat -c %s "$work/printout.prn")")"
}

for count in 1000 99999; do
  dir="$work/data-$count"
  start=$EPOCHREALTIME
  "$sample" "$dir" --permits "$count" --seed 1 --first-permit 1 --today "$today" > /dev/null
  generated=$(awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.1f", e - s }')
  cat_permit_file > /dev/null; cat_history_files > /dev/null  # into the page cache
  printf '%6d permits  generated in %s s, %d history files\n' "$count" "$generated" \
    "$(find "$dir/inspect.fil" -type f | wc -l)"

  measure "census pass" "$pass_keys" cat_permit_file
  measure "census pass and summary" "$summary_keys" cat_permit_file
  measure "census pass and C-404 printout" "$census_keys" cat_permit_file
  measure "inspection activity" "$activity_keys" cat_history_files
done
