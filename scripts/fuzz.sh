#!/bin/sh
# A fuzz campaign: builds the harnesses with clang and runs each for the
# seconds given (300 by default), all of them at once, each on a copy of its
# committed corpus in build/fuzz-campaign/. Further arguments name the
# harnesses to run (unit_export_fuzz ...). A failing input is left in
# build/fuzz-campaign/<harness>/ as crash-*, leak-*, timeout-* or oom-*;
# mend the reader, then add the input to tests/fuzz/corpus/<harness>/.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
seconds=${1:-300}
[ $# -gt 0 ] && shift
export TZ=UTC LC_ALL=C
CXX=clang++ cmake -S tests/fuzz -B build/fuzz -G Ninja
cmake --build build/fuzz -j "$(nproc 2>/dev/null || echo 4)"
harnesses="$*"
[ -z "$harnesses" ] && harnesses=$(cd tests/fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')
root=$(pwd)
for h in $harnesses; do
  out="build/fuzz-campaign/$h"
  mkdir -p "$out/corpus"
  cp tests/fuzz/corpus/"$h"/* "$out/corpus/"
  (cd "$out" && "$root/build/fuzz/$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 corpus > log.txt 2>&1; echo "$h: exit $?, $(grep -c . log.txt) log lines") &
done
wait
for h in $harnesses; do
  echo "== $h"
  grep -E '^#[0-9]+.*(DONE|pulse|NEW)' "build/fuzz-campaign/$h/log.txt" | tail -n 1
  grep -E 'ERROR|fuzz check failed|runtime error' "build/fuzz-campaign/$h/log.txt" | head -n 3 || true
done
