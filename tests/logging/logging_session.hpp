#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "logging/index_menu.hpp"
#include "logging/qso_entry.hpp"
#include "logging/restore_data.hpp"
#include "logging/set_up_contest.hpp"
#include "support/file_bytes.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

// A logging session on a scripted console in a fresh directory (every drive
// names it), with the clock at 14:30 local on 5 June 2026.
struct LoggingSession {
  TempDir dir;
  ScriptedConsole console;
  FakeClock clock{"06-05-2026", "14:30:00"};
  ProgramState state;
  Ui ui{console, clock, state};

  // Set-up answers: standard time (UTC 13:30), the call and locator given,
  // today's date, VHF, drive C: the log is "V05'06'6".
  // With `timeZone` false the time-zone key is left to the caller.
  void typeSetUp(const std::string& call = "I1ABC", const std::string& locator = "JN63GM",
                 bool timeZone = true) {
    if (timeZone) console.type("S");
    console.line(call);
    console.line(locator);
    console.enter();
    console.enter();
    console.enter();
    console.type("VC");
  }

  // One contact with the clock's time and the proposed reports.
  void typeContact(const std::string& call, const std::string& locator) {
    console.line(call);
    console.enter();
    console.enter();
    console.enter();
    console.line(locator);
    console.type("S");
  }

  // Runs the logging screens from `next` until the script runs out or
  // another screen is named, and returns that screen (or, when the script
  // ran out, the next screen last named); lastEntered is the screen that ran
  // last.
  Next run(Next next) {
    try {
      for (;;) {
        lastEntered = next;
        switch (next.screen) {
          case Screen::setUpContest:
            next = setUpContest(ui, next.stage);
            break;
          case Screen::index:
            next = showIndex(ui, next.stage);
            break;
          case Screen::qsoEntry:
            next = enterQso(ui, next.stage);
            break;
          case Screen::restoreData:
            next = restoreData(ui, next.stage);
            break;
          default:
            return next;
        }
      }
    } catch (const ScriptExhausted&) {
      return next;
    }
  }

  std::string fileBytes(const std::string& name) const { return ::fileBytes(dir / name); }

  static std::string fixture(const std::string& name) { return fixtureBytes("logging", name); }

  Next lastEntered{Screen::setUpContest};
};
