#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo data directory when it is missing and
# starts kivaro61 on it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target kivaro61 kivaro61-replay kivaro61-pdf
scripts/make-demo-data.sh demo-data
cd demo-data
exec ../build/kivaro61
