#pragma once

#include "logging/contest_totals.hpp"
#include "platform/record_file.hpp"
#include "state/program_state.hpp"

// Records 1 to `recordCount` of a contest log: their QRB sum, their largest
// QRB and the first record that holds it.
LogFigures scanRecords(RecordFile& file, long recordCount);

// Sets qrbMax and maxQso (call included) from records 1 to `recordCount` of
// the open log: its largest QRB and the first record that holds it. Returns
// the figures of the scan.
LogFigures setBestFromLog(ProgramState& state, long recordCount);
