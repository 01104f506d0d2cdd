#!/bin/sh
# Builds the program with its ready program folder and starts it.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENTAR_BENCH=OFF
# The program alone: its target lays out the program folder beside it.
cmake --build build/release --target quentar
exec build/release/program/quentar "$@"
