#pragma once

#include <array>
#include <string>

// The stored files as the program leaves them, laid out here by hand, so a
// test's input is not made by the code it checks. Texts are code page 437.

// One contact of the contest log: 37 bytes, time 4, call 10, reports 6 and
// 6, locator 6, each left-justified and blank-filled, the QRB right-justified
// in 5.
struct RecordFields {
  std::string time = "1330";
  std::string call = "I2AAA";
  std::string rstSent = "590001";
  std::string rstReceived = "590000";
  std::string locator = "JN53GM";
  long qrb = 161;
};
std::string recordBytes(const RecordFields& record);

// The contest totals file (".DA1"): nine CR LF lines, the start date, the
// own call filled to 6, the own locator, the QRB total and the contact count
// as numbers are written (one blank before them), the best call filled to 10
// and its QRB.
struct TotalsFileFields {
  std::string year = "2008", month = "06", day = "05";
  std::string ownCall = "I1AB", ownLocator = "JN63GM";
  long qrbTotal = 0, qsoCount = 0;
  std::string bestCall;
  long qrbBest = 0;
};
std::string totalsBytes(const TotalsFileFields& totals);

// The log summary file (".DA2"): fourteen CR LF lines; the station kind
// filled to 8 and the operator values to the widths of the operator forms,
// the others written as given.
struct SummaryFileFields {
  std::string stationKind = "FIXED", otherOperators = "  ###";
  std::string equipment, watts, aerial, stationLocation, stationProvince;
  std::string squareCount = " 1";
  std::string opName, sheetCall, opStreet, opCity, opProvince;
  std::string countries = "   1";
};
std::string summaryBytes(const SummaryFileFields& summary);

// The operator data file (".PER"): the ten values in their order, each
// filled to its width (24, 16, 20, 2, 20, 2, 11, 10, 3, 8) and ended by CR LF.
std::string operatorBytes(const std::array<std::string, 10>& values);
