#pragma once

#include <string>

// The answers of the print-log set-up dialog.
struct LogPrintSetup {
  std::string emphasisOn;    // "" or ESC "E"
  std::string emphasisOff;   // "" or ESC "F"
  std::string sheetCall;     // 10
  std::string sheetLocator;  // 6
  std::string contestScope;  // 15
  std::string dayText;
  int startDayNumber = 0;
  std::string monthText;
  std::string monthName;    // 9
  std::string yearText;     // 4
  std::string sheetBand;    // "VHF", "UHF" or "SHF"
  std::string stationKind;  // "FIXED   " or "PORTABLE"
  std::string sheetCategory;
  std::string otherOperators;  // as typed, or "  ###"
  std::string operatorMode;    // "SINGLE" or "MULTI "
  std::string countries;       // 4, right-justified
};
