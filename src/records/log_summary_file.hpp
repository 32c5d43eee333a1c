#pragma once

#include <string>
#include <string_view>

// The log summary file (".DA2") that a print run of the log sheets leaves
// for the summary sheet and the export: fourteen lines, code page 437.
struct LogSummary {
  std::string stationKind, otherOperators, equipment, watts, aerial;
  std::string stationLocation, stationProvince, squareCount, opName, sheetCall;
  std::string opStreet, opCity, opProvince, countries;
};

// The lines in their order; the operator values are filled and cut to the
// widths of the operator data forms, the others written as given.
std::string encodeLogSummary(const LogSummary& summary);
// One value a line, each line read alone by the item reading, so a quote
// or comma in a hand-edited line changes that value only; fewer than
// fourteen lines is a ShortFile, more an ExtraLines.
LogSummary decodeLogSummary(std::string_view bytes);
