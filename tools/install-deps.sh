#!/usr/bin/env bash
# Installs every Debian package Oravik needs to build, run and test. Safe to run again.
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc libgl-dev
  qt6-translations-l10n
  libpugixml-dev libquazip1-qt6-dev libxlsxwriter-dev qtkeychain-qt6-dev
  libcurl4-openssl-dev libssl-dev libsqlite3-dev unixodbc-dev tdsodbc libsqliteodbc libpam0g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-spyne python3-pyftpdlib python3-openpyxl libxml2-utils
  xvfb xauth
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
