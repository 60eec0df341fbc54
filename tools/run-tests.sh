#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under the users' locale
# (tr_TR.UTF-8: decimal comma, dotted and dotless i).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
export QT_QPA_PLATFORM=offscreen
export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8
ctest --test-dir "${OV_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 600
