#!/bin/sh
# The program's command line: --help and --version print their text and
# exit 0; an unknown option prints a one-line error and the usage on the
# error output and exits 2. Runs the built program offscreen, and without a
# display where none is needed.
program="$1"
export QT_QPA_PLATFORM=offscreen
failures=0
check() {
  if [ "$1" = "$2" ]; then echo "ok   $3"; else echo "FAIL $3 (got $1, want $2)"; failures=$((failures + 1)); fi
}

out=$("$program" --help 2>/dev/null); status=$?
check "$status" 0 "--help exits 0"
check "$(printf '%s\n' "$out" | grep -c -e '--maintainer' -e '^Usage: ')" 2 "--help prints the usage with --maintainer"

out=$("$program" --version 2>/dev/null); status=$?
check "$status" 0 "--version exits 0"
check "$out" "quentar 3.0.0" "--version prints the name and version"

err=$("$program" --bogus 2>&1 >/dev/null); status=$?
check "$status" 2 "--bogus exits 2"
check "$(printf '%s\n' "$err" | grep -v '^QStandardPaths' | head -n 1)" "quentar: Unknown option 'bogus'." "--bogus says what is wrong in one line"
check "$(printf '%s\n' "$err" | grep -c '^Usage: ')" 1 "--bogus prints the usage"

# The toolkit's own options are no error; and the answers need no display.
out=$("$program" -platform offscreen --version 2>/dev/null); status=$?
check "$status.$out" "0.quentar 3.0.0" "-platform offscreen --version"
env -u DISPLAY -u QT_QPA_PLATFORM "$program" --help >/dev/null 2>&1; status=$?
check "$status" 0 "--help without a display exits 0"
env -u DISPLAY -u QT_QPA_PLATFORM "$program" --bogus >/dev/null 2>&1; status=$?
check "$status" 2 "--bogus without a display exits 2"

[ "$failures" -eq 0 ]
