#!/bin/sh
# Installs the Debian packages the build needs, when any is missing.
set -e
packages="cmake ninja-build g++ qt6-base-dev libfontconfig-dev libgl-dev googletest libgtest-dev libbenchmark-dev fonts-liberation python3 xvfb dbus-x11 at-spi2-core python3-pyatspi imagemagick xdotool poppler-utils fontconfig clang libclang-rt-14-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends $missing
