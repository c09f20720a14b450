#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQE_TESTS=OFF -DQE_BENCH=OFF
cmake --build build/release

if [ ! -x build/release/app/quorvel ]; then
    echo "The window is not built yet: the engine and its tests are in place (see README)."
    exit 0
fi
# Without a display (a server, CI), run under a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" build/release/app/quorvel "$@"
fi
exec build/release/app/quorvel "$@"
