#!/usr/bin/env bash
# Removes what `cmake --install BUILD --prefix PREFIX` put under $DESTDIR$PREFIX.
# The list of files comes from an install of the same build into a scratch
# directory, so it does not depend on which install ran last.
set -eu
build=$1
prefix=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR="$scratch" cmake --install "$build" --prefix /p >/dev/null
target="${DESTDIR:-}$prefix"
(cd "$scratch/p" && find . -type f -printf '%P\n') | while read -r file; do
  if [ -e "$target/$file" ] || [ -L "$target/$file" ]; then
    rm -f "$target/$file"
    echo "-- Removed: $target/$file"
  fi
done
# The documentation folder is the package's own; the others are shared.
(cd "$scratch/p" && find . -mindepth 1 -type d -path '*/doc/trafilog*' -printf '%P\n') \
  | sort -r | while read -r folder; do
  rmdir "$target/$folder" 2>/dev/null || true
done
