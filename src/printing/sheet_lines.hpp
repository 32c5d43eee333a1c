#pragma once

#include <string>

#include "state/program_state.hpp"

// The lines of a printed log sheet, each written to state.printTarget as CP437
// bytes and CR LF. Values marked for emphasis go between the set-up's
// emphasisOn and emphasisOff, which take no column on paper.

// The nine header lines with the contest, station and operator data.
void printSheetHeader(ProgramState& state);

// The three title lines that open the framed QSO table.
void printColumnTitles(ProgramState& state);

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

void printQsoLine(ProgramState& state, const QsoLineValues& values);

// An empty row of the QSO table.
void printBlankRow(ProgramState& state);

// The eleven footer lines. Adds 1 to sheetNumber before printing it and
// resets sheetScore after printing it. With `withSummary` the summary box
// holds the run's figures, `qsoCount` among them; otherwise it is empty.
void printSheetFooter(ProgramState& state, bool withSummary, float qsoCount = 0);
