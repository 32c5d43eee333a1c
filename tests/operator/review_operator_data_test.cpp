/*
 * Drives the operator data screen with scripted keys and checks the screen it leads to, the stored
 * state, the files and the text and colours shown. A run goes through ten value rows, the
 * confirmation, the drive question and the output menu, so each test scripts its keys in that
 * order. Where a test wants to look at the screen midway, it lets the script run out: the
 * ScriptExhausted exception ends the call at the next key wanted and leaves the console as drawn.
 */
#include "operator/review_operator_data.hpp"

#include <gtest/gtest.h>

#include "operator/operator_store.hpp"
#include "operator/operator_test_support.hpp"
#include "platform/cp437.hpp"
#include "platform/text_file.hpp"
#include "records/text_items.hpp"
#include "support/screen_picture.hpp"
#include "support/stored_bytes.hpp"

namespace {

class ReviewOperatorData : public ::testing::Test, protected OperatorScreen {
 protected:
  // The base class OperatorScreen is built before this body runs, so the temporary directory
  // already exists when the fixture is copied into it.
  ReviewOperatorData() {
    std::filesystem::copy_file(operatorFixture("ROSSI.PER"), dir / "ROSSI.PER");
    state.operatorFileName = "ROSSI.PER";
    state.operatorData = rossiData();
    state.printSetup.sheetBand = "VHF";
    state.contestBaseName = "V05'11'6";
    state.printer = openPrinter();
    // A plain pointer to the printer that state.printer owns; it is valid only as long as that
    // owner holds it.
    state.printTarget = state.printer.get();
    // Any value but zero will do: a later test checks that going ahead to print sets the count
    // back to 0.
    state.sheetPrint.squareCount = 7;
  }
  void keepEveryValue() {
    // One Enter for each value row, screen rows 5 to 14; the next key scripted answers the
    // confirmation.
    for (int row = 0; row < 10; ++row) console.enter();
  }
};

TEST_F(ReviewOperatorData, EnterEverywhereKeepsTheValuesFilledToTheirWidths) {
  keepEveryValue();
  // The ten Enters are used up, so the call ends while waiting at the confirmation on row 18.
  EXPECT_THROW(reviewOperatorData(ui, 0), ScriptExhausted);
  const OperatorData& data = state.operatorData;
  EXPECT_EQ(data.opName, "Mario Rossi             ");
  EXPECT_EQ(data.opCity, "20100 Milano        ");
  EXPECT_EQ(data.watts, "500");
  EXPECT_EQ(data.aerial, "4X17EL  ");
  // Both column limits are included: 3 to 59 is 57 cells, made of a 25-character prompt, 21
  // underscores and the 11 letters of the name.
  EXPECT_EQ(console.row(5, 3, 59),
            "Nome  e  Cognome       ? " + std::string(21, '_') + "Mario Rossi");
  // The screen holds code page 437, where the accented letter is one byte; the two bytes of UTF-8
  // would never match, and would shift the columns.
  EXPECT_EQ(console.row(7, 3, 59),
            cp437("CAP. e Città           ? ") + std::string(20, '_') + "20100 Milano");
  EXPECT_EQ(console.row(13, 3, 33), "Watt                   ? ___500");
  EXPECT_EQ(console.colourAt(13, 3), std::make_pair(2, 0));
  // The prompt fills columns 3 to 27, so column 28 is the first cell of the answer, which has its
  // own colour.
  EXPECT_EQ(console.colourAt(13, 28), std::make_pair(15, 0));
  EXPECT_EQ(console.row(2, 5, 7), "VHF");
  EXPECT_EQ(console.colourAt(2, 5), std::make_pair(30, 0));
  EXPECT_EQ(console.row(18, 5, 58), "   TUTTO OK  (R=SALVA DATI MODIFICATI)      [S/N]    ?");
  EXPECT_EQ(console.colourAt(18, 5), std::make_pair(15, 12));
}

TEST_F(ReviewOperatorData, TwoCharactersReplaceAValueAndOneKeepsIt) {
  console.line("Giuseppe Verdi Bianchi Rossi X");
  console.line("x");
  // The quotes do not make the comma acceptable: this answer beeps and the city row is asked
  // again, so four lines serve three rows.
  console.line("\"Via Po, 3\"");
  console.line("Via Po 3");
  for (int row = 8; row <= 12; ++row) console.enter();
  console.line("05");
  console.enter();
  console.type("N");
  Next next = reviewOperatorData(ui, 0);
  EXPECT_EQ(next.screen, Screen::enterOperatorData);
  EXPECT_EQ(console.beeps, 1);
  // Cut at 24 characters, which ends just after the R of Rossi.
  EXPECT_EQ(state.operatorData.opName, "Giuseppe Verdi Bianchi R");
  EXPECT_EQ(state.operatorData.opStreet, "Via Roma 12     ");
  EXPECT_EQ(state.operatorData.opCity, "Via Po 3            ");
  // Kept as typed text, leading zero included, and filled to the width of 3.
  EXPECT_EQ(state.operatorData.watts, "05 ");
  // Only "R" writes: the file is as it was.
  EXPECT_EQ(fileBytes(dir / "ROSSI.PER"), fileBytes(operatorFixture("ROSSI.PER")));
}

// A value loaded from a hand-edited file with a comma in it cannot be kept:
// Enter alone (or one character) on its row beeps and asks again, until a
// value without a comma is typed; the rows after it keep their own values.
TEST_F(ReviewOperatorData, ALoadedValueWithACommaMustBeRetyped) {
  // Overwrites the copied fixture, so that the comma comes in through the load and not through the
  // keyboard.
  writeWholeFile("ROSSI.PER",
                 operatorBytes({"Mario Rossi", "Via Roma, 5", "20100 Milano", "MI", "Monte Penice",
                                "PV", "IC-9700", "GS-35B", "500", "4X17EL"}));
  state.operatorData = loadOperatorFile("ROSSI.PER");
  console.enter();
  console.enter();
  console.line("x");
  console.line("Via Roma 5");
  // The street took three answers, two of them refused; these eight Enters serve the city on row 7
  // through the aerial on row 14.
  for (int row = 7; row <= 14; ++row) console.enter();
  console.type("N");
  EXPECT_EQ(reviewOperatorData(ui, 0).screen, Screen::enterOperatorData);
  EXPECT_EQ(console.beeps, 2);
  const OperatorData& data = state.operatorData;
  EXPECT_EQ(data.opStreet, "Via Roma 5      ");
  EXPECT_EQ(data.opCity, "20100 Milano        ");
  EXPECT_EQ(data.opProvince, "MI");
  EXPECT_EQ(data.aerial, "4X17EL  ");
}

TEST_F(ReviewOperatorData, StoringRewritesTheLoadedFileAndGoesOnToTheDrive) {
  // Eight Enters bring the script to the watts on row 13.
  for (int row = 0; row < 8; ++row) console.enter();
  console.line("50");
  console.enter();
  console.type("R");
  // After the store these keys pick drive C, the printer and go ahead. A message waiting for a key
  // would swallow one of them and upset the run.
  console.type("c1P");
  Next next = reviewOperatorData(ui, 0);
  EXPECT_EQ(next.screen, Screen::printLogSheets);
  EXPECT_EQ(console.keysLeft(), 0u) << "no key taken by a stored message";
  OperatorData back = loadOperatorFile("ROSSI.PER");
  // The state holds values filled with blanks, but loading trims them again.
  EXPECT_EQ(back.watts, "50");
  EXPECT_EQ(back.opName, "Mario Rossi");
  EXPECT_EQ(fileBytes(dir / "ROSSI.PER").size(), 136u);
}

TEST_F(ReviewOperatorData, DataDriveThenPrinterThenGoAhead) {
  keepEveryValue();
  console.type("S");
  // The x is no choice of the output menu: it beeps once and the menu waits on until P.
  console.type("c1xP");
  Next next = reviewOperatorData(ui, 0);
  EXPECT_EQ(next.screen, Screen::printLogSheets);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(state.driveLetter, "C");
  EXPECT_EQ(state.sheetPrint.squareCount, 0);
  EXPECT_EQ(state.printTarget, state.printer.get());
  EXPECT_FALSE(std::filesystem::exists(dir / "DIR.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "DIR1.DAT"));
  EXPECT_EQ(console.row(2, 32, 41), "STAMPA LOG");
  EXPECT_EQ(console.row(2, 45, 47), "VHF");
  EXPECT_EQ(console.row(5, 10, 32), "1 ) STAMPA SU STAMPANTE");
  EXPECT_EQ(console.colourAt(5, 10), std::make_pair(15, 0));
  EXPECT_EQ(console.row(18, 25, 42), "Drive corrente : C");
  EXPECT_EQ(console.colourAt(18, 25), std::make_pair(31, 0));
  EXPECT_EQ(console.row(22, 15, 35), " [ P ] Per proseguire");
  EXPECT_EQ(console.colourAt(22, 15), std::make_pair(0, 7));
  EXPECT_EQ(console.row(22, 45, 68), "( ESC = MENU PRINCIPALE)");
}

TEST_F(ReviewOperatorData, TheCurrentDriveIsShownAndAWrongLetterStaysInSight) {
  keepEveryValue();
  console.type("S");
  EXPECT_THROW(reviewOperatorData(ui, 0), ScriptExhausted);
  EXPECT_EQ(console.row(8, 25, 43), "Drive corrente : C:");
  EXPECT_EQ(console.row(10, 25, 56), "Drive   [A-B-C-D-E-F-G-H-I] : ? ");

  // Beeps add up over calls, so the count is cleared before the second run, which starts again
  // from the first value row.
  console.beeps = 0;
  keepEveryValue();
  // J lies just past the last letter offered, I, so it is refused with a beep yet stays displayed.
  console.type("SJ");
  EXPECT_THROW(reviewOperatorData(ui, 0), ScriptExhausted);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(console.row(8, 25, 42), "Drive corrente : J");
}

TEST_F(ReviewOperatorData, AFloppyDriveAsksForTheDiskFirst) {
  keepEveryValue();
  console.type("Sa");
  EXPECT_THROW(reviewOperatorData(ui, 0), ScriptExhausted);
  EXPECT_EQ(console.row(8, 25, 44), "Drive corrente : A: ");
  // The trailing blanks matter: the message must cover the whole drive question that stood on this
  // row.
  EXPECT_EQ(console.row(10, 25, 63), "Inserisci il disco con i QSO           ");
  EXPECT_EQ(console.row(12, 25, 58), "nel drive  <<  A  >> e premi ENTER");

  keepEveryValue();
  console.type("Sa");
  // Drive A needs this extra Enter, to confirm the disk, before the output menu takes its keys.
  console.enter();
  console.type("1P");
  EXPECT_EQ(reviewOperatorData(ui, 0).screen, Screen::printLogSheets);
  EXPECT_EQ(state.driveLetter, "A");
  // The 34 cells of the disk request are blanked once it has been answered.
  EXPECT_EQ(console.row(12, 25, 58), std::string(34, ' '));
  EXPECT_EQ(console.colourAt(5, 10), std::make_pair(4, 0));
}

TEST_F(ReviewOperatorData, EscapeLeavesWithoutPrintingOrWriting) {
  keepEveryValue();
  // Escape comes after the printer has been chosen, so the printer already opened must be given up
  // too.
  console.type("Sc1");
  console.press(keys::escape);
  Next next = reviewOperatorData(ui, 0);
  EXPECT_EQ(next.screen, Screen::start);
  EXPECT_EQ(state.printer, nullptr);
  EXPECT_EQ(state.operatorFileName, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "V05'11'6.DA2"));
}

TEST_F(ReviewOperatorData, TheOutputMenuMayLeaveForTheFurtherCopies) {
  keepEveryValue();
  // Choice 3 leaves the menu at once, with no P to go ahead.
  console.type("Sc3");
  EXPECT_EQ(reviewOperatorData(ui, 0).screen, Screen::askAnotherCopy);
}

TEST_F(ReviewOperatorData, PictureOfTheKeptValuesAtTheConfirmation) {
  // The expected picture includes the frame, which this test draws itself before the call.
  ui.drawFrame();
  keepEveryValue();
  EXPECT_THROW(reviewOperatorData(ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(
   VHF

 Nome  e  Cognome       ? _____________________Mario Rossi
 Via E Nr.              ? ________________Via Roma 12
 CAP. e Città           ? ____________________20100 Milano
 Prov.                  ? __MI
 Location of station    ? ____________________Monte Penice
 Prov.                  ? __PV
 Equipment              ? ___________IC-9700
 Final tx               ? __________GS-35B
 Watt                   ? ___500
 Aerial                 ? ________4X17EL



      TUTTO OK  (R=SALVA DATI MODIFICATI)      [S/N]    ?





)")));
}

}  // namespace
