/*
 * Turns the stored records into dated contacts with their points, and derives the texts the
 * electronic logs carry from each record's fixed-place fields. One pass in record order moves the
 * date on at each midnight, marks the first contact in each big square and counts the valid ones;
 * addUpPoints then forms the total and finds the longest contact. That step stands apart because
 * its results depend on the points, and must be run again whenever they change.
 */
#include "export/exported_log.hpp"

#include <cstdio>
#include <set>

#include "export/ascii_text.hpp"
#include "records/blanks.hpp"
#include "records/midnight_passing.hpp"
#include "records/number_text.hpp"

namespace {

// Readability and strength, with the tone digit when it is not 0.
std::string rstOf(const std::string& report) {
  // "599" stays whole, while "590" gives "59".
  return report[2] == '0' ? report.substr(0, 2) : report.substr(0, 3);
}

std::string fourDigits(long value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04ld", value);
  return text;
}

}  // namespace

std::string ExportedContact::time() const {
  return fourDigits(roundHalfEven(numberValue(qso.time)));
}
std::string ExportedContact::storedCall() const {
  return std::string(withoutTrailingBlanks(qso.call));
}
std::string ExportedContact::call() const { return callFolded(storedCall()); }
std::string ExportedContact::rstSent() const { return rstOf(qso.rstSent); }
// The serial follows the three report digits: "599012" gives "012". A stored report needs all six
// characters for this.
std::string ExportedContact::serialSent() const { return qso.rstSent.substr(3, 3); }
std::string ExportedContact::rstReceived() const { return rstOf(qso.rstReceived); }
std::string ExportedContact::serialReceived() const { return qso.rstReceived.substr(3, 3); }
std::string ExportedContact::locator() const {
  return std::string(withoutTrailingBlanks(qso.locator));
}
long ExportedContact::qrb() const { return roundHalfEven(numberValue(qso.qrb)); }

ExportedLog exportedLog(const std::vector<QsoRecord>& records, CalendarDate startDate) {
  ExportedLog log;
  log.endDate = startDate;
  std::set<std::string> squares;
  MidnightPassing midnight;
  for (std::size_t at = 0; at < records.size(); ++at) {
    // endDate doubles as the running day: it only moves forward, and after the last record it is
    // the day of that contact.
    if (midnight.startsNextDay(numberValue(records[at].time))) log.endDate = nextDay(log.endDate);
    ExportedContact contact{.qso = records[at], .date = log.endDate};
    contact.points = contact.qrb();
    // insert reports true only for a square not yet in the set. The first four characters decide,
    // so JN54KP and JN54AA are one square.
    contact.newSquare = squares.insert(contact.locator().substr(0, 4)).second;
    if (!contact.duplicate()) ++log.validContacts;
    log.contacts.push_back(contact);
  }
  log.squares = static_cast<long>(squares.size());
  addUpPoints(log);
  return log;
}

void addUpPoints(ExportedLog& log) {
  log.points = 0;
  log.longest.reset();
  for (std::size_t at = 0; at < log.contacts.size(); ++at) {
    const ExportedContact& contact = log.contacts[at];
    log.points += contact.points;
    // The strict comparison keeps the earlier of two equals: points of 120, 300 and 300 give place
    // 1.
    if (contact.points > 0 &&
        (!log.longest || contact.points > log.contacts[*log.longest].points)) {
      log.longest = at;
    }
  }
}

bool isTelegraphyTone(char toneDigit) { return toneDigit != '0'; }

bool ExportedContact::sentInTelegraphy() const { return isTelegraphyTone(toneSent()); }

int ediModeCode(char toneSent, char toneReceived) {
  const bool sent = isTelegraphyTone(toneSent), received = isTelegraphyTone(toneReceived);
  // Equal modes give 1 or 2; in a mixed contact the sent report decides, so tone 9 sent and 0
  // received is 4.
  if (sent == received) return sent ? 2 : 1;
  return sent ? 4 : 3;
}
