#!/bin/sh
# Builds and runs every test twice: plainly, then under AddressSanitizer and
# UndefinedBehaviorSanitizer; then builds the fuzz harnesses with clang and
# replays each harness's corpus.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 4)
export QT_QPA_PLATFORM=offscreen TZ=UTC LC_ALL=C
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for variant in plain sanitize; do
  flag=OFF
  [ "$variant" = sanitize ] && flag=ON
  echo "== build and test: $variant"
  cmake -S . -B "build/test-$variant" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENTAR_SANITIZE=$flag -DQUENTAR_WERROR=ON
  cmake --build "build/test-$variant" -j "$jobs"
  ctest --test-dir "build/test-$variant" --output-on-failure -j "$jobs"
done
echo "== fuzz harnesses: replay of every corpus"
CXX=clang++ cmake -S tests/fuzz -B build/test-fuzz -G Ninja
cmake --build build/test-fuzz -j "$jobs"
ctest --test-dir build/test-fuzz --output-on-failure -j "$jobs"
