#pragma once

#include <string>

#include "shell/screen.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

// A contest as set-up leaves it (I1AB at JN63GM, VHF, 5 June 2008, data
// drive C, log C:V05'06'8 open), in a fresh directory, with a scripted
// console and a fixed clock.
struct StoredContest {
  StoredContest();

  // What set-up leaves after a main-menu reset, in the same directory.
  void setUp();

  // Writes the bytes as the whole log file and opens it again.
  void putLog(const std::string& bytes);
  std::string fileBytes(const std::string& name) const;
  bool fileThere(const std::string& name) const;

  TempDir dir;
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui{console, clock, state};
};

inline const std::string logName = "V05'06'8";
