#pragma once

#include <string_view>
#include <vector>

#include "contest/contest_totals.hpp"
#include "platform/record_file.hpp"
#include "records/qso_record.hpp"
#include "state/program_state.hpp"

// Records 1 to `recordCount` of a contest log, each read once; a failed read
// stops the program.
std::vector<QsoRecord> readRecords(RecordFile& file, long recordCount);

// Records already read, numbered from 1: their QRB sum, their largest QRB and
// the first record that holds it.
LogFigures figuresOf(const std::vector<QsoRecord>& records);

// Sets qrbMax and maxQso (call included) from records already read: their
// largest QRB and the first record that holds it. Returns their figures.
LogFigures setBestFromRecords(ContestState& contest, const std::vector<QsoRecord>& records);

// The same from records 1 to `recordCount` of the open log.
LogFigures setBestFromLog(ProgramState& state, long recordCount);
