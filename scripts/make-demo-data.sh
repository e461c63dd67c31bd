#!/usr/bin/env bash
# Creates a ready demo data directory (when it is missing): a few hundred made-up permits with
# their inspections up to today, the installation texts and a KIVARO61.cfg whose data path points
# at the directory itself (written by kivaro61-sample), the printer resource files, three more
# permits keyed in through the program itself and, when they have been built, the companion
# programs.
# Usage: scripts/make-demo-data.sh DIRECTORY
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:?usage: make-demo-data.sh DIRECTORY}"
[ -e "$dir/KIVARO61.cfg" ] && exit 0

sample="$here/build/kivaro61-sample"
if [ ! -x "$sample" ]; then
  echo "make-demo-data.sh: build kivaro61-sample first (cmake --build build)" >&2
  exit 1
fi
"$sample" "$dir" --permits 300 --seed 61 --today "$(date +%m-%d-%Y)"
dir="$(cd "$dir" && pwd)"
cp "$here"/demo/*.PRS "$dir"/
# The keyed permits follow the generated ones, when the replay tool has been built.
replay="$here/build/kivaro61-replay"
if [ -x "$replay" ]; then
  (cd "$dir" && "$replay" --printer /dev/null "$here/scripts/demo-permits.keys" > /dev/null)
fi
if [ -x "$here/build/companions/config" ]; then
  "$here/scripts/install-companions.sh" "$dir"
fi
echo "Demo data directory ready: $dir"
