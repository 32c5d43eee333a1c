#pragma once

#include <string>
#include <string_view>

inline constexpr int qsoRecordLength = 37;

// One contact as stored: 37 bytes, no separators. Text fields are
// left-justified and blank-padded, the QRB right-justified.
struct QsoRecord {
  std::string time;         // 4
  std::string call;         // 10
  std::string rstSent;      // 6
  std::string rstReceived;  // 6
  std::string locator;      // 6
  std::string qrb;          // 5
};

// The 37 bytes of a record: each field fitted to its width. Reports are
// given as their six characters (the last six of numberText); the QRB as
// numberText of the value or as its five characters.
std::string formatQsoRecord(const QsoRecord& record);
// The six fields of 37 bytes, with their filling blanks.
QsoRecord parseQsoRecord(std::string_view bytes);
