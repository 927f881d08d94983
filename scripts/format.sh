#!/usr/bin/env bash
# Formats every source file, or with --check only says which ones need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests packaging \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 20 clang-format "${mode[@]}"
