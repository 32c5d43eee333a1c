/*
 * Turns the stored records into the contacts and totals of the electronic logs. exportedLog walks
 * the records once in their order, carries the current date along, converts them with contactOf
 * and counts squares and valid contacts. addUpPoints then finds the sum and the longest contact;
 * it clears both first, so it can run again after the points have changed.
 */
#include "export/exported_log.hpp"

#include <cstdio>
#include <set>

#include "export/ascii_text.hpp"
#include "records/number_text.hpp"

namespace {

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Readability and strength, with the tone digit when it is not 0.
std::string rstOf(const std::string& report) {
  // The stored report holds the tone third and the serial after it: "590012" gives 59 and "599012"
  // gives 599, and contactOf takes 012 from both.
  return report[2] == '0' ? report.substr(0, 2) : report.substr(0, 3);
}

std::string fourDigits(long value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04ld", value);
  return text;
}

ExportedContact contactOf(const QsoRecord& record, CalendarDate date) {
  ExportedContact contact;
  contact.date = date;
  // Padding keeps the hour in the first two characters: 905 becomes "0905".
  contact.time = fourDigits(roundHalfEven(numberValue(record.time)));
  contact.storedCall = withoutTrailingBlanks(record.call);
  contact.call = callFolded(contact.storedCall);
  contact.toneSent = record.rstSent[2];
  contact.toneReceived = record.rstReceived[2];
  contact.rstSent = rstOf(record.rstSent);
  contact.serialSent = record.rstSent.substr(3, 3);
  contact.rstReceived = rstOf(record.rstReceived);
  contact.serialReceived = record.rstReceived.substr(3, 3);
  contact.locator = withoutTrailingBlanks(record.locator);
  contact.qrb = roundHalfEven(numberValue(record.qrb));
  contact.points = contact.qrb;
  // Taken from the QRB and not from the points, so a later change of points leaves it alone.
  contact.duplicate = contact.qrb == 0;
  return contact;
}

}  // namespace

ExportedLog exportedLog(const std::vector<QsoRecord>& records, CalendarDate startDate) {
  ExportedLog log;
  log.endDate = startDate;
  std::set<std::string> squares;
  long referenceTime = 0;
  for (std::size_t at = 0; at < records.size(); ++at) {
    long time = roundHalfEven(numberValue(records[at].time));
    // With a first contact at 2000, a time of 2230 stays on the same day and so does 1930, which
    // is not before 1900. Then 0015 moves the date on and sets the reference to 0, after which no
    // time from 0 to 2359 can move it again.
    if (at == 0) {
      referenceTime = time;
    } else if (!(referenceTime <= time && time <= 2359) && time >= 0 && time < 1900) {
      log.endDate = nextDay(log.endDate);
      referenceTime = 0;
    }
    ExportedContact contact = contactOf(records[at], log.endDate);
    // insert tells whether the four characters are new, so JN54AB and JN54XY count as one square.
    contact.newSquare = squares.insert(contact.locator.substr(0, 4)).second;
    if (!contact.duplicate) ++log.validContacts;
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
    // The strict comparison keeps the earliest of equal contacts.
    if (contact.points > 0 &&
        (!log.longest || contact.points > log.contacts[*log.longest].points)) {
      log.longest = at;
    }
  }
}

int ediModeCode(char toneSent, char toneReceived) {
  if (toneSent == '0' && toneReceived == '0') return 1;
  if (toneSent == '9' && toneReceived == '9') return 2;
  if (toneSent == '0' && toneReceived == '9') return 3;
  if (toneSent == '9' && toneReceived == '0') return 4;
  return 0;
}
