#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a folder above its own. The floors, from the
# ground up; a file may include headers of its own folder and of the folders before it.
# Usage: scripts/check-layers.sh [SOURCE_DIR]   (default: the src/ of this repository)
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
floors=(platform common records journal runtime printouts history permits entry search
        inspections reports utilities menus app)

declare -A level
for i in "${!floors[@]}"; do level[${floors[$i]}]=$i; done

status=0
while IFS= read -r file; do
    own="${file#"$src"/}"
    own="${own%%/*}"
    [ -n "${level[$own]+x}" ] || { echo "$file: folder $own is not a floor of the house"; status=1; continue; }
    while IFS=: read -r line header; do
        folder="${header%%/*}"
        [ -n "${level[$folder]+x}" ] || continue
        if [ "${level[$folder]}" -gt "${level[$own]}" ]; then
            echo "$file:$line: $own/ includes $header, a floor above it"
            status=1
        fi
    done < <(grep -n -o -E '^#include "[^"]+"' "$file" | sed -E 's/^([0-9]+):#include "(.*)"$/\1:\2/')
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
