#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/screen.hpp"
#include "support/file_bytes.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

inline std::filesystem::path operatorFixture(const std::string& name) {
  return std::filesystem::path(TRAFILOG_FIXTURES) / "operator" / name;
}

// The values of the ROSSI.PER fixture as they read back.
inline OperatorData rossiData() {
  return {"Mario Rossi", "Via Roma 12", "20100 Milano", "MI",  "Monte Penice",
          "PV",          "IC-9700",     "GS-35B",       "500", "4X17EL"};
}

// A screen under test: a temporary current directory, scripted keys, a
// fixed clock and a fresh program state.
struct OperatorScreen {
  TempDir dir;
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui{console, clock, state};
};
