#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo data directory when it is missing, puts
# the companion programs just built into it and starts kivaro61 on it in this terminal. Drive A:,
# where the backup writes, is demo-backups/ unless KIVARO61_DRIVE_A says otherwise; printouts
# become PDF files in demo-data/printouts/ unless KIVARO61_PRINTER is set.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target kivaro61 kivaro61-replay kivaro61-sample kivaro61-pdf kivaro61-export \
  kivaro61-config kivaro61-help kivaro61-backup
scripts/make-demo-data.sh demo-data
scripts/install-companions.sh demo-data
export KIVARO61_DRIVE_A="${KIVARO61_DRIVE_A:-$PWD/demo-backups}"
mkdir -p "$KIVARO61_DRIVE_A"
cd demo-data
if [ -z "${KIVARO61_PRINTER+set}" ]; then
  export KIVARO61_PRINTER=pdf:printouts
  mkdir -p printouts
fi
exec ../build/kivaro61
