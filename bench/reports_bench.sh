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
source "$here/bench/whole_program.sh" "${1:-}"

period='01-01-1990<Enter>12-31-2030<Enter><Enter><Enter>'
pass_keys="RCY$period"
summary_keys="RS$period N"
census_keys="RCY$period N"
activity_keys="RIY$period"

for count in 1000 99999; do
  dir="$work/data-$count"
  make_sample

  measure "census pass" "$pass_keys" cat_permit_file
  measure "census pass and summary" "$summary_keys" cat_permit_file
  measure "census pass and C-404 printout" "$census_keys" cat_permit_file
  measure "inspection activity" "$activity_keys" cat_history_files
done
