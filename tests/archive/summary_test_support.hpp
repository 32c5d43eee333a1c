#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "state/program_state.hpp"
#include "support/file_bytes.hpp"

inline std::string archiveFixture(const std::string& name) { return fixtureBytes("archive", name); }

// The example contest as the two companion files give it back: category 1A,
// 144 MHz, portable, other operators; 456 km, 45 contacts, best OE5XYZ at
// 850 km.
inline void setUpExampleSummary(ProgramState& state) {
  state.contest.startYear = "2026";
  state.contest.startMonth = "06";
  state.contest.ownCall = "I2ABC";
  state.contest.ownLocator = "JN45AB";
  state.da1 = {"456", "45", "OE5XYZ", "850"};
  LogPrintSetup& setup = state.printSetup;
  setup.stationKind = "PORTABLE";
  setup.otherOperators = "I2XYZ I2QQQ";
  setup.sheetCall = "I2ABC";
  setup.countries = "7";
  state.operatorData = {
      "MARIO ROSSI", "GARIBALDI 12", "20100 MILANO", "MI", "MONTE GENEROSO", "CO", "FT-736R", "",
      "500",         "4X17EL"};
  SummaryAnswers& answers = state.summary;
  answers.categoryDigit = '1';
  answers.categoryLetter = 'A';
  answers.bandNumber = 2;
  answers.bandEntry = "2";
  answers.rxText = "FT-290R";
  answers.altitudeText = "850 m.";
  answers.squareCountText = "23";
}

// Single operator at a fixed station, band 10 at 134 MHz, category 9I, a
// four-character city and a five-digit altitude.
inline void setUpSingleOperatorSummary(ProgramState& state) {
  setUpExampleSummary(state);
  state.contest.startYear = "2025";
  state.contest.startMonth = "07";
  state.da1 = {"12890", "102", "DL1ABC", "702"};
  state.printSetup.stationKind = "FIXED";
  state.printSetup.otherOperators = "###";
  state.printSetup.countries = "12";
  state.operatorData.opCity = "1234";
  SummaryAnswers& answers = state.summary;
  answers.categoryDigit = '9';
  answers.categoryLetter = 'I';
  answers.bandNumber = 10;
  answers.bandEntry = "134 MHz";
  answers.rxText = "";
  answers.altitudeText = "12345 m.";
  answers.squareCountText = "31";
}
