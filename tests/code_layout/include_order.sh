#!/bin/sh
# Keeps the layers that src/CMakeLists.txt declares: a library links only
# libraries declared above it, so dependencies point down; a file in src/X
# includes only headers of X and of the libraries that quentar_X links; and
# every project library that quentar_X links is included from somewhere in
# src/X. app may include anything. One grep and two awks, however many files.
cd "$1" || exit 2

{
  # The link lists: "links X Y" for each library X that links quentar_Y.
  awk '
    { text = text " " $0 }
    END {
      while (match(text, /quentar_library\([^)]*\)/)) {
        call = substr(text, RSTART + 16, RLENGTH - 17)
        text = substr(text, RSTART + RLENGTH)
        n = split(call, word, /[[:space:]]+/)
        name = ""
        for (i = 1; i <= n; ++i) {
          if (word[i] == "" || word[i] == "DEPS") continue
          if (name == "") { name = word[i]; print "library " name; continue }
          if (word[i] ~ /^quentar_/) print "links " name " " substr(word[i], 9)
        }
      }
    }' src/CMakeLists.txt
  # Every include of a project header: "src/X/file:line:#include "Y/".
  grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' src \
    --include='*.h' --include='*.cpp' | sed 's/^/include /'
} | awk '
  $1 == "library" { library[$2] = ++declared; next }
  $1 == "links" {
    links[$2 " " $3] = 1
    if (!($3 in library)) {
      print "quentar_" $2 " links quentar_" $3 ", which is not declared above it"
      status = 1
    }
    next
  }
  {
    hit = substr($0, 9)
    split(hit, part, "/")
    folder = part[2]
    included = hit
    sub(/.*"/, "", included)
    sub(/\/$/, "", included)
    if (!(folder in library)) { unknown[folder] = 1; next }
    if (included == folder) next
    if ((folder " " included) in links) { used[folder " " included] = 1; next }
    print "src/" folder " includes from " included ", which quentar_" folder " does not link: " hit
    status = 1
  }
  END {
    for (f in unknown) { print "src/" f " has no quentar_library in src/CMakeLists.txt"; status = 1 }
    for (l in links) {
      if (l in used) continue
      split(l, pair, " ")
      print "quentar_" pair[1] " links quentar_" pair[2] " but nothing in src/" pair[1] " includes from it"
      status = 1
    }
    exit status
  }'
