#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "archive/summary_sheet_lines.hpp"
#include "records/contest_totals_file.hpp"
#include "records/log_summary_file.hpp"
#include "state/summary_answers.hpp"
#include "support/file_bytes.hpp"

inline std::string archiveFixture(const std::string& name) { return fixtureBytes("archive", name); }

// What the summary sheet is made of: the two companion files as read and
// the dialog's answers.
struct SummarySheetFacts {
  ContestTotals totals;
  LogSummary summary;
  SummaryAnswers answers;
};

// The example contest as the two companion files give it back: category 1A,
// 144 MHz, portable, other operators; 456 km, 45 contacts, best OE5XYZ at
// 850 km.
inline SummarySheetFacts exampleSummary() {
  SummarySheetFacts facts;
  facts.totals = {.year = "2026",
                  .month = "06",
                  .day = "",
                  .ownCall = "I2ABC",
                  .ownLocator = "JN45AB",
                  .qrbTotalText = "456",
                  .qsoCountText = "45",
                  .bestCallText = "OE5XYZ",
                  .qrbBestText = "850"};
  facts.summary = {.stationKind = "PORTABLE",
                   .otherOperators = "I2XYZ I2QQQ",
                   .equipment = "FT-736R",
                   .watts = "500",
                   .aerial = "4X17EL",
                   .stationLocation = "MONTE GENEROSO",
                   .stationProvince = "CO",
                   .squareCount = "23",
                   .opName = "MARIO ROSSI",
                   .sheetCall = "I2ABC",
                   .opStreet = "GARIBALDI 12",
                   .opCity = "20100 MILANO",
                   .opProvince = "MI",
                   .countries = "7"};
  SummaryAnswers& answers = facts.answers;
  answers.categoryDigit = '1';
  answers.categoryLetter = 'A';
  answers.bandNumber = 2;
  answers.bandEntry = "2";
  answers.rxText = "FT-290R";
  answers.altitudeText = "850 m.";
  return facts;
}

// Single operator at a fixed station, band 10 at 134 MHz, category 9I, a
// four-character city and a five-digit altitude.
inline SummarySheetFacts singleOperatorSummary() {
  SummarySheetFacts facts = exampleSummary();
  facts.totals.year = "2025";
  facts.totals.month = "07";
  facts.totals.qrbTotalText = "12890";
  facts.totals.qsoCountText = "102";
  facts.totals.bestCallText = "DL1ABC";
  facts.totals.qrbBestText = "702";
  facts.summary.stationKind = "FIXED";
  facts.summary.otherOperators = "###";
  facts.summary.countries = "12";
  facts.summary.opCity = "1234";
  facts.summary.squareCount = "31";
  SummaryAnswers& answers = facts.answers;
  answers.categoryDigit = '9';
  answers.categoryLetter = 'I';
  answers.bandNumber = 10;
  answers.bandEntry = "134 MHz";
  answers.rxText = "";
  answers.altitudeText = "12345 m.";
  return facts;
}

inline std::vector<std::string> linesOf(const SummarySheetFacts& facts) {
  return summarySheetLines(facts.totals, facts.summary, facts.answers);
}
