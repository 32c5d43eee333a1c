#pragma once

#include <string>
#include <vector>

#include "records/operator_data.hpp"
#include "records/qso_record.hpp"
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

// One line of the QSO table: the contact's stored fields on the day of the
// month `day`, with the print run's mode text (7) and note (5).
std::string qsoLine(int day, const QsoRecord& contact, const std::string& modeText,
                    const std::string& note);

// An empty row of the QSO table.
std::string blankRowLine();

// The eleven footer lines of the sheet numbered run.sheetNumber, with its
// run.sheetScore. With `withSummary` the summary box holds the run's
// figures, `qsoCount` among them; otherwise it is empty.
PrintedLines sheetFooterLines(const LogPrintSetup& setup, const SheetPrintState& run,
                              bool withSummary, float qsoCount = 0);
