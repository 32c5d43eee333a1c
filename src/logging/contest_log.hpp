#pragma once

#include <string>
#include <string_view>

#include "state/program_state.hpp"

// One contact as stored: 37 bytes, no separators. Text fields are
// left-justified and blank-padded, the QRB right-justified.
struct QsoRecord {
  std::string time;         // 4
  std::string call;         // 10
  std::string rstSent;      // 6
  std::string rstReceived;  // 6
  std::string locator;      // 6
  std::string qrb;          // 5
};

// The 37 bytes of a record: each field fitted to its width. Reports are
// given as their six characters (the last six of numberText); the QRB as
// numberText of the value or as its five characters.
std::string formatQsoRecord(const QsoRecord& record);
// The six fields of 37 bytes, with their filling blanks.
QsoRecord parseQsoRecord(std::string_view bytes);
// The record's call, time, reports and locator become the QSO in hand.
void takeInHand(ContestState& contest, const QsoRecord& record);

// Opens contest.contestFileName for reading and writing by record, creating
// it empty when missing, and holds it as its one writer until it is closed.
// False, with the file closed again, when another copy of the program
// holds it.
bool openContestLog(ProgramState& state);
// Writes record n; the record and the file length are on disk on return.
void writeQsoRecord(ProgramState& state, long recordNumber, const QsoRecord& record);
QsoRecord readQsoRecord(ProgramState& state, long recordNumber);
// Whole records in the file: its length divided by 37, rounded down.
long contestRecordCount(ProgramState& state);
long long contestLogByteLength(ProgramState& state);
