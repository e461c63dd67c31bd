#!/usr/bin/env bash
# The full search as whole-program runs: kivaro61-replay searches every permit and every date for
# one owner last-name prefix, results on the screen, over data directories of 1,000 and 99,999
# permits from kivaro61-sample. Each search takes turns with a reference reading the same data,
# eleven times; the medians are printed (the best run beside them) with their ratio and the
# peak memory of the search.
#
# Prefix ZZQ matches no permit: set against `cat BUILDING.DBF` (target within 1.2x). Prefix W
# matches about one permit in eleven (some 9,000 of 99,999), every hit written to the result file
# and listed on the screen: set against `cat BUILDING.DBF` (target within 1.5x) and against
# sqlite3 answering the same prefix query, with a full scan, over a database of the same permits
# made by the bench (every field of every slot a column, no index; target within 0.5x).
#
# Usage: bench/full_search_bench.sh [BUILD_DIR]   (default: build; needs kivaro61-replay and
# kivaro61-sample built, python3 and sqlite3)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/whole_program.sh" "${1:-}"
command -v sqlite3 > /dev/null || { echo "full_search_bench.sh: sqlite3 is missing" >&2; exit 1; }

# S F S: full search on screen; A A: all permits, all dates; S: selected permits; the owner
# last name (field 8) as given, the other 17 fields left empty; S: search.
search_keys() {
  local keys="SFSAAS" field
  for field in $(seq 1 18); do
    [ "$field" -eq 8 ] && keys+="$1"
    keys+="<Enter>"
  done
  echo "${keys}S"
}

# permits.db beside BUILDING.DBF: one row for every slot, every field of the record a column of
# text as stored.
make_database() {
  python3 - "$dir/BUILDING.DBF" "$work/permits-$count.db" <<'EOF'
import sqlite3, sys
widths = [1, 5, 20, 20, 10, 25, 2, 8, 2, 6] + [15, 15, 36, 24, 2, 10] * 2 + \
         [10, 2, 2, 5, 5, 1, 1, 1, 78, 78, 6, 4, 16]
names = ["inUseMark", "permitNumber", "propertyNumber", "legalDescription", "streetNumber",
         "streetName", "improvementType", "constructionValue", "stories", "buildingArea"] + \
        [party + field for party in ("owner", "applicant")
         for field in ("FirstName", "LastName", "Address", "City", "State", "Zip")] + \
        ["dateIssued", "constructionType", "useGroup", "permitFee", "planReviewFee",
         "floodHazard", "pa347Required", "permitStatus", "remark1", "remark2", "censusCode",
         "zoningDistrict", "reservedTail"]
assert sum(widths) == 512
data = open(sys.argv[1], "rb").read()
db = sqlite3.connect(sys.argv[2])
db.execute("CREATE TABLE permits (slot INTEGER, %s)" % ", ".join(n + " TEXT" for n in names))
def rows():
    for slot in range(len(data) // 512):
        record, at, row = data[slot * 512:(slot + 1) * 512], 0, [slot + 1]
        for width in widths:
            row.append(record[at:at + width].decode("cp437"))
            at += width
        yield row
db.executemany("INSERT INTO permits VALUES (%s)" % ", ".join("?" * (len(names) + 1)), rows())
db.commit()
EOF
}

# The hits as the search lists them: highest permit first, its number, owner, address and type.
sqlite_prefix_w() {
  sqlite3 "$work/permits-$count.db" "SELECT permitNumber, ownerFirstName, ownerLastName,
    streetNumber, streetName, improvementType FROM permits WHERE ownerLastName LIKE 'W%'
    ORDER BY slot DESC"
}

no_hits_keys="$(search_keys ZZQ)"
hits_keys="$(search_keys W)"
for count in 1000 99999; do
  dir="$work/data-$count"
  make_sample
  make_database
  measure "full search, no hits" "$no_hits_keys" cat_permit_file
  hits=$( (cd "$dir" && "$replay" --date "$today" --printer /dev/null "$hits_keys") |
    sed -n 's/.*ITEMS RECOVERED ( \([0-9]*\) ).*/\1/p' | tail -1)
  measure "full search, $hits hits listed" "$hits_keys" cat_permit_file
  measure "full search, $hits hits listed" "$hits_keys" sqlite_prefix_w
  printf '%6d permits  sqlite3 lists %d rows\n' "$count" "$(sqlite_prefix_w | wc -l)"
done
