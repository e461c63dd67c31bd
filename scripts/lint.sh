#!/usr/bin/env bash
# The format and lint checks: clang-format over the sources of src/, tests/, bench/ and fuzz/ (the
# repository's .clang-format), then clang-tidy over every one of them a build compiles (the checks
# of the .clang-tidy files; a finding is an error). clang-tidy reads the compile commands of the
# builds named, each file as the first of them compiles it: the fuzz targets are compiled only by
# a build configured with -DKIVARO61_FUZZ=ON. Installs nothing; says what is missing.
# Usage: scripts/lint.sh [-j JOBS | -jJOBS] [BUILD_DIR...]   (default: build)
set -euo pipefail
jobs="$(nproc)"
case "${1:-}" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
esac
[ $# -gt 0 ] || set -- build
builds=()
for build in "$@"; do
    if [ ! -f "$build/compile_commands.json" ]; then
        echo "lint: $build/compile_commands.json is missing: configure a build first" \
             "(cmake -S . -B $build -G Ninja)" >&2
        exit 2
    fi
    builds+=("$(cd "$build" && pwd)")
done
missing=()
for tool in clang-format-14 clang-tidy-14 run-clang-tidy-14 python3; do
    command -v "$tool" > /dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "lint: missing ${missing[*]}; scripts/install-deps.sh --ci installs them" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
folders=(src tests bench fuzz)

echo "-- clang-format"
find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 clang-format-14 --dry-run --Werror

echo "-- clang-tidy"
database="$(mktemp -d)"
trap 'rm -rf "$database"' EXIT
# One compile database of the sources of the four folders, and a word on those no build compiles.
FOLDERS="${folders[*]}" python3 - "$database/compile_commands.json" "${builds[@]}" <<'EOF'
import json, os, pathlib, sys

out, *builds = sys.argv[1:]
folders = [os.path.realpath(f) + os.sep for f in os.environ["FOLDERS"].split()]
entries = {}
for build in builds:
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(tuple(folders)):
            entries.setdefault(path, entry)
json.dump(list(entries.values()), open(out, "w"))
for folder in folders:
    left = [p for p in pathlib.Path(folder).rglob("*.cpp") if str(p.resolve()) not in entries]
    if left:
        print(f"lint: {len(left)} files of {os.path.relpath(folder)}/ are compiled by no build "
              "named, and not linted", file=sys.stderr)
EOF
# run-clang-tidy names every file it runs on, and clang-tidy counts the warnings it left unsaid
# in the system headers: only the findings are shown.
run-clang-tidy-14 -p "$database" -j "$jobs" -quiet 2>&1 |
    sed -E 's/\x1b\[[0-9;]*m//g' |
    { grep -v -E '^clang-tidy-14 |^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }
echo "-- format and lint: no findings"
