/*
 * Builds the whole report as one string. reportHtml joins fixed page text and the style sheet with
 * the map, the summary table and the two charts, each of which is derived afresh from the header
 * and the log. Escaping belongs to the function that makes a value: summaryTable and reportHtml
 * join the pieces they receive as finished markup. The helpers keep no state between calls, so
 * their order matters only for the order of the text.
 */
#include "export/report_page.hpp"

#include <cstdio>
#include <utility>
#include <vector>

#include "export/claimed_points.hpp"
#include "export/report_charts.hpp"
#include "export/report_figures.hpp"
#include "export/report_map.hpp"
#include "export/report_text.hpp"

namespace {

// This goes into the style element unescaped, so a '<' or '&' added here would break the page as
// XML. The widths depend on each other: A4 less its margins leaves 190 mm for the 186 mm body, and
// the 70 mm table with its 4 mm gap leaves 112 mm for the map beside it.
const char* const style = R"(@page { size: A4 portrait; margin: 10mm; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 9.5pt; color: #222;
  width: 186mm; margin: 0 auto; }
@media screen { body { margin: 6mm auto; } }
h1 { font-size: 15pt; margin: 0 0 1mm; }
p.sottotitolo { margin: 0 0 3mm; color: #555; }
h2 { font-size: 10.5pt; margin: 3mm 0 1mm; }
.sopra { display: flex; gap: 4mm; align-items: flex-start; }
table { border-collapse: collapse; width: 70mm; }
th, td { text-align: left; vertical-align: top; padding: 0.9mm 1.2mm;
  border-bottom: 0.2mm solid #d0d7de; }
td.numero { text-align: right; }
caption { text-align: left; font-weight: bold; padding-bottom: 1mm; }
svg { display: block; }
section { break-inside: avoid; }
)";

// Day and month are padded to two digits, as in "07/03/2024"; bestText cuts the first five
// characters and relies on that.
std::string dateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
  return text;
}

// An empty result from farthestContact means there is no contact to show. The time is split by
// position, so it must be four characters without a separator: "1432" becomes "14:32".
std::string bestText(const ExportedLog& log) {
  std::optional<std::size_t> farthest = farthestContact(log);
  if (!farthest) return "nessuno";
  const ExportedContact& best = log.contacts[*farthest];
  return markup(best.storedCall()) + " " + best.locator() + ", " + std::to_string(best.qrb()) +
         " km (" + dateText(best.date).substr(0, 5) + " " + best.time().substr(0, 2) + ":" +
         best.time().substr(2) + " UTC)";
}

// Label and value of each row; values already in markup.
std::vector<std::pair<std::string, std::string>> summaryRows(const ExportHeader& header,
                                                             const ExportedLog& log) {
  // Whatever is not counted as valid is reported as a duplicate: 120 contacts with 117 valid give
  // 3.
  long duplicates = static_cast<long>(log.contacts.size()) - log.validContacts;
  long total = totalQrb(log);
  // Integer division drops the fraction, so 1000 km over 3 contacts gives 333. The test avoids a
  // division by zero when no contact is valid.
  long average = log.validContacts > 0 ? total / log.validContacts : 0;
  return {
      {"Nominativo", markup(header.ownCall)},
      {"Locatore", markup(header.ownLocator)},
      {"Banda", markup(header.band.ediName)},
      {"Inizio", dateText(header.startDate)},
      {"QSO nel log", std::to_string(log.contacts.size())},
      {"QSO doppi", std::to_string(duplicates)},
      {"QSO validi", std::to_string(log.validContacts)},
      {"Quadrati lavorati", std::to_string(log.squares)},
      {"Distanza totale", std::to_string(total) + " km"},
      {"Distanza media", std::to_string(average) + " km"},
      {"Miglior QSO", bestText(log)},
      {"Punteggio dichiarato", std::to_string(claimedScore(log))},
  };
}

// "432.100 - 432.350 MHz" over the contacts the radio gave a frequency;
// none without them.
std::optional<std::string> frequencyRange(const ExportedLog& log) {
  // Both stay empty until the first contact with a frequency and are then set together, so testing
  // one of them after the loop is enough. Contacts are not filtered by validity here.
  std::optional<long long> lowest;
  std::optional<long long> highest;
  for (const ExportedContact& contact : log.contacts) {
    if (!contact.qso.frequencyHz) continue;
    long long hertz = *contact.qso.frequencyHz;
    if (!lowest || hertz < *lowest) lowest = hertz;
    if (!highest || hertz > *highest) highest = hertz;
  }
  if (!lowest) return std::nullopt;
  // Three decimals show whole kilohertz: 432100000 Hz reads "432.100".
  auto mhz = [](long long hertz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(hertz) / 1e6);
    return std::string(text);
  };
  return mhz(*lowest) + " - " + mhz(*highest) + " MHz";
}

std::string summaryTable(const ExportHeader& header, const ExportedLog& log) {
  std::string text = "<table id=\"riepilogo\">\n<caption>Riepilogo</caption>\n";
  auto rows = summaryRows(header, log);
  // The row is added only when some contact has a frequency, so the table has twelve rows or
  // thirteen.
  if (std::optional<std::string> range = frequencyRange(log))
    rows.emplace_back("Frequenze", *range);
  // Escaping here would do it twice and turn "&amp;" into "&amp;amp;". A new row must therefore
  // bring its value already escaped.
  for (const auto& [label, value] : rows) {
    text += "<tr><th>" + label + "</th><td class=\"numero\">" + value + "</td></tr>\n";
  }
  return text + "</table>\n";
}

// The base name stands in for an empty contest name. The result is already escaped, ready for both
// the title element and the heading.
std::string title(const ExportHeader& header) {
  std::string name = header.contestName.empty() ? header.baseName : header.contestName;
  return "Rapporto del contest " + markup(name);
}

}  // namespace

// The page has to stay well-formed XML, so every element is closed, including the meta tag. The
// map and the table must remain inside the same div, whose flex layout puts them side by side.
std::string reportHtml(const ExportHeader& header, const ExportedLog& log) {
  return "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"it\">\n<head>\n"
         "<meta charset=\"utf-8\"/>\n<title>" +
         title(header) + "</title>\n<style>\n" + style + "</style>\n</head>\n<body>\n<h1>" +
         title(header) + "</h1>\n<p class=\"sottotitolo\">" + markup(header.ownCall) + " da " +
         markup(header.ownLocator) + ", " + markup(header.band.ediName) + ", dal " +
         dateText(header.startDate) + " (log " + markup(header.baseName) +
         ")</p>\n<section>\n<h2>Mappa dei collegamenti (proiezione azimutale equidistante "
         "centrata su " +
         markup(header.ownLocator) + ")</h2>\n<div class=\"sopra\">\n" + reportMapSvg(header, log) +
         summaryTable(header, log) + "</div>\n</section>\n<section>\n<h2>QSO per ora (UTC)</h2>\n" +
         hourChartSvg(log) + "</section>\n<section>\n<h2>Distribuzione delle distanze</h2>\n" +
         distanceChartSvg(log) + "</section>\n</body>\n</html>\n";
}
