#!/usr/bin/env bash
# Configures and builds Dorvala into ./build (program folder: build/dorvala/).
# Warnings are errors when DORVALA_WERROR=ON is set (.ci/run sets it for every
# step) or CI=true.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
JOBS=${JOBS:-$(nproc)}
if [ -z "${DORVALA_WERROR:-}" ]; then
  if [ "${CI:-}" = "true" ]; then DORVALA_WERROR=ON; else DORVALA_WERROR=OFF; fi
fi
EXTRA=(-DDORVALA_WERROR="$DORVALA_WERROR")
# BUILD_TYPE=CI: a build only for running the tests, -O1 without debug
# information; it compiles in well under the time of the default build.
if [ "$BUILD_TYPE" = "CI" ]; then EXTRA+=(-DCMAKE_CXX_FLAGS_CI="-O1"); fi
# A compiler cache, where one is installed, makes rebuilds of unchanged files free.
if command -v ccache >/dev/null; then EXTRA+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "${EXTRA[@]}" >/dev/null
cmake --build build --parallel "$JOBS"
