#!/usr/bin/env bash
# The layer check passes on a copy of src/ and fails once a header of a higher floor is
# included from a lower one.
set -euo pipefail
check="$1"
src="$2"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$src" "$copy/src"
bash "$check" "$copy/src" > /dev/null || { echo "the check fails on an untouched copy"; exit 1; }
echo '#include "menus/main_menu.h"' >> "$copy/src/records/permit_record.cpp"
if out="$(bash "$check" "$copy/src")"; then
    echo "the check missed a planted include"; exit 1
fi
grep -q 'records/permit_record.cpp:.*menus/main_menu.h' <<< "$out" || { echo "unexpected report: $out"; exit 1; }
echo "planted include reported: $out"
