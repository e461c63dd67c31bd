#!/usr/bin/env bash
# Puts the companion programs of a build (HELP, config and backup) into a data directory, where
# kivaro61 starts them: main menu H, utilities C and B.
# Usage: scripts/install-companions.sh DATA_DIRECTORY [BUILD_DIRECTORY]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:?usage: install-companions.sh DATA_DIRECTORY [BUILD_DIRECTORY]}"
build="${2:-$here/build}"
for program in HELP config backup; do
  install -m 755 "$build/companions/$program" "$dir/$program"
done
