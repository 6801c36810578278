#!/usr/bin/env bash
# Builds the libFuzzer targets into the instrumented build (build-asan, see
# scripts/build-asan.sh) and runs each one over its seed inputs in
# fuzz/corpus/<target>/ (a regression run of seconds, not a fuzzing campaign).
# FUZZ_SEKUNDEN=<n> adds n seconds of fuzzing per target on a scratch copy of
# its seeds (the seeds in the tree stay as they are; new findings go to
# build-asan/fuzz/<target>-crash-…). Target names on the command line limit
# the run to those targets:
#
#   FUZZ_SEKUNDEN=600 scripts/fuzz.sh vertragsdaten archiv_malen
set -euo pipefail
cd "$(dirname "$0")/.."
ziele=()
if [ $# -gt 0 ]; then
  for name in "$@"; do
    if [ ! -d "fuzz/corpus/$name" ]; then
      echo "Unbekanntes Fuzz-Ziel: $name (Startdaten fuzz/corpus/$name/ fehlen)" >&2
      exit 2
    fi
    ziele+=("$name")
  done
  bauziele=("${ziele[@]/#/fuzz_}")
else
  for korpus in fuzz/corpus/*/; do ziele+=("$(basename "$korpus")"); done
  bauziele=(fuzz_alle)
fi
scripts/build-asan.sh "${bauziele[@]}"

ausgabe=build-asan/fuzz
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
# The caches of the system libraries Qt loads are not ours (scripts/lsan.supp).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fehler=0
for name in "${ziele[@]}"; do
  ziel=$ausgabe/fuzz_$name
  if [ ! -x "$ziel" ]; then
    echo "Fuzz-Ziel fehlt: $ziel" >&2
    fehler=1
    continue
  fi
  dateien=("fuzz/corpus/$name/"*)
  if ! "$ziel" -rss_limit_mb=2048 -timeout=20 "${dateien[@]}" >"$ausgabe/$name.log" 2>&1; then
    echo "FEHLER: fuzz_$name über fuzz/corpus/$name/ ($ausgabe/$name.log):" >&2
    tail -n 40 "$ausgabe/$name.log" >&2
    fehler=1
    continue
  fi
  echo "fuzz_$name: ${#dateien[@]} Startdaten in Ordnung"
  if [ "${FUZZ_SEKUNDEN:-0}" -gt 0 ]; then
    arbeit=$(mktemp -d)
    cp "${dateien[@]}" "$arbeit/"
    if ! "$ziel" -rss_limit_mb=2048 -timeout=20 -max_total_time="$FUZZ_SEKUNDEN" \
        -artifact_prefix="$ausgabe/$name-" "$arbeit" >"$ausgabe/$name-fuzz.log" 2>&1; then
      echo "FEHLER: fuzz_$name beim Fuzzen ($ausgabe/$name-fuzz.log):" >&2
      tail -n 40 "$ausgabe/$name-fuzz.log" >&2
      fehler=1
    else
      # libFuzzer's last line: "Done <runs> runs in <s> second(s)".
      echo "fuzz_$name: $(grep -a '^Done ' "$ausgabe/$name-fuzz.log" | tail -n 1)"
    fi
    rm -rf "$arbeit"
  fi
done
exit $fehler
