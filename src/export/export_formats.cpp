/*
 * Ties each format word to its file extension, its writer and an optional check in one fixed
 * table, and looks the words up there. The option parser finds a row by its word and keeps a
 * pointer to it; the export run later calls the row's check, unless it is null, and then its
 * writer. The list of words for the messages comes from the same table, in its order.
 */
#include "export/export_formats.hpp"

#include <array>

#include "export/adif_writer.hpp"
#include "export/cabrillo_writer.hpp"
#include "export/edi_writer.hpp"
#include "export/export_error.hpp"
#include "export/report_page.hpp"
#include "locator/locator.hpp"
#include "records/contest_key.hpp"

namespace {

// The map is centred on the own locator, whatever rule the points follow.
void checkMapCentre(const ExportHeader& header, std::ostream&) {
  if (checkLocator(header.ownLocator) == LocatorCheck::valid) return;
  throw ExportError(contestTotalsName(header.baseName) +
                        ": locatore della stazione non valido per la mappa: " + header.ownLocator,
                    inputStatus);
}

// Contest robots sort a Cabrillo log by its CONTEST: line.
void checkContestName(const ExportHeader& header, std::ostream& err) {
  if (!header.contestName.empty()) return;
  err << "trafilog-export: attenzione, CONTEST: e' vuoto; i robot dei contest vogliono"
         " il nome del contest dell'organizzatore (--contest)\n";
}

constexpr std::array<ExportFormat, 4> formats = {{
    {"edi", ".EDI", ediText, nullptr},
    {"adif", ".ADI", adifText, nullptr},
    {"cabrillo", ".LOG", cabrilloText, checkContestName},
    {"report", ".HTML", reportHtml, checkMapCentre},
}};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run. The match is
// exact: "EDI" finds nothing.
const ExportFormat* exportFormatNamed(std::string_view name) {
  for (const ExportFormat& format : formats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

std::string exportFormatNames() {
  std::string names;
  for (std::size_t at = 0; at < formats.size(); ++at) {
    // No separator goes before the first word, and " o " only before the last.
    if (at > 0) names += at + 1 == formats.size() ? " o " : ", ";
    names += formats[at].name;
  }
  return names;
}
