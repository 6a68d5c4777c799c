#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the fuzzers
# for a bounded time each, then the whole CTest suite. Fails when any test fails.
# With CI=true every compiler warning fails the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
fuzz_build="$root/build-fuzz"
jobs=$(nproc)
werror=OFF
[ "${CI:-}" = true ] && werror=ON

"$root/tools/install-deps.sh" test

"$root/tools/configure.sh" "$root" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIZZORA_TESTS=ON -DQUIZZORA_BENCH=ON -DQUIZZORA_WERROR=$werror
cmake --build "$build" -j "$jobs"

# The readers of outside files are fuzzed for about 20 seconds each.
CXX=clang++ "$root/tools/configure.sh" "$root" "$fuzz_build" -DQUIZZORA_FUZZ=ON -DQUIZZORA_WERROR=$werror
cmake --build "$fuzz_build" -j "$jobs"
for fuzzer in "$fuzz_build"/tests/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  corpus="$fuzz_build/corpus/$(basename "$fuzzer")"
  mkdir -p "$corpus"
  echo "== fuzzing $(basename "$fuzzer") for 20 s"
  "$fuzzer" -max_total_time=20 -print_final_stats=0 "$corpus" 2>"$fuzz_build/$(basename "$fuzzer").log" \
    || { tail -n 40 "$fuzz_build/$(basename "$fuzzer").log"; exit 1; }
done

ctest --test-dir "$build" --output-on-failure -j "$jobs"
