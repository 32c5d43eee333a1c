#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "memory/station_recall.hpp"
#include "platform/console.hpp"
#include "platform/mirror_log.hpp"
#include "platform/printer.hpp"
#include "platform/record_file.hpp"
#include "records/operator_data.hpp"
#include "records/qso_record.hpp"
#include "state/contest_state.hpp"
#include "state/log_print_setup.hpp"
#include "state/sheet_print_state.hpp"
#include "state/summary_answers.hpp"

// Everything that lives until the next main-menu reset, which is
// `state = ProgramState{}`: every number 0, every text empty, every file
// closed. The screen, cursor and colours live in the console and survive it.
struct ProgramState {
  ContestState contest;
  LogPrintSetup printSetup;
  OperatorData operatorData;
  std::string operatorFileName;
  SheetPrintState sheetPrint;
  SummaryAnswers summary;

  // Shared by several functions
  std::string driveLetter;  // "C:" as found, then the chosen letter
  std::string contestBaseName;
  int utcOffsetHours = 0;

  // The station memory of this contest; none before the set-up ends. The
  // reset stops a build still running.
  std::unique_ptr<StationRecall> stationRecall;

  // Open files
  RecordFile contestLog{qsoRecordLength};
  // The copy of the log on the mirror drive, when one is set; and the
  // records a restore took from it that the log lacks, written before the
  // next contact.
  std::unique_ptr<MirrorLog> mirror;
  std::vector<std::pair<long, std::string>> recordsTheLogLacks;
  std::unique_ptr<LineSink> printer;
  std::unique_ptr<LineSink> printFile;
  LineSink* printTarget = nullptr;
};
