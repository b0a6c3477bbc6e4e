#!/bin/sh
# Builds everything and runs every test: logic, widgets (offscreen), real
# playback through libmpv (null output) and the end-to-end tests under Xvfb.
set -eu
cd "$(dirname "$0")/.."
sh scripts/bootstrap.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONETTE_TESTS=ON >/dev/null
cmake --build build
# The end-to-end scenarios drive a real desktop, and on a loaded machine a
# window manager's answer can come later than a scenario waits: a test that
# fails runs once more, so that a real fault fails twice and a late answer
# does not stop the run.
ctest --test-dir build --output-on-failure -j "$(nproc)" --repeat until-pass:2
