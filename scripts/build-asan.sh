#!/usr/bin/env bash
# The one instrumented build, shared by the sanitizer test pass
# (scripts/sanitizer.sh) and the fuzz targets (scripts/fuzz.sh), so that the
# libraries are compiled once for both: clang with AddressSanitizer,
# UndefinedBehaviorSanitizer (any finding ends the process) and libFuzzer's
# coverage instrumentation, into build-asan. Lean on purpose: -O1 without
# debug information (reports name the functions; a fuzz finding is kept as
# its input and replayed in a debug build), warnings are errors, and only the
# targets named on the command line are built. DORVALA_PCH=ON (CI) compiles
# the standard and test headers once per target:
#
#   scripts/build-asan.sh dorvala_alle_tests fuzz_alle
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
if [ $# -eq 0 ]; then
  echo "Aufruf: $0 <Ziel>..." >&2
  exit 2
fi
# A folder configured earlier with another compiler is configured afresh.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
launcher=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Sanitizer \
  -DCMAKE_CXX_FLAGS_SANITIZER="-O1 -g0" \
  -DDORVALA_FUZZ=ON -DDORVALA_TESTS=ON -DDORVALA_BENCH=OFF -DDORVALA_WERROR=ON -DDORVALA_PCH="${DORVALA_PCH:-OFF}" \
  ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} >/dev/null
cmake --build build-asan --target "$@" --parallel "$JOBS"
