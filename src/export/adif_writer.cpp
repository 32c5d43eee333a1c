#include "export/adif_writer.hpp"

#include "export/ascii_text.hpp"
#include "locator/beam_heading.hpp"
#include "records/number_text.hpp"

namespace {

const std::string lineEnd = "\r\n";
const std::string duplicateComment = "QSO doppio, 0 punti";

// <NAME:length>value, the length counted in the ASCII bytes written.
std::string field(const std::string& name, const std::string& value) {
  std::string ascii = asciiFolded(value);
  return "<" + name + ":" + std::to_string(ascii.size()) + ">" + ascii;
}

std::string serialNumber(const std::string& digits) {
  return std::to_string(roundHalfEven(numberValue(digits)));
}

std::string modeOf(const ExportedContact& contact) {
  return contact.sentInTelegraphy() ? "CW" : "SSB";
}

// MHz with the digits the hertz need: 432.2, 10368.1234.
std::string megahertz(long long hertz) {
  std::string digits = std::to_string(hertz / 1'000'000) + "." +
                       lastCharacters(std::to_string(1'000'000 + hertz % 1'000'000), 6);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

// The radio's frequency when it lies in the log's band, and its mode where
// ADIF names it a submode of the mode the reports give.
std::string radioFields(const ExportHeader& header, const ExportedContact& contact) {
  const QsoRecord& qso = contact.qso;
  if (!qso.frequencyHz || !bandHolds(header.band, static_cast<double>(*qso.frequencyHz))) return "";
  std::string text = field("FREQ", megahertz(*qso.frequencyHz)) + " ";
  if (modeOf(contact) == "SSB" && (qso.mode == "USB" || qso.mode == "LSB"))
    text += field("SUBMODE", qso.mode) + " ";
  return text;
}

// The stored QRB, but 0 in the own sub-square, where the log stores 1 as a
// scoring mark rather than a distance.
long distanceOf(const ExportHeader& header, const ExportedContact& contact) {
  return upperCased(contact.locator()) == upperCased(header.ownLocator) ? 0 : contact.qrb();
}

std::string record(const ExportHeader& header, const ExportedContact& contact) {
  std::string fields[] = {
      field("CALL", contact.call()),
      field("QSO_DATE", dateText8(contact.date)),
      field("TIME_ON", contact.time()),
      field("BAND", header.band.adifName),
      field("MODE", modeOf(contact)),
      field("RST_SENT", contact.rstSent()),
      field("RST_RCVD", contact.rstReceived()),
      field("STX", serialNumber(contact.serialSent())),
      field("SRX", serialNumber(contact.serialReceived())),
      field("GRIDSQUARE", contact.locator()),
      field("MY_GRIDSQUARE", header.ownLocator),
      field("STATION_CALLSIGN", header.ownCall),
      // A kept duplicate is stored with QRB 0, which is no distance.
      contact.duplicate() ? field("COMMENT", duplicateComment)
                          : field("DISTANCE", std::to_string(distanceOf(header, contact))),
  };
  std::string text;
  for (const std::string& one : fields) text += one + " ";
  text += radioFields(header, contact);
  // The antenna heading; none for the own sub-square and its antipode.
  if (std::optional<int> heading = beamHeading(header.ownLocator, contact.locator())) {
    text += field("ANT_AZ", std::to_string(*heading)) + " ";
  }
  return text + "<EOR>" + lineEnd;
}

}  // namespace

std::string adifText(const ExportHeader& header, const ExportedLog& log) {
  // Free text before the first tag: a "<" in it would start one.
  std::string text =
      withoutDelimiters(asciiFolded("Log TRAFILOG " + header.baseName + " " + header.ownCall),
                        "<>") +
      lineEnd;
  text += field("ADIF_VER", "3.1.0") + lineEnd;
  text += field("PROGRAMID", "TRAFILOG") + lineEnd;
  text += "<EOH>" + lineEnd;
  for (const ExportedContact& contact : log.contacts) text += record(header, contact);
  return text;
}
