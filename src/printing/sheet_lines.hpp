#pragma once

#include <string>
#include <vector>

#include "records/operator_data.hpp"
#include "state/log_print_setup.hpp"
#include "state/sheet_print_state.hpp"

// The lines of a printed log sheet as CP437 text, without their line ends.
// Values marked for emphasis go between the set-up's emphasisOn and
// emphasisOff, which take no column on paper.
using PrintedLines = std::vector<std::string>;

// The nine header lines with the contest, station and operator data.
PrintedLines sheetHeaderLines(const LogPrintSetup& setup, const OperatorData& data);

// The three title lines that open the framed QSO table.
PrintedLines columnTitleLines();

// What one line of the QSO table shows, prepared by the print run.
struct QsoLineValues {
  int day = 0;
  std::string time;         // 4, hhmm
  std::string call;         // 10
  std::string rstSent;      // 6
  std::string rstReceived;  // 6
  std::string locator;      // 6
  std::string modeText;     // 7
  std::string note;         // 5
  std::string qrb;          // 5, right-justified
};

std::string qsoLine(const QsoLineValues& values);

// An empty row of the QSO table.
std::string blankRowLine();

// The eleven footer lines of the sheet numbered run.sheetNumber, with its
// run.sheetScore. With `withSummary` the summary box holds the run's
// figures, `qsoCount` among them; otherwise it is empty.
PrintedLines sheetFooterLines(const LogPrintSetup& setup, const SheetPrintState& run,
                              bool withSummary, float qsoCount = 0);
