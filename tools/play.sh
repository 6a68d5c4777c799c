#!/usr/bin/env bash
# Installs what is missing, builds Quizzora and starts it in its working folder
# (QUIZZORA_HOME, by default ~/Quizzora). The word bank and the wave files are
# copied in when they are missing or older; players' files are never touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
home="${QUIZZORA_HOME:-$HOME/Quizzora}"

"$root/tools/install-deps.sh" play
"$root/tools/configure.sh" "$root" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZZORA_TESTS=OFF -DQUIZZORA_BENCH=OFF
cmake --build "$build" --target quizzora

mkdir -p "$home"
for file in "$root"/data/*; do
  cp -u -p "$file" "$home/"
done
cd "$home"
exec "$build/quizzora"
