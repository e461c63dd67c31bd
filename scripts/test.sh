#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit tests, the whole-program
# scenarios on the test machine, and the real program in tmux. Arguments go to CMake's
# configuration of build/, e.g. -DKIVARO61_WERROR=ON as CI builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
