/*
 * Prints logs built record by record, or taken from fixtures, and compares the lines with the
 * expected sheets. The log lies in the temporary directory, the settings lie in the state, and
 * printLogSheets sends its lines to whatever sink printTarget points at, in most tests one that
 * merely keeps them. A full run writes the summary file and leads to the question about further
 * copies; a damaged log ends the program without a summary. Every run must start its counts
 * afresh, because the same state is printed again for each copy.
 */
#include "printing/print_log_sheets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/fatal_text.hpp"
#include "platform/recording_host_calls.hpp"
#include "platform/text_file.hpp"
#include "printing/sheet_test_support.hpp"
#include "records/number_text.hpp"
#include "records/text_items.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_console.hpp"
#include "support/stored_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

const std::string logName = "V12'06'6";

// Fills with zeros to three digits: 7 becomes 007 and 150 stays 150. Above 999 the leading digit
// would be lost and numbers would repeat.
std::string serial(int number) { return lastCharacters("00" + std::to_string(number), 3); }

class PrintLogSheets : public ::testing::Test {
 protected:
  // The settings come from the shared fixture sheet first; drive and target are then set on top of
  // them. The target only points at sink, which the fixture owns.
  void SetUp() override {
    setUpFixtureSheet(state);
    state.driveLetter = "A";
    state.printTarget = &sink;
  }
  void writeLog(const std::string& bytes) {
    std::ofstream(dir / logName, std::ios::binary) << bytes;
  }
  void copyFixtureLog(const std::string& name) { writeLog(fixtureBytes(name)); }
  // The total, the count and the best QRB are the values that have to agree with the log before
  // the print run relies on them.
  void writeTotals(long qrbTotal, long qsoCount, long qrbBest) {
    writeWholeFile(logName + ".DA1", totalsBytes({"2026", "06", "12", "I2ABC", "JN45AB", qrbTotal,
                                                  qsoCount, "I0CKK", qrbBest}));
  }
  std::string printed() const {
    std::string bytes;
    // The sink keeps lines without their ends, so CR LF is added to compare them with the bytes of
    // a file.
    for (const std::string& line : sink.lines) bytes += line + "\r\n";
    return bytes;
  }
  Next run() {
    // Emptied first, so that a second run is compared alone and not joined to the first.
    sink.lines.clear();
    return printLogSheets(ui, 0);
  }
  // Blank table rows after the last contact line, and the sheets printed.
  std::pair<int, int> blankRowsAndSheets() const {
    const std::string blankRow =
        " \xBA  \xB3       \xB3             \xB3         \xB3         \xB3         \xB3        "
        "\xB3     \xB3     \xBA";
    int blanks = 0;
    // A full sheet has 63 lines: 12 of heading, 40 contact rows and 11 below the table. Skipping
    // those 11 from the end lands on the last table row, and the count goes up from there to the
    // first row that holds a contact.
    for (auto line = sink.lines.rbegin() + 11; line != sink.lines.rend() && *line == blankRow;
         ++line) {
      ++blanks;
    }
    int sheets = 0;
    // The comparison adds 1 for each line with the sheet heading, and 0 for all others.
    for (const std::string& line : sink.lines) sheets += line.find("Sheet  ") != std::string::npos;
    return {blanks, sheets};
  }

  TempDir dir;
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui{console, clock, state};
  CapturedLines sink;
};

TEST_F(PrintLogSheets, FortyContactsFillOneSheetAndAFurtherCopyIsTheSame) {
  copyFixtureLog("log_40_contacts");
  writeTotals(15290, 40, 850);
  EXPECT_EQ(run().screen, Screen::askAnotherCopy);
  EXPECT_EQ(printed(), fixtureBytes("sheets_laser_40.txt"));
  EXPECT_EQ(console.row(10, 25, 54), "Stampa in corso di esecuzione ");
  // Printed again from the same state, as for a further copy: nothing the first run left there may
  // change the output.
  EXPECT_EQ(run().screen, Screen::askAnotherCopy);
  EXPECT_EQ(printed(), fixtureBytes("sheets_laser_40.txt"));
  EXPECT_EQ(state.sheetPrint.squareCount, 7);
  const std::vector<std::string> summary = crLfLines(readWholeFile(logName + ".DA2"));
  ASSERT_EQ(summary.size(), 14u);
  // The eighth line of the summary holds the number of squares, with a blank before it.
  EXPECT_EQ(summary[7], " 7");
}

// The screen while the sheets go out, drawn over the output choice's frame.
TEST_F(PrintLogSheets, PictureWhilePrinting) {
  copyFixtureLog("log_40_contacts");
  writeTotals(15290, 40, 850);
  // The print run does not draw the frame itself, so it is drawn here as the screen before would
  // have left it.
  ui.drawFrame();
  run();
  EXPECT_TRUE(screenIs(console, framed(R"(







                       Stampa in corso di esecuzione













)")));
}

TEST_F(PrintLogSheets, FortyOneContactsGoOnASecondSheet) {
  copyFixtureLog("log_41_contacts");
  // The totals have to fit the longer log, or the run would fall back on the log's own values.
  writeTotals(15707, 41, 850);
  run();
  EXPECT_EQ(printed(), fixtureBytes("sheets_laser_41.txt"));
}

TEST_F(PrintLogSheets, DotMatrixSheetWithoutATotalsFileMarksTheLogsLargestQrb) {
  useDotMatrix(state);
  copyFixtureLog("log_3_contacts");
  run();
  EXPECT_EQ(printed(), fixtureBytes("sheets_dot_matrix_3.txt"));
}

// A totals file that is short or no longer true of the log is not trusted:
// its best QRB of 900 would otherwise take the notes off both 850 contacts.
TEST_F(PrintLogSheets, UntrustedTotalsFileGivesWayToTheLog) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  // The log really holds 40 contacts, a total of 15290 and a best QRB of 850. The first case lacks
  // the ninth line; the second is wrong in the best QRB alone, the others in the count or the
  // total as well. So each kind of disagreement must be enough to drop the file.
  const Case cases[] = {
      {"short", {"2026", "06", "12", "I2ABC ", "JN45AB", " 15290", " 40", "I0CKK     "}},
      {"best", {"2026", "06", "12", "I2ABC ", "JN45AB", " 15290", " 40", "I0CKK     ", " 900"}},
      {"count", {"2026", "06", "12", "I2ABC ", "JN45AB", " 15290", " 39", "I0CKK     ", " 900"}},
      {"total", {"2026", "06", "12", "I2ABC ", "JN45AB", " 15000", " 40", "I0CKK     ", " 900"}},
  };
  copyFixtureLog("log_40_contacts");
  for (const Case& c : cases) {
    writeWholeFile(logName + ".DA1", crLfText(c.lines));
    run();
    EXPECT_EQ(printed(), fixtureBytes("sheets_laser_40.txt")) << c.what;
  }
}

TEST_F(PrintLogSheets, DayAfterTheLastDayOfTheMonthIsTheFirst) {
  struct Case {
    int startDay;
    std::string month, year, nextDay;
  };
  // February has 29 days in 2028 but 28 in 2027, so the same start day leads to 29 or to 1. Month
  // 13 has no last day, and the day simply counts on to 32.
  const Case cases[] = {
      {30, "06", "2026", " 1"}, {31, "07", "2026", " 1"}, {28, "02", "2027", " 1"},
      {28, "02", "2028", "29"}, {12, "06", "2026", "13"}, {31, "13", "2026", "32"},
  };
  // The second contact at 0100 lies before the first at 2300, which puts it on the next day.
  writeLog(recordBytes({"2300", "I1AA", "590001", "590001", "JN45AB", 10}) +
           recordBytes({"0100", "I1BB", "590002", "590002", "JN45AB", 20}));
  for (const Case& c : cases) {
    state.printSetup.startDayNumber = c.startDay;
    state.printSetup.monthText = c.month;
    state.printSetup.yearText = c.year;
    run();
    EXPECT_EQ(sink.lines[12].substr(2, 2), lastCharacters(std::to_string(c.startDay), 2));
    EXPECT_EQ(sink.lines[13].substr(2, 2), c.nextDay) << c.startDay << "/" << c.month;
  }
}

// The next day starts once, at the first contact that lies before the first
// contact's time and before 19:00; from then on no time starts another.
TEST_F(PrintLogSheets, DayChangesOnceAtTheFirstContactBeforeTheFirstOnesTime) {
  struct Case {
    const char* what;
    std::vector<std::string> times;
    std::vector<int> days;
  };
  // At 1900 the day stays although 2000 came first, since the limit is before 19:00; at 1859 it
  // changes. A first contact at 0000 can have none before it, so its day never changes.
  const Case cases[] = {
      {"same minute as the first", {"1400", "1400"}, {12, 12}},
      {"one minute after the first", {"1400", "1401"}, {12, 12}},
      {"one minute before the first", {"1400", "1359"}, {12, 13}},
      {"1859 after a later first", {"2000", "1859"}, {12, 13}},
      {"1900 after a later first", {"2000", "1900", "1859"}, {12, 12, 13}},
      {"later, then before the first", {"1400", "1500", "1300"}, {12, 12, 13}},
      {"two contacts before the first", {"1400", "1000", "1300", "0900"}, {12, 13, 13, 13}},
      {"0000 after a change", {"2300", "0100", "0000"}, {12, 13, 13}},
      {"0000 as the change, then again", {"2300", "0000", "0000"}, {12, 13, 13}},
      {"first contact at 0000", {"0000", "0000", "2359"}, {12, 12, 12}},
  };
  for (const Case& c : cases) {
    std::string bytes;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      bytes += recordBytes({c.times[i], "I1AA", "590" + serial(number), "590001", "JN45AB", 10});
    }
    writeLog(bytes);
    run();
    for (std::size_t i = 0; i < c.days.size(); ++i) {
      EXPECT_EQ(sink.lines[12 + i].substr(2, 2), lastCharacters(std::to_string(c.days[i]), 2))
          << c.what << ", contact " << i + 1;
    }
  }
}

TEST_F(PrintLogSheets, ModeBeforeAnyKnownTonePairIsBlankOnEveryCopy) {
  writeLog(recordBytes({"1400", "I1AA", "597001", "597001", "JN45AB", 10}) +
           recordBytes({"1401", "I1BB", "599002", "599002", "JN45AB", 20}));
  run();
  EXPECT_EQ(sink.lines[12].substr(58, 7), "       ");
  EXPECT_EQ(sink.lines[13].substr(58, 7), "  CW   ");
  // The first copy ends in CW. That mode must not carry over into the first row of the second
  // copy, which has to be blank again.
  run();
  EXPECT_EQ(sink.lines[12].substr(58, 7), "       ");
}

TEST_F(PrintLogSheets, LastSheetIsFilledWithBlankRows) {
  struct Case {
    int contacts, blankRows, sheets;
  };
  // At 40 contacts a sheet, 95 leave 15 on the third and 25 blank rows, and 150 leave 30 on the
  // fourth and 10 blank rows. The 80 fill two sheets exactly and must not start an empty third
  // one.
  for (const Case c : {Case{95, 25, 3}, Case{150, 10, 4}, Case{80, 0, 2}}) {
    // Serial numbers run 1, 2, 3 ... in record order.
    std::string bytes;
    for (int n = 1; n <= c.contacts; ++n) {
      bytes += recordBytes({"1400", "I1AA", "590" + serial(n), "590001", "JN45AB", n});
    }
    writeLog(bytes);
    run();
    EXPECT_EQ(blankRowsAndSheets(), std::make_pair(c.blankRows, c.sheets)) << c.contacts;
    EXPECT_EQ(sink.lines.size(), static_cast<std::size_t>(63 * c.sheets)) << c.contacts;
  }
}

TEST_F(PrintLogSheets, EveryDistinctSquareIsCountedBeyondAHundred) {
  std::string bytes;
  for (int n = 1; n <= 150; ++n) {
    // The two letters count in base 18, from A to R, so every n gives another square: 1 is AB00,
    // 18 is BA00 and 150 is IG00.
    const std::string locator = {
        static_cast<char>('A' + n / 18), static_cast<char>('A' + n % 18), '0', '0', 'A', 'A'};
    bytes += recordBytes({"1400", "I1AA", "590" + serial(n), "590001", locator, 100});
  }
  // Contact 151 repeats the square of the first one under another call, so the count must stay at
  // 150.
  bytes += recordBytes({"1400", "I1AB", "590151", "590001", "AB00AA", 100});
  writeLog(bytes);
  run();
  EXPECT_EQ(state.sheetPrint.squareCount, 150);
  // The second run has to count from nothing again and not add to the 150 it finds in the state.
  run();
  EXPECT_EQ(state.sheetPrint.squareCount, 150);
  EXPECT_EQ(sink.lines[sink.lines.size() - 5].substr(50, 5), "150 \xBA");
}

TEST_F(PrintLogSheets, LogOfThreeHundredSeventyBytesIsTenRecords) {
  std::string bytes;
  for (int n = 1; n <= 10; ++n)
    bytes += recordBytes({"1400", "I1AA", "590" + serial(n), "590001", "JN45AB", 5});
  // Each record is 37 bytes long, so ten of them make exactly 370, with nothing left over.
  writeLog(bytes);
  EXPECT_EQ(run().screen, Screen::askAnotherCopy);
  EXPECT_EQ(state.sheetPrint.recordCount, 10);
  EXPECT_EQ(sink.lines[sink.lines.size() - 5].substr(20, 3), " 10");
}

TEST_F(PrintLogSheets, LogOfThreeHundredSeventyOneBytesStopsTheProgram) {
  std::string bytes;
  for (int n = 1; n <= 10; ++n)
    bytes += recordBytes({"1400", "I1AA", "590" + serial(n), "590001", "JN45AB", 5});
  // One byte more than ten records: the length no longer divides by 37, which marks the log as
  // damaged.
  writeLog(bytes + "X");
  // The key that the error message waits for. The check for unused keys below proves that it was
  // taken.
  console.type(" ");
  EXPECT_EQ(run(), (Next{Screen::exitProgram, 1})) << "the program ends with status 1";
  EXPECT_EQ(console.row(11, 1, 3), " 10");
  EXPECT_EQ(console.row(11, 15, 18), " 10.");
  EXPECT_EQ(console.row(11, 29, 52), "ERRORE NEL FILE V12'06'6");
  EXPECT_EQ(console.keysLeft(), 0u);
  // Only the heading of the first sheet has gone out, so the damage is found before any contact is
  // printed.
  EXPECT_EQ(sink.lines.size(), 12u);
  EXPECT_FALSE(fileExists(logName + ".DA2"));
}

TEST_F(PrintLogSheets, MissingLogIsPrintedAsOneEmptySheetAndNotCreated) {
  run();
  EXPECT_FALSE(std::filesystem::exists(dir / logName));
  // The 12 lines of heading and the 11 below the table, with no rows between them: an empty log is
  // not filled up with blank rows.
  ASSERT_EQ(sink.lines.size(), 23u);
  EXPECT_EQ(sink.lines[18].substr(9, 28), " \xBAJN45AB \xB3   0  \xB3        0 \xB3");
}

// The run's cost grows with the log once: one read of each record, one
// write for the first header and one for each sheet, to the printer as to a
// print file, with the bytes as always and the printer's own fault texts.
TEST_F(PrintLogSheets, ReadsEachRecordOnceAndWritesASheetAtATime) {
  std::string bytes;
  for (int n = 1; n <= 600; ++n) {
    bytes += recordBytes({"1400", "I1AA", "590" + serial(n), "590001", "JN45AB", n % 300});
  }
  writeLog(bytes);
  run();
  const std::string linePerLine = printed();
  // 600 contacts at 40 a sheet make 15 sheets. These lines are the reference for both real targets
  // below.
  ASSERT_EQ(sink.lines.size(), 15u * 63u);

  struct Target {
    const char* what;
    // A function and not a finished sink, because each target is opened three times: for the good
    // run, for the single failing line and for the failing run.
    std::function<std::unique_ptr<LineSink>()> open;
    std::string shownName;  // as the recorder names the file written
    std::filesystem::path paper;
  };
  setenv("TRAFILOG_PRINTER", (dir / "PAPER.PRN").c_str(), 1);
  const Target targets[] = {
      {"printer", [] { return openPrinter(); }, "PAPER.PRN", dir / "PAPER.PRN"},
      {"print file", [] { return createPrintFile("A:" + logName + ".CPY"); },
       "." + logName + ".CPY.*.tmp", dir / (logName + ".CPY")},
  };
  for (const Target& target : targets) {
    RecordingHostCalls host;
    // In place before the target is opened, so that its every write is recorded.
    const HostCallsOverride recording(host);
    std::unique_ptr<LineSink> sinkUnderTest = target.open();
    state.printTarget = sinkUnderTest.get();
    state.printFile.reset();
    printLogSheets(ui, 0);
    // The sink belongs to the test and not to the state, so it is closed here before its bytes are
    // compared.
    sinkUnderTest->close();
    EXPECT_EQ(host.count("pread", logName), 600) << target.what;
    EXPECT_EQ(host.count("write", target.shownName), 1 + 15) << target.what;
    EXPECT_EQ(fileBytes(target.paper), linePerLine) << target.what;

    // From here on every write fails. A single line first gives the target's own fault text, and
    // the print run, which writes a sheet at a time, must then stop with the same one.
    host.failures["write"] = ENOSPC;
    const std::unique_ptr<LineSink> failing = target.open();
    const std::string lineText = fatalTextOf([&] { failing->writeLine("x"); });
    const std::unique_ptr<LineSink> again = target.open();
    state.printTarget = again.get();
    EXPECT_EQ(fatalTextOf([&] { printLogSheets(ui, 0); }), lineText) << target.what;
    // Without this check two sinks that never failed would both give this text and pass as equal.
    EXPECT_NE(lineText, "(no fatal stop)");
  }
  unsetenv("TRAFILOG_PRINTER");
}

TEST_F(PrintLogSheets, PrintFileIsInPlaceWhenTheRunEnds) {
  copyFixtureLog("log_40_contacts");
  writeTotals(15290, 40, 850);
  auto printer = std::make_unique<CapturedLines>();
  // Taken before the move, after which the local pointer is empty.
  CapturedLines* printerLines = printer.get();
  state.printer = std::move(printer);
  state.printFile = createPrintFile("A:" + logName + ".CPY");
  state.printTarget = state.printFile.get();
  printLogSheets(ui, 0);
  // The test closes nothing itself: the run has already put the file under its real name.
  EXPECT_EQ(readWholeFile("A:" + logName + ".CPY"), fixtureBytes("sheets_laser_40.txt"));
  // After the run the target is the printer again, which has itself received no line.
  EXPECT_EQ(state.printTarget, printerLines);
  EXPECT_TRUE(printerLines->lines.empty());
}

// A print run into the print file that finds the log damaged keeps the
// sheets of the earlier run, and leaves no part of its own behind.
TEST_F(PrintLogSheets, ADamagedLogKeepsTheOldPrintFile) {
  // One whole record and a stray byte, so the run starts its output and then stops on the damage.
  writeLog(recordBytes({"1400", "I1AA", "590001", "590001", "JN45AB", 5}) + "X");
  writeWholeFile("A:" + logName + ".CPY", crLfText({"old run"}));
  state.printFile = createPrintFile("A:" + logName + ".CPY");
  state.printTarget = state.printFile.get();
  console.type(" ");
  EXPECT_EQ(printLogSheets(ui, 0).screen, Screen::exitProgram);
  // Clearing the state destroys the unfinished print file. This has to come before the directory
  // is searched, as its temporary file may last as long as the object does.
  state = ProgramState{};
  EXPECT_EQ(readWholeFile("A:" + logName + ".CPY"), "old run\r\n");
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    // Temporary names start with a dot, so no such entry may be left.
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  }
}

}  // namespace
