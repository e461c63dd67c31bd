#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the checks need, when any is missing.
# Usage: scripts/install-deps.sh [--ci]   (--ci adds clang for the fuzz targets, and the format
# and lint tools)
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev tmux time libhpdf-dev poppler-utils python3 libarchive-dev strace
          zlib1g-dev nlohmann-json3-dev sqlite3 libcpp-httplib-dev chromium chromium-driver
          python3-selenium wrk)
if [ "${1:-}" = "--ci" ]; then
  packages+=(clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
