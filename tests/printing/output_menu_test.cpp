/*
 * Drives the output choice, the question about further copies and the summary file with scripted
 * keys. chooseOutput returns nothing once a print target is set and printing can go on, and a Next
 * when another screen has to follow. The tests therefore check three things together: where
 * printTarget points, which screen comes next, and what was written to the screen or to disk. A
 * key that is refused costs one beep.
 */
#include "printing/output_menu.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/fatal_stop.hpp"
#include "printing/another_copy.hpp"
#include "printing/log_summary_file.hpp"
#include "support/file_bytes.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string fixture(const std::string& name) { return fixtureBytes("printing", name); }

class OutputMenus : public ::testing::Test {
 protected:
  OutputMenus() {
    state.contestBaseName = "V05'11'6";
    state.driveLetter = "C";
    LogPrintSetup& setup = state.printSetup;
    setup.stationKind = "PORTABLE";
    setup.otherOperators = "  ###";
    setup.sheetCall = "IK2ABC    ";
    setup.countries = "   7";
    // As the review leaves them: filled to their widths.
    state.operatorData = {"Mario Rossi             ",
                          "Via Roma 12     ",
                          "20100 Milano        ",
                          "MI",
                          "Monte Penice        ",
                          "PV",
                          "IC-9700    ",
                          "GS-35B    ",
                          "500",
                          "4X17EL  "};
    // The printer is owned by state.printer, while printTarget only points at it. The two have to
    // be set together and compared by address.
    state.printer = openPrinter();
    state.printTarget = state.printer.get();
  }

  // Declared first and so destroyed last: whatever the state still holds open is released while
  // the directory exists.
  TempDir dir;
  ScriptedConsole console;
  FakeClock clock;
  ProgramState state;
  Ui ui{console, clock, state};
};

TEST_F(OutputMenus, PrinterComesBackWithThePrinterAsTarget) {
  // The x and the 9 are refused with a beep each, then 1 is taken, which makes two beeps.
  console.type("x91");
  std::optional<Next> next = chooseOutput(ui);
  EXPECT_FALSE(next.has_value());
  EXPECT_EQ(console.beeps, 2);
  EXPECT_EQ(state.printTarget, state.printer.get());
  // Rows are read from the first to the last column inclusive: columns 10 to 32 are the 23
  // characters of this line.
  EXPECT_EQ(console.row(5, 10, 32), "1 ) STAMPA SU STAMPANTE");
  EXPECT_EQ(console.row(7, 10, 27), "2 ) STAMPA SU FILE");
  EXPECT_EQ(console.row(9, 10, 38), "3 ) MENU SUCCESSIVO DI STAMPA");
  EXPECT_EQ(console.row(11, 10, 30), "0 ) MENU DI STAMPALOG");
  EXPECT_EQ(console.row(15, 10, 26), "SCEGLI L'OPZIONE:");
}

TEST_F(OutputMenus, PrintFileOnTheDataDriveBecomesTheTarget) {
  std::filesystem::create_directory(dir / "floppy");
  setenv("TRAFILOG_DRIVE_A", (dir / "floppy").c_str(), 1);
  state.driveLetter = "A";
  console.type("2");
  std::optional<Next> next = chooseOutput(ui);
  // Unset before the first ASSERT, which could leave the test early and hand the drive to later
  // tests. The print file still ends up in the floppy directory, since its place was settled when
  // it was opened.
  unsetenv("TRAFILOG_DRIVE_A");
  EXPECT_FALSE(next.has_value());
  ASSERT_NE(state.printFile, nullptr);
  EXPECT_EQ(state.printTarget, state.printFile.get());
  EXPECT_EQ(console.row(20, 10, 53), "STAMPA REINDIRIZZATA SU FILE :A:V05'11'6.CPY");
  EXPECT_EQ(console.colourAt(20, 10), std::make_pair(2, 0));
  state.printTarget->writeLine("RIGA");
  // The file has to be closed before it is read back, because it gets its real name only at its
  // end.
  state.printFile->close();
  EXPECT_EQ(fileBytes(dir / "floppy" / "V05'11'6.CPY"), "RIGA\r\n");
}

TEST_F(OutputMenus, OptionThreeGoesToTheFurtherCopiesWithoutWriting) {
  console.type("3");
  std::optional<Next> next = chooseOutput(ui);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->screen, Screen::askAnotherCopy);
  EXPECT_FALSE(std::filesystem::exists(dir / "V05'11'6.DA2"));
}

TEST_F(OutputMenus, OptionZeroSavesTheSummaryFileWithNoSquaresAndClearsTheState) {
  LogPrintSetup& setup = state.printSetup;
  setup.stationKind = "FIXED   ";
  setup.otherOperators = "IK2XYZ IK2QQQ";
  setup.countries = "  12";
  // Values loaded from a file and not filled again still go out in their widths.
  state.operatorData = {"Anna Bianchi", "Corso Como 3", "20154 Milano", "MI",
                        "Milano",       "MI",           "FT-736",       "",
                        "25",           "2X9EL"};
  // No key is refused here; the one beep comes with option 0 itself.
  console.type("0");
  std::optional<Next> next = chooseOutput(ui);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->screen, Screen::mainMenu);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(fileBytes(dir / "V05'11'6.DA2"), fixture("before_any_print_run.DA2"));
  // The state may be cleared only after the summary is written, as the file takes its name from
  // contestBaseName.
  EXPECT_EQ(state.printer, nullptr);
  EXPECT_EQ(state.contestBaseName, "");
}

TEST_F(OutputMenus, LogSummaryFileHoldsTheFourteenLines) {
  // Set by hand, since no print run has counted the squares in this test.
  state.sheetPrint.squareCount = 23;
  writeLogSummaryFile(state);
  EXPECT_EQ(fileBytes(dir / "V05'11'6.DA2"), fixture("V05'11'6.DA2"));
  // Written whole again after a further copy, with the same values.
  writeLogSummaryFile(state);
  EXPECT_EQ(fileBytes(dir / "V05'11'6.DA2"), fixture("V05'11'6.DA2"));
}

TEST_F(OutputMenus, FailingSummaryWriteIsTheFatalStop) {
  // A directory that is not empty stands under the summary's name, so neither a rename nor a plain
  // removal can make room for the file.
  std::filesystem::create_directory(dir / "V05'11'6.DA2");
  std::filesystem::create_directory(dir / "V05'11'6.DA2" / "keep");
  console.type("0");
  try {
    chooseOutput(ui);
    FAIL() << "the write did not fail";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Errore di accesso al percorso di ricerca del file");
  }
}

TEST_F(OutputMenus, AnotherCopyOnThePrinterAfterAPrintFile) {
  state.printFile = createPrintFile("C:V05'11'6.CPY");
  state.printTarget = state.printFile.get();
  // The z is refused with the one beep, and s is taken in lower case.
  console.type("zs");
  Next next = askAnotherCopy(ui, 0);
  EXPECT_EQ(next.screen, Screen::printLogSheets);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(state.printTarget, state.printer.get());
  // The print file object is kept; only the target moves from it to the printer.
  EXPECT_NE(state.printFile, nullptr);
  EXPECT_EQ(console.row(2, 32, 41), "STAMPA LOG");
  // The row of the question is blanked after the answer: columns 3 to 77 are 75 characters.
  EXPECT_EQ(console.row(6, 3, 77), std::string(75, ' '));
  EXPECT_EQ(console.row(12, 5, 37), "S = ALTRA COPIA SOLO SU STAMPANTE");
  EXPECT_EQ(console.colourAt(12, 5), std::make_pair(10, 0));
  EXPECT_EQ(console.row(14, 5, 43), "N = MENU PRINCIPALE (restart programma)");
  EXPECT_EQ(console.row(16, 5, 39), "Q = FINE PROGRAMMA ( torna al DOS )");
}

TEST_F(OutputMenus, AnotherCopyNoRestartsAndQuitEnds) {
  console.type("n");
  EXPECT_EQ(askAnotherCopy(ui, 0).screen, Screen::start);
  EXPECT_EQ(state.printer, nullptr);
  EXPECT_EQ(state.contestBaseName, "");

  // This second question runs on the state that N has just emptied, so quitting needs neither a
  // printer nor a contest name.
  console.type("Q");
  EXPECT_EQ(askAnotherCopy(ui, 0).screen, Screen::exitProgram);
  // Without columns, row gives all 80 characters. Row 12 held the line for S, so the legend has
  // been wiped.
  EXPECT_EQ(console.row(12), std::string(80, ' '));
}

TEST_F(OutputMenus, PicturesOfTheOutputChoiceAndTheFurtherCopies) {
  ui.drawFrame();
  // With no key typed, the script runs out at the first wait for one, and the exception leaves the
  // screen just as the user would see it.
  EXPECT_THROW(chooseOutput(ui), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(


        1 ) STAMPA SU STAMPANTE

        2 ) STAMPA SU FILE

        3 ) MENU SUCCESSIVO DI STAMPA

        0 ) MENU DI STAMPALOG



        SCEGLI L'OPZIONE:








)")));
  // Drawn on the same console straight after the menu, so the picture also proves that the four
  // options were wiped and the frame kept.
  EXPECT_THROW(askAnotherCopy(ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(
                              STAMPA LOG


        Un'altra copia   [ S / N / Q ]  ?





   S = ALTRA COPIA SOLO SU STAMPANTE

   N = MENU PRINCIPALE (restart programma)

   Q = FINE PROGRAMMA ( torna al DOS )







)")));
}

}  // namespace
