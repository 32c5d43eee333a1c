#!/usr/bin/env bash
# Draws docs/report.png from the real contest report of the fixture contest,
# as headless Chromium shows the page, after checking that the page prints
# on exactly one A4 sheet. Chromium comes from Debian, installed here only:
# the build and the tests do not need it.
# Usage: scripts/report-picture.sh [build directory]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/scripts/install-deps.sh" chromium poppler-utils
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$root/tests/fixtures/export/contest/V30'06'8"* "$work/"
rm -f "$work"/expected.*
"$build/trafilog-export" report "V30'06'8" -d "$work" --contest "Campionato Italiano VHF"
url="file://$work/V30%2706%278.HTML"

# A private profile keeps the user's own browser settings out of the picture.
browser() {
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --user-data-dir="$work/profile" "$@" "$url" 2>"$work/chromium.log" \
    || { cat "$work/chromium.log" >&2; exit 1; }
}

browser --no-pdf-header-footer --print-to-pdf="$work/report.pdf"
pages=$(pdfinfo "$work/report.pdf" | sed -n 's/^Pages: *//p')
size=$(pdfinfo "$work/report.pdf" | sed -n 's/^Page size:.*(\(.*\))$/\1/p')
if [ "$pages" != 1 ] || [ "$size" != A4 ]; then
  echo "The report prints on $pages page(s) of size '$size', not on one A4 page" >&2
  exit 1
fi
echo "The report prints on one A4 page"

# 760 by 990 CSS pixels hold the whole fixture page; 1.5 keeps the text sharp.
browser --window-size=760,990 --force-device-scale-factor=1.5 \
  --screenshot="$root/docs/report.png"
echo "docs/report.png written"
