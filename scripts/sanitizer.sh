#!/usr/bin/env bash
# Builds the tests into the instrumented build (build-asan: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, any undefined behaviour
# ends the test; see scripts/build-asan.sh) and runs them. Lean on purpose:
# -O1 without debug information, only the test binaries (no program, tools or
# benchmarks), and each test binary runs once as a whole instead of one
# process per test (a sanitized process with Qt is slow to start).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
scripts/build-asan.sh dorvala_alle_tests

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# test_print_cups needs the private print scheduler that ctest starts around
# it; it runs in the plain test command (and is not built here).
AUSGENOMMEN=" test_print_cups "

protokolle=build-asan/sanitizer-protokolle
rm -rf "$protokolle"
mkdir -p "$protokolle"
laeufe=()
for b in build-asan/tests/*/test_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name=$(basename "$b")
  if [[ "$AUSGENOMMEN" == *" $name "* ]]; then
    echo "ASan/UBSan: $name ausgenommen (siehe scripts/sanitizer.sh)"
    continue
  fi
  laeufe+=("$b *")
done

lauf() {
  local b=$1 filter=$2
  local log="$protokolle/$(basename "$b")${filter//[^A-Za-z0-9_.]/_}.log"
  if (cd "$(dirname "$b")" && "./$(basename "$b")" --gtest_filter="$filter" --gtest_brief=1) >"$log" 2>&1; then
    return 0
  fi
  echo "FEHLER: $(basename "$b") --gtest_filter=$filter" >&2
  tail -n 60 "$log" >&2
  return 1
}
export -f lauf
export protokolle
printf '%s\n' "${laeufe[@]}" | xargs -P "$JOBS" -L 1 bash -c 'lauf "$0" "$1"'
echo "ASan/UBSan: ${#laeufe[@]} Läufe ohne Befund"
