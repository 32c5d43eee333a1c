#!/usr/bin/env bash
# Runs Debian's checker on the package `make package` built: no error and no
# warning may be left, nor the hardening that lintian lists as information.
# Installs lintian when missing (so this is no part of make test).
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
"$source/scripts/install-deps.sh" lintian
deb=$(ls "$source"/trafilog_*.deb)
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
lintian --display-info --fail-on error,warning "$deb" >"$report" 2>&1 || status=$?
cat "$report"
[ "$status" -eq 0 ] || { echo "lintian: errors or warnings on $deb" >&2; exit 1; }
if grep -q 'hardening-no' "$report"; then
  echo "lintian: hardening missing in $deb" >&2
  exit 1
fi
echo "lintian: no error, no warning on $deb"
