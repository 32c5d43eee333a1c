#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing,
# and the ones named as arguments (the spooler check's CUPS filters).
set -eu
# clang-format: make test checks the sources' layout with it.
# librsvg2-bin, libxml2-dev and libpng-dev: the contest report's tests render
# its map with rsvg-convert and read the XML and the pixels back.
# libhamlib-dev: the rotator and radio, loaded at run time only when set;
# libhamlib-utils: the tests' rotctld, rigctld, rotctl and rigctl; strace: a
# test follows a contest without them to see no socket, thread or new file.
# screen and locales: the terminal tests run the program under screen with
# LANG=C and build an ISO-8859-1 locale with localedef.
packages=(cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev tmux man-db dpkg-dev file
  clang-format librsvg2-bin libxml2-dev libpng-dev libhamlib-dev libhamlib-utils strace screen
  locales
  "$@")
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
# Another apt or dpkg run (an unattended upgrade, another build) holds apt's
# locks for a while: wait for them, up to ten minutes, instead of failing.
# apt-get install waits for dpkg's lock itself; apt-get update does not wait
# for the lists' lock, so it is tried again while that lock is held.
lock_wait=600
update_lists() {
  local waited=0 output
  until output=$("$@" env LC_ALL=C apt-get -q update 2>&1); do
    if ! grep -q "Could not get lock" <<<"$output" || [ "$waited" -ge "$lock_wait" ]; then
      echo "$output" >&2
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "Another apt run holds the package lists; waiting for it"
    sleep 5
    waited=$((waited + 5))
  done
  echo "$output"
}
install_missing() {
  update_lists "$@" && "$@" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout="$lock_wait" install -y -q "${missing[@]}"
}
if [ "$(id -u)" -eq 0 ]; then
  install_missing
elif sudo -n true 2>/dev/null; then
  install_missing sudo -n
else
  echo "Cannot install packages without root. Run:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
