#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/calendar_date.hpp"
#include "records/qso_record.hpp"

// One stored contact as the electronic logs see it: the contact, the day it
// falls on and what the log claims for it. The texts the files carry are
// taken from the contact.
struct ExportedContact {
  QsoRecord qso;
  CalendarDate date;
  long points = 0;         // claimed: the stored QRB until claimPoints
  bool newSquare = false;  // first contact in its big square

  std::string time() const;        // HHMM
  std::string storedCall() const;  // as stored (code page 437), without its filling blanks
  std::string call() const;        // as the electronic logs carry it: callFolded
  char toneSent() const { return qso.rstSent[2]; }
  char toneReceived() const { return qso.rstReceived[2]; }
  std::string rstSent() const;     // 59, or 599 with the tone digit
  std::string serialSent() const;  // three digits
  std::string rstReceived() const;
  std::string serialReceived() const;
  std::string locator() const;                   // without its filling blanks
  long qrb() const;                              // the stored QRB in kilometres
  bool duplicate() const { return qrb() == 0; }  // kept duplicate: stored with QRB 0
  bool sentInTelegraphy() const;
};

struct ExportedLog {
  std::vector<ExportedContact> contacts;
  CalendarDate endDate;    // day of the last contact, the start day when none
  long validContacts = 0;  // contacts less the kept duplicates
  long points = 0;
  long squares = 0;  // distinct big squares, duplicates included as on paper
  // The first contact of the largest QRB; none when every QRB is 0.
  std::optional<std::size_t> longest;
};

// The contacts in record order, each on its day as MidnightPassing finds it,
// as on the printed log.
ExportedLog exportedLog(const std::vector<QsoRecord>& records, CalendarDate startDate);

// The log's points and its longest contact from the points of its contacts.
void addUpPoints(ExportedLog& log);

// The one mode rule of the electronic logs: a report's tone digit 0 is
// phone, any other digit telegraphy. A mixed contact takes the mode of the
// report sent where a file has room for one mode only.
bool isTelegraphyTone(char toneDigit);

// 1 SSB, 2 CW, 3 SSB/CW, 4 CW/SSB from the tone digits sent and received.
int ediModeCode(char toneSent, char toneReceived);
