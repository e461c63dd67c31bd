#!/usr/bin/env bash
# The address search and the permits about to lapse as whole-program runs, over a data directory
# of 99,999 permits with their history files from kivaro61-sample, the printer going to a file:
# kivaro61-replay takes turns with cat reading the same data, eleven times each, and the median
# of each is printed (the best run beside it) with the ratio of the medians and the peak memory.
#
# The address search (every permit; street name "lake  shore", whose double blank is taken as
# one) is set against cat BUILDING.DBF, once without a street number (about one permit in 24
# has that street) and once with one; the target is within 1.5x. The permits about to lapse
# (180 days, the list shown and written to LAPSING.CSV; then printed as well) are set against
# cat reading BUILDING.DBF and every history file; the target is within 2x.
#
# Usage: bench/address_and_lapsing_bench.sh [BUILD_DIR]   (default: build; needs
# kivaro61-replay and kivaro61-sample built)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/whole_program.sh" "${1:-}"

any_number_keys='SA<Enter>lake  shore<Enter>'
one_number_keys='SA1200<Enter>lake  shore<Enter>'
lapsing_keys='RE<Enter>'
lapsing_printed_keys='RE<Enter>P'
cat_permit_file_and_histories() { cat_permit_file; cat_history_files; }

# The count line of the search's result list.
hits() {
  (cd "$dir" && "$replay" --date "$today" --printer /dev/null "$1") |
    sed -n 's/.*ITEMS RECOVERED ( \([0-9]*\) ).*/\1/p' | tail -1
}

count=99999
dir="$work/data-$count"
make_sample

measure "address search, no number ($(hits "$any_number_keys") hits)" "$any_number_keys" \
  cat_permit_file
measure "address search, number 1200 ($(hits "$one_number_keys") hits)" "$one_number_keys" \
  cat_permit_file
measure "permits about to lapse" "$lapsing_keys" cat_permit_file_and_histories
printf '%6d permits  %d permits about to lapse in LAPSING.CSV\n' "$count" \
  "$(($(wc -l < "$dir/LAPSING.CSV") - 1))"
measure "permits about to lapse, printed" "$lapsing_printed_keys" cat_permit_file_and_histories
