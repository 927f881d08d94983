#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   test.sh [release|sanitize|debug] [ctest options]
set -euo pipefail
source "$(dirname "$0")/common.sh"

preset=release
if [[ ${1:-} =~ ^(release|sanitize|debug)$ ]]; then
    preset=$1
    shift
fi

install_packages
build "$preset"
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
