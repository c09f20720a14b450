#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQE_SANITIZE=ON -DQE_SKIP=""
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j"$(nproc)" --timeout 300
