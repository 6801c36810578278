#!/usr/bin/env bash
# Installs what is missing, builds and starts Dorvala on the shipped program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/dorvala/dorvala "$@"
