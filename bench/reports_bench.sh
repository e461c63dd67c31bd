#!/usr/bin/env bash
# The census pass and the inspection activity report as whole-program runs: kivaro61-replay on a
# data directory from kivaro61-sample, the printer going to a file. Each wall time is set against
# reading the same data with cat in the same run, and the peak memory of each report is shown,
# at 1,000 and 99,999 permits.
#
# The census pass is timed twice: up to the question that starts the printing (the scan, the
# sums and the two work files), and with the C-404 printout after it, whose section VI holds a
# page for every permit of $500,000 or more (about one in five of the sample's).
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
runs=5
today=06-15-2026

# Run before every timed run, untimed: no printout and no work files left by the run before.
reset() {
  rm -f "$work/printout.prn" "$dir"/~*.tmp
}

# The best wall time of a few runs of a command, in seconds.
best_wall() {
  local best="" start end
  for _ in $(seq "$runs"); do
    reset
    start=$EPOCHREALTIME
    "$@" > /dev/null
    end=$EPOCHREALTIME
    best=$(awk -v s="$start" -v e="$end" -v b="$best" \
      'BEGIN { t = e - s; if (b == "" || t < b) b = t; printf "%.4f", b }')
  done
  echo "$best"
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
census_keys="RCY$period N"
activity_keys="RIY$period"
census_pass() { report "$pass_keys"; }
census_report() { report "$census_keys"; }
inspection_activity() { report "$activity_keys"; }
cat_permit_file() { cat "$dir/BUILDING.DBF"; }
cat_history_files() { (cd "$dir/inspect.fil" && cat -- *); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for count in 1000 99999; do
  dir="$work/data-$count"
  start=$EPOCHREALTIME
  "$sample" "$dir" --permits "$count" --seed 1 --first-permit 1 --today "$today" > /dev/null
  generated=$(awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.1f", e - s }')
  cat_permit_file > /dev/null; cat_history_files > /dev/null  # into the page cache
  printf '%6d permits  generated in %s s, %d history files\n' "$count" "$generated" \
    "$(find "$dir/inspect.fil" -type f | wc -l)"

  pass=$(best_wall census_pass)
  catDbf=$(best_wall cat_permit_file)
  printf '%6d permits  census pass %.3f s, cat BUILDING.DBF %.3f s: ratio %s; peak %s KB\n' \
    "$count" "$pass" "$catDbf" "$(ratio "$pass" "$catDbf")" "$(peak "$pass_keys")"
  census=$(best_wall census_report)
  printf '%6d permits  census pass and C-404 printout %.3f s (%d bytes): ratio %s; peak %s KB\n' \
    "$count" "$census" "$(stat -c %s "$work/printout.prn")" "$(ratio "$census" "$catDbf")" \
    "$(peak "$census_keys")"

  activity=$(best_wall inspection_activity)
  catHistory=$(best_wall cat_history_files)
  printf '%6d permits  inspection activity %.3f s, cat of the history files %.3f s: ratio %s;' \
    "$count" "$activity" "$catHistory" "$(ratio "$activity" "$catHistory")"
  printf ' peak %s KB\n' "$(peak "$activity_keys")"
done
