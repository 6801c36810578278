#!/usr/bin/env bash
# Installs what building, testing and running Dorvala needs on Debian 12.
# Quick when everything is already there: apt is asked only for missing packages.
# With --tests also what only the tests need.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-dev clang-format
  fonts-liberation2 poppler-utils qpdf zlib1g-dev
  # The fonts the tests run with (cmake/Schriften.cmake): the faces above
  # and DejaVu, which a fresh system may have left out; fc-cache to index
  # them once at build time.
  fonts-dejavu-core fontconfig
  xvfb xauth
  cups printer-driver-cups-pdf libcups2-dev
)
# Noto Sans, the default face of many desktops, for the windows under
# another face. Installed only for the tests: once installed, it becomes
# the default face of the whole desktop.
if [ "${1:-}" = "--tests" ]; then PKGS+=(fonts-noto-core); fi
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Fehlende Pakete: ${missing[*]} (bitte als root ausführen)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
