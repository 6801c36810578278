#!/usr/bin/env bash
# Configures and builds Dorvala into ./build (program folder: build/dorvala/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
EXTRA=()
if [ "${CI:-}" = "true" ]; then EXTRA+=(-DDORVALA_WERROR=ON); fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "${EXTRA[@]}" >/dev/null
cmake --build build --parallel "$(nproc)"
