#!/usr/bin/env bash
# Installs the Debian packages Quizzora needs that are missing.
#   tools/install-deps.sh play   what building and playing needs
#   tools/install-deps.sh test   that, plus what the tests, fuzzers and benchmarks need
set -euo pipefail

play_packages=(
  cmake ninja-build g++ pkg-config libcups2-dev
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-comic-neue fonts-liberation2
)
test_packages=(
  libgtest-dev
  xvfb xauth poppler-utils imagemagick xdotool
  cups-daemon cups-client
  clang libclang-rt-dev
  python3 wordnet-base wamerican wbritish
)

wanted=("${play_packages[@]}")
[ "${1:-play}" = test ] && wanted+=("${test_packages[@]}")

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
