#!/usr/bin/env bash
# Draws docs/report.png from the real contest report of the fixture contest:
# the page's own SVG map and charts, verbatim, with its title and summary
# table set beside them, rendered by rsvg-convert (no browser needed).
# Usage: scripts/report-picture.sh [build directory]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$root/tests/fixtures/export/contest/V30'06'8"* "$work/"
rm -f "$work"/expected.*
"$build/trafilog-export" report "V30'06'8" -d "$work" --contest "Campionato Italiano VHF"
page="$work/V30'06'8.HTML"

value() { xmllint --xpath "string($1)" "$page"; }
# The page's SVG element with this id, placed at x y in a box of w by h.
placed() {
  xmllint --xpath "//*[local-name()='svg'][@id='$1']" "$page" |
    sed -E "1s/ width=\"[^\"]*\" height=\"[^\"]*\"/ x=\"$2\" y=\"$3\" width=\"$4\" height=\"$5\"/"
}
escaped() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g'; }

rows=$(xmllint --xpath "count(//*[local-name()='tr'])" "$page")
table=""
for ((row = 1; row <= rows; row++)); do
  y=$((row * 34 + 100))
  label=$(value "(//*[local-name()='tr'])[$row]/*[1]" | escaped)
  text=$(value "(//*[local-name()='tr'])[$row]/*[2]" | escaped)
  table+="<text x=\"640\" y=\"$y\" font-size=\"13\" fill=\"#555\">$label</text>"
  table+="<text x=\"640\" y=\"$((y + 13))\" font-size=\"13\" font-weight=\"bold\">$text</text>"
done

# The charts are 900 units wide like the page; the map 600, set at 560.
{
  echo '<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1180" viewBox="0 0 1000 1180" font-family="DejaVu Sans, sans-serif" fill="#222">'
  echo '<rect width="1000" height="1180" fill="#ffffff"/>'
  echo "<text x=\"50\" y=\"44\" font-size=\"26\" font-weight=\"bold\">$(value "//*[local-name()='h1']" | escaped)</text>"
  echo "<text x=\"50\" y=\"72\" font-size=\"14\" fill=\"#555\">$(value "//*[local-name()='p']" | escaped)</text>"
  echo "<text x=\"640\" y=\"110\" font-size=\"16\" font-weight=\"bold\">Riepilogo</text>$table"
  placed mappa 50 90 560 560
  echo "<text x=\"50\" y=\"690\" font-size=\"16\" font-weight=\"bold\">$(value "(//*[local-name()='h2'])[2]" | escaped)</text>"
  placed qso-ora 50 700 900 240
  echo "<text x=\"50\" y=\"960\" font-size=\"16\" font-weight=\"bold\">$(value "(//*[local-name()='h2'])[3]" | escaped)</text>"
  placed distanze 50 970 900 200
  echo '</svg>'
} > "$work/report.svg"
rsvg-convert -w 1000 -o "$root/docs/report.png" "$work/report.svg"
echo "docs/report.png written"
