// Damaged companion files under the print run and the summary sheet: totals
// (.DA1), log summary (.DA2) and operator data (.PER) files that are empty,
// short, over-long, binary or hold commas and quotes. Each is read as the
// rules say or ends in the right fatal text; none crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "app/screen_table.hpp"
#include "platform/fatal_stop.hpp"
#include "support/file_bytes.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

const std::string logName = "V05'06'8";

std::string acceptanceFixture(const std::string& name) { return fixtureBytes("acceptance", name); }

// The 45-contact contest of the acceptance run, as its files stand after
// "Fine" and one print run, with one of them replaced.
struct Contest {
  TempDir dir;
  ScriptedConsole console;
  FakeClock clock{"06-05-2008", "14:30:00"};
  ProgramState state;
  Ui ui{console, clock, state};

  Contest() {
    for (const std::string& name :
         {logName, logName + ".DA1", logName + ".DA2", std::string("ROSSI.PER")})
      std::ofstream(dir / name, std::ios::binary) << acceptanceFixture(name);
  }
  void replace(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Runs from the screen until the script ends or a fatal stop; gives the
  // stop's text, empty when there was none.
  std::string run(Screen first) {
    Next next{first};
    try {
      for (;;) next = screenEntry(next.screen).function(ui, next.stage);
    } catch (const ScriptExhausted&) {
      return {};
    } catch (const FatalStop& stop) {
      return stop.text;
    }
  }
};

const std::set<std::string> fatalTexts = {"Input oltre la fine del file", "File non trovato"};

// Each damaged content, and whether it holds fewer items than a totals
// (9) or log summary (14) file needs, as the item reading takes them.
struct Damage {
  std::string bytes;
  bool tooFewItems;
};
const Damage damaged[] = {
    {"", true},
    {"2008\r\n06\r\n", true},
    {std::string(5000, 'x') + "\r\n", true},
    {"\"2008,06\",\"05\r\n,,,,,,,,,,,,,,,,,\r\n\"\"\r\n\"I1AB\r\n", false},
    {std::string("\x00\xff\x1a\"\r\n,,\x80\x01\r\n", 12), false},
};

void report(const std::string& what, const std::string& stop) {
  std::cout << "damaged input: " << what << ": " << (stop.empty() ? "read" : stop) << "\n";
}

// The answers of the summary dialog of the acceptance run, then "M".
void typeSummaryAnswers(ScriptedConsole& console) {
  console.type("05\r06\r2008\r1A\r2\r\r850\rS\rM");
}

// The print answers of the acceptance run with the stored operator data
// ROSSI, through the review, into the print file.
void typePrintAnswers(ScriptedConsole& console) {
  console.type("LI1AB\rJN63GM\rI05\r06\r2008\rVF1A\r/\r1\rS1ROSSI\r");
  console.type(std::string(10, '\r') + "SC2P");
}

}  // namespace

TEST(DamagedCompanions, SummarySheetOverDamagedTotalsAndLogSummaryFiles) {
  for (const std::string& file : {logName + ".DA1", logName + ".DA2"}) {
    for (const Damage& damage : damaged) {
      SCOPED_TRACE(file + ": " + damage.bytes.substr(0, 40));
      Contest contest;
      contest.replace(file, damage.bytes);
      typeSummaryAnswers(contest.console);
      std::string stop = contest.run(Screen::summaryDialog);
      report("summary sheet, damaged " + file, stop);
      if (damage.tooFewItems) {
        EXPECT_EQ(stop, "Input oltre la fine del file");
      } else if (!stop.empty()) {
        EXPECT_TRUE(fatalTexts.count(stop)) << stop;
      }
    }
  }
}

TEST(DamagedCompanions, SummarySheetWithoutItsFilesStopsWithFileNotFound) {
  for (const std::string& file : {logName + ".DA1", logName + ".DA2"}) {
    SCOPED_TRACE(file);
    Contest contest;
    std::filesystem::remove(contest.dir / file);
    typeSummaryAnswers(contest.console);
    EXPECT_EQ(contest.run(Screen::summaryDialog), "File non trovato");
  }
}

// The print run needs only the best QRB of the totals file; a damaged one
// must neither crash it nor change the log.
TEST(DamagedCompanions, PrintRunOverADamagedTotalsFile) {
  for (const Damage& damage : damaged) {
    SCOPED_TRACE(damage.bytes.substr(0, 40));
    Contest contest;
    contest.replace(logName + ".DA1", damage.bytes);
    typePrintAnswers(contest.console);
    std::string stop = contest.run(Screen::printLogSetup);
    report("print run, damaged .DA1", stop);
    if (!stop.empty()) {
      EXPECT_TRUE(fatalTexts.count(stop)) << stop;
    } else {
      EXPECT_GT(fileBytes(contest.dir / (logName + ".CPY")).size(), 0u)
          << "the sheets were printed";
    }
    EXPECT_EQ(fileBytes(contest.dir / logName), acceptanceFixture(logName));
  }
}

TEST(DamagedCompanions, DamagedOperatorDataFileIsReadOrStops) {
  for (const Damage& damage : damaged) {
    SCOPED_TRACE(damage.bytes.substr(0, 40));
    Contest contest;
    contest.replace("ROSSI.PER", damage.bytes);
    typePrintAnswers(contest.console);
    std::string stop = contest.run(Screen::printLogSetup);
    report("print run, damaged .PER", stop);
    if (!stop.empty()) {
      EXPECT_TRUE(fatalTexts.count(stop)) << stop;
    } else {
      EXPECT_GT(fileBytes(contest.dir / (logName + ".CPY")).size(), 0u)
          << "the sheets were printed";
    }
    EXPECT_EQ(fileBytes(contest.dir / logName), acceptanceFixture(logName));
  }
}
