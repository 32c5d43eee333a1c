#pragma once

#include <string>

// The answers of the summary sheet dialog.
struct SummaryAnswers {
  std::string summaryDay;
  std::string summaryMonth;
  std::string summaryYear;  // 4
  int categoryDigit = 0;    // character code '1'-'9'
  int categoryLetter = 0;   // character code 'A'-'I'
  float bandNumber = 0;
  std::string bandEntry;
  std::string rangeLetter;  // "V", "U", "S" or "E"
  std::string rxText;
  std::string altitudeText;
};
