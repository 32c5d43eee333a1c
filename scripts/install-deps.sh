#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing,
# and the ones named as arguments (the spooler check's CUPS filters).
set -eu
# librsvg2-bin, libxml2-dev and libpng-dev: the contest report's tests render
# its map with rsvg-convert and read the XML and the pixels back.
packages=(cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev tmux man-db dpkg-dev file
  librsvg2-bin libxml2-dev libpng-dev "$@")
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
elif sudo -n true 2>/dev/null; then
  sudo -n apt-get update -q && sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
else
  echo "Cannot install packages without root. Run:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
