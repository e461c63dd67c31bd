#!/usr/bin/env bash
# The census pass and the inspection activity report as whole-program runs: kivaro61-replay on a
# generated data directory, the printer going to a file. Each wall time is set against reading
# the same data with cat in the same run, and the peak memory of each report is shown, at 1,000
# and 99,999 permits.
# Usage: bench/reports_bench.sh [BUILD_DIR]   (default: build; needs kivaro61-replay built)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
replay="$(cd "${1:-$here/build}" && pwd)/kivaro61-replay"
[ -x "$replay" ] || { echo "reports_bench.sh: build $replay first" >&2; exit 1; }
work="$(mktemp -d "${TMPDIR:-/tmp}/kivaro61-reports-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT
runs=5

# A data directory of permits 1 to COUNT issued from 1996 to 2025 on census codes of every kind
# (some fitting no line, one in 500 valued over $500,000), each with a history file of a call
# and two inspections.
generate() {
  local dir="$1" count="$2"
  mkdir -p "$dir/inspect.fil"
  local dospath="${dir//\//\\}\\"
  printf '%s\r\n' 1 500 '"ASCII.PRS"' 10 '"COLOR"' '"C:"' "\"$dospath\"" '"inspect.fil\"' \
    '"CITY OF SPRINGFIELD"' '"SPRINGFIELD"' '"IL"' '"62701"' > "$dir/KIVARO61.cfg"
  printf '%s\r\n' "$count" > "$dir/HINUM.SAV"
  perl -e '
    my ($dir, $count) = @ARGV;
    my @codes = qw(101101 102101 103102 104104 105112 213130 318100 319100 320100 324100
                   327100 329100 434101 437100 438101 645101 649100 100101 101001 XYZ999);
    open(my $file, ">:raw", "$dir/BUILDING.DBF") or die;
    for my $n (1 .. $count) {
      my ($m, $d, $y) = ($n % 12 + 1, $n % 28 + 1, 1996 + $n % 30);
      my $value = $n % 500 == 0 ? 750000 : 5000 + ($n * 7919) % 400000;
      print $file pack("A1 A5 A20 A20 A10 A25 A2 A8 A2 A6 A15 A15 A36 A24 A2 A10 A15 A15 A36 A24"
                     . " A2 A10 A10 A2 A2 A5 A5 A1 A1 A1 A78 A78 A6 A4 A16",
        "~", sprintf("%05d", $n), "12-34-567-890", "LOT 5 BLOCK 2", $n % 900 + 1, "ELM STREET",
        "1", sprintf("%8d", $value), "2", "  1800", "JOHN", "SMITH", "415 ELM STREET",
        "SPRINGFIELD", "IL", "62701", "MARY", "JONES", "22 OAK AVENUE", "SPRINGFIELD", "IL",
        "62703", sprintf("%02d-%02d-%04d", $m, $d, $y), "5B", "R3", sprintf("%5d", 50 + $n % 400),
        "   75", "N", "N", "1", "NEW HOUSE", "", $codes[$n % @codes], "R-1", "EMPTY-----EMPTY ");
      my $key = sprintf("%05d%02d%02d%02d", $n, $m, $d, $y % 100);
      open(my $history, ">:raw", sprintf("%s/inspect.fil/%05d", $dir, $n)) or die;
      print $history "\"${key}*\",\"Inspection call. FOOTINGS READY\"\r\n",
                     "\"${key}12000101\",\"No comment.\"\r\n",
                     "\"${key}34100201\",\"Guard rail missing on the stairs.\"\r\n";
      close($history);
    }
    close($file);
  ' "$dir" "$count"
}

# The best wall time of a few runs of a command, in seconds.
best_wall() {
  local best="" start end
  for _ in $(seq "$runs"); do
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
  rm -f "$work/printout.prn"
  (cd "$dir" && "${time[@]}" "$replay" --date 12-22-2026 --screens /dev/null \
    --printer "$work/printout.prn" "$keys")
  [ "${2:-}" != peak ] || cat "$work/peak"
}
census_keys='RCY01-01-1990<Enter>12-31-2030<Enter><Enter><Enter> N'
activity_keys='RIY01-01-1990<Enter>12-31-2030<Enter><Enter><Enter>'
census_pass() { report "$census_keys"; }
inspection_activity() { report "$activity_keys"; }
cat_permit_file() { cat "$dir/BUILDING.DBF"; }
cat_history_files() { (cd "$dir/inspect.fil" && cat -- *); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for count in 1000 99999; do
  dir="$work/data-$count"
  generate "$dir" "$count"
  cat_permit_file > /dev/null; cat_history_files > /dev/null  # into the page cache
  census=$(best_wall census_pass)
  catDbf=$(best_wall cat_permit_file)
  activity=$(best_wall inspection_activity)
  catHistory=$(best_wall cat_history_files)
  printf '%6d permits  census pass %.3f s, cat BUILDING.DBF %.3f s: ratio %s; peak %s KB\n' \
    "$count" "$census" "$catDbf" "$(ratio "$census" "$catDbf")" "$(report "$census_keys" peak)"
  printf '%6d permits  inspection activity %.3f s, cat of the history files %.3f s: ratio %s;' \
    "$count" "$activity" "$catHistory" "$(ratio "$activity" "$catHistory")"
  printf ' peak %s KB\n' "$(report "$activity_keys" peak)"
done
