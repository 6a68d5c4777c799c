#!/usr/bin/env bash
# Configures a build folder quietly, but shows CMake's own words when it fails.
#   tools/configure.sh SOURCE BUILD [cmake options...]
set -euo pipefail
source_dir=$1 build_dir=$2
shift 2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$source_dir" -B "$build_dir" -G Ninja "$@" >"$log" 2>&1; then
  cat "$log" >&2
  echo "Configuring $build_dir failed." >&2
  exit 1
fi
