#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing,
# and the ones named as arguments (the spooler check's CUPS filters).
set -eu
# librsvg2-bin, libxml2-dev and libpng-dev: the contest report's tests render
# its map with rsvg-convert and read the XML and the pixels back.
# libhamlib-dev: the rotator and radio, loaded at run time only when set;
# libhamlib-utils: the tests' rotctld, rigctld, rotctl and rigctl.
packages=(cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev tmux man-db dpkg-dev file
  librsvg2-bin libxml2-dev libpng-dev libhamlib-dev libhamlib-utils "$@")
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
# Several builds may install at once: apt-get waits for the others' lock.
apt_get=(apt-get -o DPkg::Lock::Timeout=600)
if [ "$(id -u)" -eq 0 ]; then
  "${apt_get[@]}" update -q && DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -q "${missing[@]}"
elif sudo -n true 2>/dev/null; then
  sudo -n "${apt_get[@]}" update -q \
    && sudo -n env DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -q "${missing[@]}"
else
  echo "Cannot install packages without root. Run:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
