#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.hpp"
#include "state/program_state.hpp"
#include "support/file_bytes.hpp"

// Keeps every line sent, without its CR LF, and counts the writes: a write
// may carry several lines joined by CR LF.
class CapturedLines : public LineSink {
 public:
  void writeLine(std::string_view text) override {
    ++writes;
    for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;) {
      lines.emplace_back(text.substr(0, end));
      text.remove_prefix(end + 2);
    }
    lines.emplace_back(text);
  }
  void close() override { ++closes; }
  int closes = 0;
  int writes = 0;
  std::vector<std::string> lines;
};

inline std::string fixtureBytes(const std::string& name) { return fixtureBytes("printing", name); }

// The lines of CR LF text, without their line ends.
inline std::vector<std::string> crLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

// The set-up and operator data of the sheet fixtures (laser printer).
inline void setUpFixtureSheet(ProgramState& state) {
  LogPrintSetup& setup = state.printSetup;
  setup.sheetCall = "I2ABC     ";
  setup.sheetLocator = "JN45AB";
  setup.contestScope = "INTERNAZIONALE ";
  setup.dayText = "12";
  setup.startDayNumber = 12;
  setup.monthText = "06";
  setup.monthName = "GIUGNO   ";
  setup.yearText = "2026";
  setup.sheetBand = "VHF";
  setup.stationKind = "PORTABLE";
  setup.sheetCategory = "1A";
  setup.otherOperators = "I2XYZ I2QQQ";
  setup.operatorMode = "MULTI ";
  setup.countries = "   7";
  OperatorData& data = state.operatorData;
  data = {"MARIO ROSSI", "GARIBALDI 12", "20100 MILANO", "MI",  "MONTE GENEROSO",
          "CO",          "FT-736R",      "GS35B",        "500", "4X17EL"};
  state.contestBaseName = "V12'06'6";
}

inline void useDotMatrix(ProgramState& state) {
  state.printSetup.emphasisOn =
      "\x1b"
      "E";
  state.printSetup.emphasisOff =
      "\x1b"
      "F";
}
