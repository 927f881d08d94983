#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages
if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} || " $* " =~ \ (--version|--help|-h)\  ]]; then
    build release toybox-trials
    exec "$root/build/release/bin/toybox-trials" "$@"
fi

echo "There is no display, so a bot will play the first five levels and take pictures."
build release toybox-trials playtest
pictures=$root/build/pictures
rm -rf "$pictures"
"$root/build/release/bin/playtest" tour --levels 5 --shots "$pictures"
echo "The pictures are in $pictures"
