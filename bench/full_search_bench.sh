#!/usr/bin/env bash
# Whole-program benchmark of the full search: the replay tool runs kivaro61 on a key script that
# searches all permits and all dates for one owner last-name prefix (a few hits), screen only,
# over generated data directories of 1,000 and 99,999 permits. It prints the wall time of the
# search against `cat BUILDING.DBF > /dev/null` measured in the same run (the target is a ratio
# within 2) and the peak memory of both sizes (the target is the same figure for both).
# Usage: bench/full_search_bench.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
replay="$build/kivaro61-replay"
generate="$build/bench/make_permit_file"
for tool in "$replay" "$generate" /usr/bin/time; do
  [ -x "$tool" ] || { echo "full_search_bench.sh: $tool is missing (build first)" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/kivaro61-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# S F S: full search on screen; A A: all permits, all dates; S: selected permits; owner last
# name (field 8) ZAB, the other 17 fields left empty; S: search.
keys="SFSAAS"
for field in $(seq 1 18); do
  [ "$field" -eq 8 ] && keys+="ZAB"
  keys+="<Enter>"
done
keys+="S"

make_dir() {  # make_dir DIRECTORY COUNT
  mkdir -p "$1"
  local dospath="${1//\//\\}\\"
  printf '%s\r\n' 1 500 '"ASCII.PRS"' 10 '"COLOR"' '"C:"' "\"$dospath\"" '"inspect.fil\"' \
    '"CITY OF SPRINGFIELD"' '"SPRINGFIELD"' '"IL"' '"62701"' > "$1/KIVARO61.cfg"
  printf '%s\r\n' "$2" > "$1/HINUM.SAV"
  "$generate" "$1" "$2"
}

now() { date +%s.%N; }

# Seconds of the best of three runs of a command.
best_of_three() {
  local best=""
  for _ in 1 2 3; do
    local start end took
    start=$(now); "$@" > /dev/null; end=$(now)
    took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    if [ -z "$best" ] || awk -v t="$took" -v b="$best" 'BEGIN { exit !(t < b) }'; then
      best=$took
    fi
  done
  echo "$best"
}

search() {  # search DIRECTORY: one whole-program run, its screens thrown away
  (cd "$1" && "$replay" --printer /dev/null "$keys")
}

peak_kb() {  # peak_kb DIRECTORY: the peak resident memory of one run, in kilobytes
  (cd "$1" && /usr/bin/time -f %M "$replay" --printer /dev/null "$keys" 2>&1 > /dev/null | tail -1)
}

small="$work/small"; large="$work/large"
make_dir "$small" 1000
make_dir "$large" 99999

hits=$(search "$large" | grep -c 'ANN ZABRISKIE' || true)
cat "$large/BUILDING.DBF" > /dev/null  # the file in the page cache for both measurements
cat_time=$(best_of_three cat "$large/BUILDING.DBF")
search_time=$(best_of_three search "$large")
ratio=$(awk -v s="$search_time" -v c="$cat_time" 'BEGIN { printf "%.1f", s / c }')

printf 'full search over 99,999 permits (%s hits): %.3f s\n' "$hits" "$search_time"
printf 'cat BUILDING.DBF (%s bytes):             %.3f s\n' "$(stat -c %s "$large/BUILDING.DBF")" "$cat_time"
printf 'ratio: %s (target: within 2)\n' "$ratio"
printf 'peak memory: %s KB at 1,000 permits, %s KB at 99,999 permits\n' \
  "$(peak_kb "$small")" "$(peak_kb "$large")"
