#!/usr/bin/env bash
# Installs what is missing, builds Oravik and starts it; with no oravik.ini it opens the
# embedded SQLite database in the application-data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh --target oravik
exec "${OV_BUILD_DIR:-build}"/src/app/oravik "$@"
