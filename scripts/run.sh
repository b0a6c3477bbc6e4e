#!/bin/sh
# Builds Sonette and starts it on the build's program directory. A program
# directory without any list gets a demo list of three tones first.
set -eu
cd "$(dirname "$0")/.."
sh scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The whole program directory: the editor that the menu starts, and the tips,
# help and icon files beside the programs.
cmake --build build --target Sonette Setwright SNCtrlib SNCommon Pathwick sonette_program_data make_demo_tones
program_dir="$PWD/build/bin"
if ! ls "$program_dir"/*.lst >/dev/null 2>&1; then
  mkdir -p "$program_dir/demo"
  build/tools/make_demo_tones "$program_dir/demo" "$program_dir/Demo.lst"
  echo "run: wrote the demo list $program_dir/Demo.lst"
fi
exec "$program_dir/Sonette" "$@"
