#include "export/edi_writer.hpp"

#include <utility>
#include <vector>

#include "export/ascii_text.hpp"
#include "export/claimed_points.hpp"
#include "locator/handbook_distance.hpp"
#include "locator/locator.hpp"
#include "records/blanks.hpp"

namespace {

const std::string lineEnd = "\r\n";

// The ### mark stands for a single operator, so it must not appear in the log as a name.
std::string otherOperators(const LogSummary& summary) {
  return summary.otherOperators == "###" ? "" : summary.otherOperators;
}

// The distance of a contact for the ODX: the handbook's distance truncated to
// whole kilometres, as the robots measure it, whatever rule the points follow;
// the stored QRB when the own locator gives no position.
long odxDistance(const ExportHeader& header, const ExportedContact& contact) {
  if (checkLocator(header.ownLocator) != LocatorCheck::valid) return contact.qrb();
  return handbookPoints(header.ownLocator, contact.locator()) - 1;
}

// Call, locator and distance of the first valid contact of the largest
// distance; empty fields and 0 without one.
std::string claimedOdx(const ExportHeader& header, const ExportedLog& log) {
  const ExportedContact* best = nullptr;
  long bestDistance = 0;
  for (const ExportedContact& contact : log.contacts) {
    if (contact.duplicate()) continue;
    long distance = odxDistance(header, contact);
    if (!best || distance > bestDistance) {
      best = &contact;
      bestDistance = distance;
    }
  }
  if (!best) return ";;0";
  return best->call() + ";" + best->locator() + ";" + std::to_string(bestDistance);
}

// Key and value of each header line, in the order of the format.
std::vector<std::pair<const char*, std::string>> headerLines(const ExportHeader& header,
                                                             const ExportedLog& log) {
  const LogSummary none;
  const LogSummary& summary = header.summary ? *header.summary : none;
  const std::string points = std::to_string(log.points);
  // The address line holds the postcode in its first six characters.
  std::string city = summary.opCity;
  return {
      {"TName", header.contestName},
      {"TDate", dateText8(header.startDate) + ";" + dateText8(log.endDate)},
      {"PCall", header.ownCall},
      {"PWWLo", header.ownLocator},
      {"PExch", ""},
      {"PAdr1", summary.stationLocation},
      {"PAdr2", summary.stationProvince},
      {"PSect", header.section},
      {"PBand", header.band.ediName},
      {"PClub", header.club},
      {"RName", summary.opName},
      {"RCall", header.ownCall},
      {"RAdr1", summary.opStreet},
      {"RAdr2", summary.opProvince},
      {"RPoCo", std::string(withoutBlanksAround(city.substr(0, 6)))},
      {"RCity", std::string(withoutBlanksAround(city.size() > 6 ? city.substr(6) : ""))},
      {"RCoun", ""},
      {"RPhon", ""},
      {"RHBBS", ""},
      {"MOpe1", otherOperators(summary)},
      {"MOpe2", ""},
      {"STXEq", summary.equipment},
      {"SPowe", summary.watts},
      {"SRXEq", summary.equipment},
      {"SAnte", summary.aerial},
      {"SAntH", header.antennaHeight},
      {"CQSOs", std::to_string(log.validContacts) + ";1"},
      {"CQSOP", points},
      {"CWWLs", std::to_string(log.squares) + ";0;1"},
      {"CWWLB", "0"},
      {"CExcs", "0;0;1"},
      {"CExcB", "0"},
      {"CDXCs", "0;0;1"},
      {"CDXCB", "0"},
      {"CToSc", std::to_string(claimedScore(log))},
      {"CODXC", claimedOdx(header, log)},
  };
}

// The header lines whose values are fields of their own; every other value
// is a text, in which a semicolon would split a field.
bool hasFields(std::string_view key) {
  // A key whose value is built with semicolons must be listed here, or its fields would run
  // together: "12;1" under CQSOs would become "121".
  for (std::string_view withFields : {"TDate", "CQSOs", "CWWLs", "CExcs", "CDXCs", "CODXC"}) {
    if (key == withFields) return true;
  }
  return false;
}

// Says how the points were claimed, so that a contest manager can tell a
// one-point difference from the robot's figures.
std::string pointsRemark(PointsRule rule) {
  std::string claim = rule == PointsRule::handbook
                          ? "punti IARU: distanza tra i centri dei sottoquadrati in km interi"
                            " (troncata) piu' 1"
                          : "punti: QRB memorizzato, come sul log stampato";
  return "TRAFILOG " TRAFILOG_VERSION ", " + claim;
}

std::string contactLine(const ExportedContact& contact) {
  return dateText6(contact.date) + ";" + contact.time() + ";" + contact.call() + ";" +
         std::to_string(ediModeCode(contact.toneSent(), contact.toneReceived())) + ";" +
         contact.rstSent() + ";" + contact.serialSent() + ";" + contact.rstReceived() + ";" +
         contact.serialReceived() + ";;" + contact.locator() + ";" +
         std::to_string(contact.points) + ";;" + (contact.newSquare ? "N" : "") + ";;" +
         (contact.duplicate() ? "D" : "");
}

}  // namespace

std::string ediText(const ExportHeader& header, const ExportedLog& log) {
  std::string text = "[REG1TEST;1]" + lineEnd;
  for (const auto& [key, value] : headerLines(header, log)) {
    std::string ascii = asciiFolded(value);
    text +=
        std::string(key) + "=" + (hasFields(key) ? ascii : withoutDelimiters(ascii, ";")) + lineEnd;
  }
  text += "[Remarks]" + lineEnd + pointsRemark(header.points) + lineEnd;
  text += "[QSORecords;" + std::to_string(log.contacts.size()) + "]" + lineEnd;
  for (const ExportedContact& contact : log.contacts) {
    text += asciiFolded(contactLine(contact)) + lineEnd;
  }
  return text;
}
