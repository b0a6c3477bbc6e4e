#!/bin/sh
# Builds everything and runs every test: logic, widgets (offscreen), real
# playback through libmpv (null output) and the end-to-end tests under Xvfb.
set -eu
cd "$(dirname "$0")/.."
sh scripts/bootstrap.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONETTE_TESTS=ON >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
