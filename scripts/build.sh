#!/usr/bin/env bash
# Configures and builds Dorvala into ./build (program folder: build/dorvala/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
JOBS=${JOBS:-$(nproc)}
EXTRA=()
# A compiler cache, where one is installed, makes rebuilds of unchanged files free.
if command -v ccache >/dev/null; then EXTRA+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ "${CI:-}" = "true" ]; then EXTRA+=(-DDORVALA_WERROR=ON); fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "${EXTRA[@]}" >/dev/null
cmake --build build --parallel "$JOBS"
