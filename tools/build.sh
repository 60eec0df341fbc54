#!/usr/bin/env bash
# Configures and builds Oravik into build/ (Release with debug info), using ccache when present.
# OV_BUILD_DIR and OV_JOBS choose another build folder and job count (several checkouts at once).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${OV_BUILD_DIR:-build}"
jobs="${OV_JOBS:-$(nproc)}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths relative to the checkout, so a fresh clone elsewhere hits the same cache.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$jobs" "$@"
