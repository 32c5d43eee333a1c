#!/usr/bin/env bash
# Checks the README's spooler command lines through CUPS's text filter, as a
# CUPS queue with a PDF printer would run it: three log sheets of 63 lines,
# sent with no form feed, must give three pages, each sheet starting at the
# same height of its page. Installs the CUPS filters and poppler's tools when
# missing (about 75 packages, so this is no part of make test).
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
"$source/scripts/install-deps.sh" cups-filters poppler-utils
filter=/usr/lib/cups/filter/texttopdf
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two laser sheets and one dot-matrix sheet with its emphasis codes, as the
# program appends them to LPT1.PRN.
sheets=$source/tests/fixtures/printing
cat "$sheets/sheets_laser_41.txt" "$sheets/sheets_dot_matrix_3.txt" >"$work/LPT1.PRN"
count=3

# The top of the first word of each page, one line a page.
page_tops() {
  pdftotext -bbox "$1" - | awk '/<page/ { first = 1 } first && /<word/ {
    match($0, /yMin="[0-9.]+"/); print substr($0, RSTART + 6, RLENGTH - 7); first = 0 }'
}

check() {
  local media=$1 margin=$2 pdf=$work/$1.pdf
  sed 's/\x1b[EF]//g' "$work/LPT1.PRN" | iconv -f CP437 -t UTF-8 >"$work/sheets.txt"
  CHARSET=utf-8 PPD=$ppd "$filter" 1 trafilog sheets 1 \
    "media=$media cpi=12 lpi=7 page-top=$margin page-bottom=$margin" "$work/sheets.txt" \
    >"$pdf" 2>"$work/filter.txt"
  local pages tops
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
  tops=$(page_tops "$pdf" | sort -u | wc -l)
  if [ "$pages" != "$count" ] || [ "$tops" != 1 ]; then
    echo "FAILED: $media: $pages pages for $count sheets, $tops different sheet tops" >&2
    exit 1
  fi
  echo "$media (page-top=page-bottom=$margin): $count sheets on $pages pages, each at the top"
}

check A4 95
check Letter 70
