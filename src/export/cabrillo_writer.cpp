#include "export/cabrillo_writer.hpp"

#include <cstdio>

#include "export/ascii_text.hpp"
#include "export/claimed_points.hpp"

namespace {

const std::string lineEnd = "\r\n";

// A value padded with blanks to its column width, on the left for a number
// and on the right for a text; a longer value keeps all its characters.
std::string column(const std::string& value, std::size_t width, bool rightAligned = false) {
  if (value.size() >= width) return value;
  std::string blanks(width - value.size(), ' ');
  return rightAligned ? blanks + value : value + blanks;
}

std::string categoryMode(const ExportedLog& log) {
  bool telegraphy = false, telephony = false;
  for (const ExportedContact& contact : log.contacts) {
    (contact.sentInTelegraphy() ? telegraphy : telephony) = true;
  }
  if (telegraphy && telephony) return "MIXED";
  return telegraphy ? "CW" : "SSB";
}

std::string isoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Without a log summary nothing is known of other operators, so the entry is SINGLE-OP, as it is
// with the ### mark.
bool namesOtherOperators(const ExportHeader& header) {
  return header.summary && header.summary->otherOperators != "###";
}

// The summary sheet ticks the fixed box for a kind that begins with F.
std::string categoryStation(const ExportHeader& header) {
  if (!header.summary) return "";
  return header.summary->stationKind.rfind('F', 0) == 0 ? "FIXED" : "PORTABLE";
}

std::string headerText(const ExportHeader& header, const ExportedLog& log) {
  std::string lines[] = {
      "START-OF-LOG: 3.0",
      "CONTEST: " + header.contestName,
      "CALLSIGN: " + header.ownCall,
      "GRID-LOCATOR: " + header.ownLocator,
      "CATEGORY-BAND: " + header.band.cabrilloCategory,
      "CATEGORY-MODE: " + categoryMode(log),
      std::string("CATEGORY-OPERATOR: ") + (namesOtherOperators(header) ? "MULTI-OP" : "SINGLE-OP"),
  };
  std::string text;
  for (const std::string& line : lines) text += asciiFolded(line) + lineEnd;
  // A tag without a value of its own is left out rather than guessed.
  const LogSummary none;
  const LogSummary& summary = header.summary ? *header.summary : none;
  std::string optional[][2] = {
      {"CATEGORY-POWER", header.power},
      {"CATEGORY-STATION", categoryStation(header)},
      {"CATEGORY-TRANSMITTER", "ONE"},
      {"CLAIMED-SCORE", std::to_string(claimedScore(log))},
      {"CLUB", header.club},
      {"OPERATORS", namesOtherOperators(header) ? summary.otherOperators : ""},
      {"NAME", summary.opName},
      {"ADDRESS", summary.opStreet},
      {"ADDRESS", summary.opCity},
      {"ADDRESS", summary.opProvince},
  };
  for (const auto& [tag, value] : optional) {
    if (!value.empty()) text += asciiFolded(tag + ": " + value) + lineEnd;
  }
  return text + "CREATED-BY: TRAFILOG " TRAFILOG_VERSION + lineEnd;
}

// The columns that docs/export.md lists, counted from the Q of "QSO:".
std::string contactLine(const ExportHeader& header, const ExportedContact& contact) {
  std::string line = contact.duplicate() ? "X-QSO:" : "QSO:";
  std::string fields[] = {
      column(header.band.cabrilloFrequency, 5, true),
      contact.sentInTelegraphy() ? "CW" : "PH",
      isoDate(contact.date),
      contact.time(),
      column(header.ownCall, 13),
      column(contact.rstSent(), 3, true),
      column(contact.serialSent(), 4),
      column(header.ownLocator, 6),
      column(contact.call(), 13),
      column(contact.rstReceived(), 3, true),
      column(contact.serialReceived(), 4),
      contact.locator(),
  };
  for (const std::string& field : fields) line += " " + field;
  return asciiFolded(line) + lineEnd;
}

}  // namespace

// A log without contacts still gets its header and its closing tag.
std::string cabrilloText(const ExportHeader& header, const ExportedLog& log) {
  std::string text = headerText(header, log);
  for (const ExportedContact& contact : log.contacts) text += contactLine(header, contact);
  return text + "END-OF-LOG:" + lineEnd;
}
