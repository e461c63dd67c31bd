#!/usr/bin/env bash
# kivaro61-web under load: on a data directory of 99,999 permits with their history files from
# kivaro61-sample, wrk (64 keep-alive connections, 30 seconds each) asks for permit pages of
# permits on file, then for address searches (a street number and the start of a street name,
# or the start of a street name alone), while two terminals work on the same directory through
# the replay tool: one takes inspection calls at the counter, one takes calls and runs the
# address search. Each load prints its requests per second, the median and the 99th percentile
# of the latency and the responses that were not 200; the targets are a permit page p99 under
# 20 ms and an address search p99 under 100 ms, without an error. Everything runs on 127.0.0.1.
#
# Usage: bench/web_bench.sh [BUILD_DIR]   (default: build; needs kivaro61-web, kivaro61-replay and
# kivaro61-sample built, and wrk)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/whole_program.sh" "${1:-}"
web="$build/kivaro61-web"
[ -x "$web" ] || { echo "web_bench.sh: build $web first" >&2; exit 1; }
command -v wrk > /dev/null || { echo "web_bench.sh: wrk is missing (scripts/install-deps.sh)" >&2; exit 1; }
seconds=30
connections=64

count=99999
dir="$work/data-$count"
make_sample

(cd "$dir" && exec "$web" --listen 127.0.0.1:0 2> "$work/web.log") &
server=$!
stop_all() {
  [ -f "$work/working" ] && rm -f "$work/working"
  kill -TERM "$server" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap stop_all EXIT
for _ in $(seq 100); do
  port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/web.log")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "web_bench.sh: kivaro61-web did not start" >&2; cat "$work/web.log"; exit 1; }
base="http://127.0.0.1:$port"

# The paths each load takes turns with: 2,000 permits on file, and 400 searches, taken from
# the open data.
curl -sf "$base/data/permits.csv" > "$work/permits.csv"
python3 - "$work" <<'PY'
import csv, random, sys
work = sys.argv[1]
rows = list(csv.DictReader(open(work + "/permits.csv", newline="", encoding="utf-8")))
random.seed(22)
numbers = [r["PermitNum"].rstrip("B") for r in random.sample(rows, 2000)]
searches = []
for r in random.sample(rows, 400):
    number, _, street = r["OriginalAddress1"].partition(" ")
    word = street.split(" ")[0]
    searches.append("/search?number=%s&street=%s" % (number, word) if len(searches) % 2
                    else "/search?street=%s" % word)
for name, paths in (("permits", ["/permit/" + n for n in numbers]), ("searches", searches)):
    with open("%s/%s.lua" % (work, name), "w") as lua:
        lua.write("paths = {%s}\n" % ",".join('"%s"' % p for p in paths))
        lua.write("n = 0\nrequest = function()\n  n = n % #paths + 1\n"
                  "  return wrk.format(\"GET\", paths[n])\nend\n")
PY

# The two terminals, each run after run until the loads are over.
counter_keys() {
  local keys="IC" n
  for _ in $(seq 20); do
    n=$((RANDOM % 99000 + 1000))
    keys+="$n<Enter>555-0100<Enter>bench call<Enter>PYN"
  done
  printf '%s' "${keys%N}Y"
}
terminal() {
  local runs=0 which="$1"
  while [ -f "$work/working" ]; do
    if [ "$which" = search ] && [ $((runs % 2)) = 1 ]; then
      printf 'SA1200<Enter>lake  shore<Enter>' > "$work/keys-$which"
    else
      counter_keys > "$work/keys-$which"
    fi
    (cd "$dir" && "$replay" --date "$today" --screens /dev/null --printer /dev/null \
      "$work/keys-$which") || echo "terminal $which: run failed" >&2
    runs=$((runs + 1))
  done
  echo "$runs" > "$work/runs-$which"
}
touch "$work/working"
terminal counter & terminal search &
sleep 2

load() {
  local label="$1" script="$2"
  wrk -t 4 -c "$connections" -d "${seconds}s" --latency -s "$script" "$base" > "$work/wrk.out"
  awk -v label="$label" '
    /Requests\/sec/ { rps = $2 }
    /^ +50%/ { p50 = $2 } /^ +99%/ { p99 = $2 }
    /Non-2xx/ { non2xx = $NF } /Socket errors/ { sock = $0 }
    END { printf "%6d permits  %-16s %9.0f requests/s  p50 %-8s p99 %-8s non-2xx %d%s\n",
          99999, label, rps, p50, p99, non2xx, sock ? "  " sock : "" }' "$work/wrk.out"
}
load "permit page" "$work/permits.lua"
load "address search" "$work/searches.lua"

rm -f "$work/working"
wait %2 %3 2> /dev/null || true
calls=$(grep -c 'bench call' "$dir/INSPCALL.FIL" || true)
printf '%6d permits  two terminals meanwhile: %s and %s runs, %d calls taken\n' "$count" \
  "$(cat "$work/runs-counter" 2> /dev/null || echo ?)" "$(cat "$work/runs-search" 2> /dev/null || echo ?)" "$calls"
