#!/bin/sh
# Fuzzing and sanitizers, run by CI after scripts/test.sh:
#  1. every fuzz target of fuzz/ for a fixed time (SONETTE_FUZZ_SECONDS, 30 s
#     each) under AddressSanitizer and UndefinedBehaviorSanitizer, from its
#     seed corpus and regression inputs; a crash, a leak, a timeout or a
#     sanitizer report fails the run and leaves the input in
#     build-fuzz/artifacts/<target>/ (add it to fuzz/regressions/<target>/);
#  2. the whole test suite once more, built with AddressSanitizer (with
#     LeakSanitizer) and UndefinedBehaviorSanitizer; a report of any process
#     the tests start fails the run.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
sh scripts/bootstrap.sh --harden
jobs=${SONETTE_JOBS:-$(nproc)}

# --- 1. Fuzzing ---------------------------------------------------------------
seconds=${SONETTE_FUZZ_SECONDS:-30}
fuzz_flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSONETTE_TESTS=ON -DSONETTE_FUZZ=ON \
  -DCMAKE_C_FLAGS="$fuzz_flags" -DCMAKE_CXX_FLAGS="$fuzz_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzzers

failed=""
for source in fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  corpus="$root/build-fuzz/corpus/$target"
  artifacts="$root/build-fuzz/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  # The working corpus keeps what earlier runs found; the seeds and the
  # regression inputs are added each time.
  cp -f fuzz/corpus/"$target"/* "$corpus"/
  if [ -d fuzz/regressions/"$target" ]; then
    find fuzz/regressions/"$target" -type f -exec cp -f {} "$corpus"/ \;
  fi
  log="$root/build-fuzz/$target.log"
  if (cd "$artifacts" && "$root/build-fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus") >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target: $runs runs in ${seconds} s, no finding"
  else
    echo "fuzz: $target FAILED, see $log and $artifacts" >&2
    tail -n 40 "$log" >&2
    failed="$failed $target"
  fi
done
[ -z "$failed" ] || { echo "fuzz: findings in$failed" >&2; exit 1; }

# --- 2. The test suite under the sanitizers -------------------------------------
# GCC's runtimes link into the shared libraries of the program directory too.
# Undefined behaviour stays recoverable here so that the suppressions (of
# Qt's own headers, see scripts/ubsan.supp) apply; halt_on_error stops at
# any other report all the same.
san_flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONETTE_TESTS=ON \
  -DCMAKE_C_FLAGS="$san_flags" -DCMAKE_CXX_FLAGS="$san_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j "$jobs"

reports="$root/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Every process the tests start (the programs under Xvfb too) writes its
# reports beside the others; any report fails the run, whatever the exit code.
ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan:detect_stack_use_after_return=1"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/ubsan.supp:log_path=$reports/ubsan"
LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
status=0
# A failed test runs once more, as in scripts/test.sh; a sanitizer report
# still fails the run, whichever attempt made it.
ctest --test-dir build-asan --output-on-failure -j "$jobs" --repeat until-pass:2 || status=1
if [ -n "$(ls -A "$reports")" ]; then
  echo "sanitizers: reports in $reports:" >&2
  cat "$reports"/* >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "sanitizers: the test suite ran clean"
exit "$status"
