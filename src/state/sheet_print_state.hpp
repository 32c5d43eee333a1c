#pragma once

#include <string>
#include <vector>

#include "records/midnight_passing.hpp"

// The state of a print run of the log sheets.
struct SheetPrintState {
  float recordCount = 0;
  int dayNumber = 0;
  MidnightPassing midnight;
  std::string modeText;
  float sheetNumber = 0;
  float sheetScore = 0;
  float totalScore = 0;
  float maxQrb = 0;
  std::vector<std::string> squareTable;  // distinct big squares in order met
  float squareCount = 0;
  float lastSerial = 0;
  float fillTarget = 0;
};
