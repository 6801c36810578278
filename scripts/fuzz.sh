#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each one
# over its seed inputs in fuzz/corpus/<target>/ (a regression run of seconds,
# not a fuzzing campaign). FUZZ_SEKUNDEN=<n> adds n seconds of fuzzing per
# target on a scratch copy of its seeds (the seeds in the tree stay as they are).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORVALA_FUZZ=ON -DDORVALA_TESTS=OFF -DDORVALA_BENCH=OFF -DDORVALA_WERROR=ON \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER"} >/dev/null
cmake --build build-fuzz --target fuzz_alle --parallel "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fehler=0
for korpus in fuzz/corpus/*/; do
  name=$(basename "$korpus")
  ziel=build-fuzz/fuzz/fuzz_$name
  if [ ! -x "$ziel" ]; then
    echo "Fuzz-Ziel fehlt: $ziel" >&2
    fehler=1
    continue
  fi
  dateien=("$korpus"*)
  if ! "$ziel" -rss_limit_mb=2048 -timeout=20 "${dateien[@]}" >"build-fuzz/$name.log" 2>&1; then
    echo "FEHLER: fuzz_$name über fuzz/corpus/$name/ (build-fuzz/$name.log):" >&2
    tail -n 40 "build-fuzz/$name.log" >&2
    fehler=1
    continue
  fi
  if [ "${FUZZ_SEKUNDEN:-0}" -gt 0 ]; then
    arbeit=$(mktemp -d)
    cp "${dateien[@]}" "$arbeit/"
    if ! "$ziel" -rss_limit_mb=2048 -timeout=20 -max_total_time="$FUZZ_SEKUNDEN" \
        -artifact_prefix="build-fuzz/$name-" "$arbeit" >"build-fuzz/$name-fuzz.log" 2>&1; then
      echo "FEHLER: fuzz_$name beim Fuzzen (build-fuzz/$name-fuzz.log):" >&2
      tail -n 40 "build-fuzz/$name-fuzz.log" >&2
      fehler=1
    fi
    rm -rf "$arbeit"
  fi
  echo "fuzz_$name: ${#dateien[@]} Startdaten in Ordnung"
done
exit $fehler
