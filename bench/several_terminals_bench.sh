#!/usr/bin/env bash
# The census pass and a full search over 99,999 permits alone, and again while seven other
# terminals work on the same data directory (kivaro61-replay in loops, each run one change: an
# edit, a new permit, an inspection call or a note); the target is a ratio within 1.5. Then how
# long a save waits for the permit-number lock under the same load, on 20,000 permits where the
# new permits of the load can be saved (save_lock_wait, median and 99th percentile). The same
# with seven terminals that only view permits shows what the load costs in processor time alone.
# Times are the median of the runs.
#
# Usage: bench/several_terminals_bench.sh [BUILD_DIR]   (default: build; needs kivaro61-replay,
# kivaro61-sample and bench/save_lock_wait built)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/whole_program.sh" "${1:-}"
probe="$build/bench/save_lock_wait"
[ -x "$probe" ] || { echo "$(basename "$0"): build $probe first" >&2; exit 1; }
runs=5

period='01-01-1990<Enter>12-31-2030<Enter><Enter><Enter>'
census_keys="RCY$period"
# S F S: full search on screen; all permits, all dates; owner last name ZAB, the other fields
# left empty.
search_keys="SFSAAS"
for field in $(seq 1 18); do
  [ "$field" -eq 8 ] && search_keys+="ZAB"
  search_keys+="<Enter>"
done
search_keys+="S"

count=99999
dir="$work/data"
make_sample

# Seconds of each of runs runs of the keys, one a line.
times_of() {
  local keys="$1" start
  for _ in $(seq "$runs"); do
    reset
    start=$EPOCHREALTIME
    report "$keys" > /dev/null
    awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.5f\n", e - s }'
  done
}
median_of() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

alone_census=$(times_of "$census_keys" | median_of)
alone_search=$(times_of "$search_keys" | median_of)

# A terminal at work: one change a run, on permits of its own part of the file, until told to
# stop; with a second argument "view" it only views permits, which takes no lock a reader
# waits for, so that what the load costs in processor time alone is seen too.
terminal() {
  local n=$1 i=0 permit
  while [ ! -e "$work/stop" ]; do
    permit=$(( (n * 9973 + i * 131) % 90000 + 1000 ))
    case $([ "${2:-}" = view ] && echo view || echo $((i % 4))) in
      view) keys="V$permit<Enter>V$((permit + 1))<Enter>M" ;;
      0) keys="V$permit<Enter>EF$((100000 + i))<Enter>Y" ;;
      1) keys="E<Enter>P-$n<Enter><Enter><Enter><Enter><Enter><Enter><Enter>101001<Enter><Enter><Enter>ann<Enter>T$n<Enter>9 oak road<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter> SN" ;;
      2) keys="IC$permit<Enter><Enter>T$n CALL $i<Enter>PYY" ;;
      3) keys="IN$permit<Enter>T$n NOTE $i<Enter>YY" ;;
    esac
    (cd "$dir" && "$replay" --date "$today" --screens /dev/null --printer /dev/null "$keys") \
      > /dev/null 2>&1 || true
    i=$((i + 1))
    echo x >> "$work/changes-$n"
  done
}
for n in 1 2 3 4 5 6 7; do terminal "$n" view & done
sleep 2
viewed_census=$(times_of "$census_keys" | median_of)
viewed_search=$(times_of "$search_keys" | median_of)
touch "$work/stop"
wait
rm -f "$work/stop" "$work"/changes-*

for n in 1 2 3 4 5 6 7; do terminal "$n" & done
sleep 2
loaded_census=$(times_of "$census_keys" | median_of)
loaded_search=$(times_of "$search_keys" | median_of)
touch "$work/stop"
wait
rm -f "$work/stop" "$work"/changes-*

# Every number up to 99,999 is taken there: the saves are timed on 20,000 permits from 1000 up,
# where the terminals at work save new permits too.
dir="$work/saves"
"$sample" "$dir" --permits 20000 --first-permit 1000 --today "$today" > /dev/null
for n in 1 2 3 4 5 6 7; do terminal "$n" & done
sleep 2
wait_line=$("$probe" "$dir" 2000)
touch "$work/stop"
wait
changes=$(cat "$work"/changes-* | wc -l)
saved=$(( $(tr -d '\r\n' < "$dir/HINUM.SAV") - 20999 ))

for what in census search; do
  alone=alone_$what viewed=viewed_$what loaded=loaded_$what
  printf '%6d permits  %-11s alone %.3f s; seven terminals viewing %.3f s: ratio %s;' \
    "$count" "$([ $what = census ] && echo "census pass" || echo "full search")" "${!alone}" \
    "${!viewed}" "$(ratio "${!viewed}" "${!alone}")"
  printf ' seven at work %.3f s: ratio %s\n' "${!loaded}" "$(ratio "${!loaded}" "${!alone}")"
done
printf ' 20000 permits  %s, while the seven made %d changes (%d new permits)\n' "$wait_line" \
  "$changes" "$saved"
