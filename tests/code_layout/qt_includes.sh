#!/bin/sh
# Fails when a file outside src/qt and app includes a Qt header.
cd "$1" || exit 2
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]Q[A-Za-z]' src tests tools bench \
  --include='*.h' --include='*.cpp' | grep -v '^src/qt/' | grep -v '^tests/qt/')
if [ -n "$hits" ]; then
  echo "Qt headers outside src/qt and app:"
  echo "$hits"
  exit 1
fi
exit 0
