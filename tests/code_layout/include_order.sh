#!/bin/sh
# Fails when a file in src/X includes a header of a folder above X. The
# folders from the bottom up; app may include anything.
order="platform database factors estimate ui evaluation reports legacy program qt"
cd "$1" || exit 2

rank() {
  i=0
  for f in $order; do
    [ "$f" = "$1" ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}

status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  own=$(rank "$folder")
  if [ "$own" -lt 0 ]; then
    echo "src/$folder is not in the layer order of $0"
    status=1
    continue
  fi
  hits=$(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' "$dir" \
    --include='*.h' --include='*.cpp' | while IFS= read -r hit; do
      included=$(printf '%s\n' "$hit" | sed -E 's/.*"([A-Za-z0-9_]+)\/$/\1/')
      [ "$(rank "$included")" -gt "$own" ] && printf '%s\n' "$hit"
    done)
  if [ -n "$hits" ]; then
    echo "Includes above src/$folder:"
    echo "$hits"
    status=1
  fi
done
exit $status
