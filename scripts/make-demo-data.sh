#!/usr/bin/env bash
# Creates a ready demo data directory (when it is missing): the sample installation files, a
# KIVARO61.cfg whose data path points at the directory itself and, when they have been built,
# the companion programs.
# Usage: scripts/make-demo-data.sh DIRECTORY
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:?usage: make-demo-data.sh DIRECTORY}"
[ -e "$dir/KIVARO61.cfg" ] && exit 0

mkdir -p "$dir/inspect.fil"
dir="$(cd "$dir" && pwd)"
case "$dir" in
  *\"*|*\\*) echo "make-demo-data.sh: the path $dir holds a quote or backslash" >&2; exit 1 ;;
esac
cp "$here"/demo/* "$dir"/

# The program names its data directory the DOS way: drive C: is the file system root and
# backslashes separate the path's parts.
dospath="${dir//\//\\}\\"
printf '%s\r\n' 1000 500 '"ASCII.PRS"' 10 '"COLOR"' '"C:"' "\"$dospath\"" '"inspect.fil\"' \
  '"CITY OF SPRINGFIELD"' '"SPRINGFIELD"' '"IL"' '"62701"' > "$dir/KIVARO61.cfg"
# A few permits keyed in through the program itself, when the replay tool has been built.
replay="$here/build/kivaro61-replay"
if [ -x "$replay" ]; then
  (cd "$dir" && "$replay" --printer /dev/null "$here/scripts/demo-permits.keys" > /dev/null)
fi
if [ -x "$here/build/companions/config" ]; then
  "$here/scripts/install-companions.sh" "$dir"
fi
echo "Demo data directory ready: $dir"
