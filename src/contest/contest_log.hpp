#pragma once

#include <string>
#include <string_view>

#include "records/qso_record.hpp"
#include "state/program_state.hpp"

// The record becomes the QSO in hand.
void takeInHand(ContestState& contest, const QsoRecord& record);

// Opens contest.contestFileName for reading and writing by record, creating
// it empty when missing, and holds it as its one writer until it is closed.
// False, with the file closed again, when another copy of the program
// holds it.
[[nodiscard]] bool openContestLog(ProgramState& state);
// Writes record n; the record and the file length are on disk on return.
// The mirror log, when set, is handed it then.
void writeQsoRecord(ProgramState& state, long recordNumber, const QsoRecord& record);
QsoRecord readQsoRecord(ProgramState& state, long recordNumber);
// Whole records in the file: its length divided by 37, rounded down.
long contestRecordCount(ProgramState& state);
long long contestLogByteLength(ProgramState& state);
