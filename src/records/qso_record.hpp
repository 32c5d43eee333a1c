#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int qsoRecordLength = 37;

// One contact: what its 37-byte record stores, and what the record has no
// room for. The stored fields hold their record texts: left-justified and
// blank-padded, the QRB right-justified. The program passes this one value
// from the entry to the log, the sheets and the electronic logs.
struct QsoRecord {
  std::string time;         // 4
  std::string call;         // 10
  std::string rstSent;      // 6
  std::string rstReceived;  // 6
  std::string locator;      // 6
  std::string qrb;          // 5
  // Not stored in the record: empty until something sets them.
  std::optional<long long> frequencyHz{};
  std::string mode{};  // as the radio names it
};

// The 37 bytes of a whole contact: each stored field fitted to its width.
// Reports are given as their six characters (the last six of numberText);
// the QRB as numberText of the value or as its five characters.
std::string formatQsoRecord(const QsoRecord& record);
// The six stored fields of 37 bytes, with their filling blanks; the others
// empty.
QsoRecord parseQsoRecord(std::string_view bytes);
// Whether the stored fields are those of a contact written whole: a time of
// four digits, a call and a locator that do not start blank, two reports of
// six digits, a QRB of digits; no control byte. A record of zeros, or the
// rest of one that a power cut tore, is not.
bool holdsWholeContact(const QsoRecord& record);
// The call and locator fields of a whole record's bytes, with their filling
// blanks, as views into them: what a reader of many logs takes without
// copying the other fields.
struct RecordStation {
  std::string_view call;
  std::string_view locator;
};
RecordStation recordStation(std::string_view record);
// A QRB as the record's five characters.
std::string qrbField(float qrb);
