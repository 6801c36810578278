#!/usr/bin/env bash
# Formats every C++ file of the repository with .clang-format (clang-format
# of Debian 12). With --check nothing is changed: the files that differ are
# named and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror --style=file "${dateien[@]}"
else
  clang-format -i --style=file "${dateien[@]}"
fi
