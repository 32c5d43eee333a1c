#include "archive/summary_sheet.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "archive/summary_test_support.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/fatal_text.hpp"
#include "platform/text_file.hpp"
#include "records/text_items.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_console.hpp"
#include "support/stored_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

class PrintSummarySheet : public ::testing::Test {
 protected:
  void SetUp() override {
    SummaryAnswers& answers = state.summary;
    answers.summaryDay = "12";
    answers.summaryMonth = "06";
    answers.summaryYear = "2026";
    answers.rangeLetter = "V";
    answers.categoryDigit = '1';
    answers.categoryLetter = 'A';
    answers.bandNumber = 2;
    answers.bandEntry = "2";
    answers.rxText = "FT-290R";
    answers.altitudeText = "850 m.";
  }
  void writeCompanionFiles() {
    writeWholeFile("V12'06'6.DA1",
                   totalsBytes({"2026", "06", "12", "I2ABC", "JN45AB", 456, 45, "OE5XYZ", 850}));
    writeWholeFile("V12'06'6.DA2",
                   summaryBytes({"PORTABLE", "I2XYZ I2QQQ", "FT-736R", "500", "4X17EL",
                                 "MONTE GENEROSO", "CO", " 23", "MARIO ROSSI", "I2ABC",
                                 "GARIBALDI 12", "20100 MILANO", "MI", "   7"}));
  }

  // Members are built from top to bottom and destroyed in reverse, so the directory is there first
  // and goes last. ui has to follow the console, clock and state it is built from.
  TempDir dir;
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui{console, clock, state};
};

TEST_F(PrintSummarySheet, ExampleSheetTwiceOnThePrinter) {
  writeCompanionFiles();
  console.enter();
  console.type("XS");
  console.enter();
  console.type("M");
  EXPECT_EQ(printSummarySheet(ui, 0).screen, Screen::mainMenu);
  const std::string sheet = archiveFixture("summary_multi_operator_144.txt");
  EXPECT_EQ(readWholeFile("LPT1.PRN"), sheet + sheet);
  EXPECT_EQ(state.contestBaseName, "V12'06'6");
  EXPECT_EQ(console.beeps, 3);
  EXPECT_EQ(console.row(10, 10, 44), "PREMI  : M=MENU   S = ALTRA COPIA :");
}

// Each sheet starts the printer command and ends it before "PREMI": a
// command that printed the first sheet and failed the second stops there.
TEST_F(PrintSummarySheet, APrinterCommandEndsWithEachSheetAndItsFailureStops) {
  writeCompanionFiles();
  setenv("TRAFILOG_PRINTER",
         "|sh -c 'cat >>paper; test -s second || { echo once >second; exit 0; }; exit 3'", 1);
  console.enter();
  console.type("S");
  console.enter();
  try {
    printSummarySheet(ui, 0);
    FAIL() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Errore di I/O su periferica");
  }
  const std::string sheet = archiveFixture("summary_multi_operator_144.txt");
  EXPECT_EQ(readWholeFile("paper"), sheet + sheet);
  EXPECT_EQ(console.beeps, 1) << "one PREMI, after the first sheet";
}

// The sheet reads the log summary file as the export does, one value a
// line: a quoted operator name keeps its quoted part, and every later line
// keeps its own value.
TEST_F(PrintSummarySheet, AQuotedNameInTheLogSummaryFileChangesThatValueOnly) {
  writeCompanionFiles();
  std::string bytes = readWholeFile("V12'06'6.DA2");
  const std::string name = "MARIO ROSSI             ";
  bytes.replace(bytes.find(name), name.size(), "\"Radio\" Club Nord");
  writeWholeFile("V12'06'6.DA2", bytes);
  const LogSummary summary = readLogSummaryFile("V12'06'6");
  EXPECT_EQ(summary.opName, "Radio");
  EXPECT_EQ(summary.squareCount, "23");
  EXPECT_EQ(summary.sheetCall, "I2ABC");
  EXPECT_EQ(summary.opStreet, "GARIBALDI 12");
  EXPECT_EQ(summary.opCity, "20100 MILANO");
  EXPECT_EQ(summary.countries, "7");
}

// A line too many (here one put in before the operator's name) would shift
// every later value: the sheet stops as for a line too few, with its text.
TEST_F(PrintSummarySheet, ALogSummaryFileWithALineTooManyIsDamaged) {
  writeCompanionFiles();
  std::string bytes = readWholeFile("V12'06'6.DA2");
  const std::string name = "MARIO ROSSI             ";
  bytes.insert(bytes.find(name), "10\r\n");
  writeWholeFile("V12'06'6.DA2", bytes);
  EXPECT_EQ(fatalTextOf([] { readLogSummaryFile("V12'06'6"); }),
            "File V12'06'6.DA2 danneggiato: righe in piu'");
}

TEST_F(PrintSummarySheet, MissingCompanionFileIsTheFatalStop) {
  console.enter();
  try {
    printSummarySheet(ui, 0);
    // A normal return must count as a failure, since the check of the text sits in the catch and
    // would be skipped.
    FAIL() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "File non trovato");
  }
  // The missing file has to be noticed before the printer file is created.
  EXPECT_FALSE(fileExists("LPT1.PRN"));
}

TEST_F(PrintSummarySheet, MissingLogSummaryFileIsTheFatalStopToo) {
  writeCompanionFiles();
  deleteFileIfPresent("V12'06'6.DA2");
  console.enter();
  EXPECT_THROW(printSummarySheet(ui, 0), FatalStop);
}

TEST_F(PrintSummarySheet, PicturesOfThePrinterPromptAndTheFurtherCopies) {
  writeCompanionFiles();
  ui.drawFrame();
  EXPECT_THROW(printSummarySheet(ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(



















           ACCENDI LA STAMPANTE E PREMI ENTER :

)")));
  console.enter();
  EXPECT_THROW(printSummarySheet(ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(
                  F O G L I O  R I E P I L O G A T I V O






        PREMI  : M=MENU   S = ALTRA COPIA :













)")));
}

// The screen while the sheet goes out. LPT1.PRN taken by a directory stops
// the print at its first line, with the screen as the print drew it.
TEST_F(PrintSummarySheet, PictureWhilePrinting) {
  writeCompanionFiles();
  std::filesystem::create_directory("LPT1.PRN");
  ui.drawFrame();
  console.enter();
  EXPECT_THROW(printSummarySheet(ui, 0), FatalStop);
  EXPECT_TRUE(screenIs(console, framed(R"(
                  F O G L I O  R I E P I L O G A T I V O






        Stampa in corso di esecuzione :













)")));
  // Each w marks a cell that must have the colour pair {15, 0}: the title from column 20 of row 2
  // and the message from column 10 of row 10. The blank lines count as rows, so removing one would
  // move the marks off their text.
  EXPECT_TRUE(coloursAre(console, R"(

                   wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww







         wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww















)",
                         {{'w', {15, 0}}}));
}

}  // namespace
