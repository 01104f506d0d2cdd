#!/bin/sh
# Runs a command under a private X server. The server picks a free display
# number itself (-displayfd), so runs side by side never race for one.
tmp=$(mktemp) || exit 2
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp" 2>/dev/null &
server=$!
i=0
while [ ! -s "$tmp" ] && [ $i -lt 200 ]; do
  sleep 0.1
  i=$((i + 1))
done
if [ ! -s "$tmp" ]; then
  echo "the X server did not start" >&2
  kill "$server" 2>/dev/null
  rm -f "$tmp"
  exit 2
fi
DISPLAY=":$(head -n 1 "$tmp")"
export DISPLAY
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -f "$tmp"
exit $status
