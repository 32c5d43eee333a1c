/*
 * Drives the operator data screen with scripted keys and lines, then checks the file it writes,
 * the state it leaves and the text on the console. One branch takes ten answers and a name to save
 * them under; the other lists the stored files and loads one by name. Keys must be queued before
 * the screen runs, because a console with an empty script throws, and several tests use that to
 * stop at a screen that is waiting. Refused input is counted through the beeps.
 */
#include "operator/enter_operator_data.hpp"

#include <gtest/gtest.h>

#include <set>

#include "operator/operator_test_support.hpp"
#include "platform/fatal_stop.hpp"
#include "support/screen_picture.hpp"

namespace {

// In the order in which the screen asks; the two short province answers belong to the home address
// and to the station.
const char* const rossiAnswers[] = {"Mario Rossi",  "Via Roma 12", "20100 Milano", "MI",
                                    "Monte Penice", "PV",          "IC-9700",      "GS-35B",
                                    "500",          "4X17EL"};

class EnterOperatorData : public ::testing::Test, protected OperatorScreen {
 protected:
  void typeRossi() {
    for (const char* answer : rossiAnswers) console.line(answer);
  }
  // Copies one known file under the name wanted, so several stored files can exist without several
  // fixtures.
  void storeFixtureAs(const std::string& name) {
    std::filesystem::copy_file(operatorFixture("ROSSI.PER"), dir / name);
  }
  // Runs the screen until the script runs out, for a look at a screen that
  // waits.
  void runUntilTheScriptEnds() { EXPECT_THROW(enterOperatorData(ui, 0), ScriptExhausted); }
};

TEST_F(EnterOperatorData, NewDataAreStoredFilledToTheirWidths) {
  // The x is no valid choice and causes the single beep expected below; the 2 then opens the
  // questions for new data.
  console.type("x2");
  typeRossi();
  console.line("rossi");
  console.type("S");
  console.enter();
  Next next = enterOperatorData(ui, 0);
  EXPECT_EQ(next.screen, Screen::reviewOperatorData);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(state.operatorFileName, "ROSSI.PER");
  // Compares whole files, so the padding and line ends must match the fixture too.
  EXPECT_EQ(fileBytes(dir / "ROSSI.PER"), fileBytes(operatorFixture("ROSSI.PER")));
  // The name is filled with blanks to 24 characters, and the state holds it in that form.
  EXPECT_EQ(state.operatorData.opName, "Mario Rossi             ");
  EXPECT_EQ(state.operatorData.watts, "500");

  EXPECT_EQ(console.row(2, 27, 51), "IMMISSIONE DATI PERSONALI");
  EXPECT_EQ(console.row(6, 5, 38), "Nome  e  Cognome    :? Mario Rossi");
  EXPECT_EQ(console.row(11, 5, 29), "Provincia           :? PV");
  EXPECT_EQ(console.row(14, 5, 27), "---------------------- ");
  EXPECT_EQ(console.row(19, 5, 33), "Aerial              :? 4X17EL");
  // Once the data are stored, the question for the file name is wiped and the message takes over
  // the row below it.
  EXPECT_EQ(console.row(21, 5, 74), std::string(70, ' '));
  EXPECT_EQ(console.row(22, 5, 9), "     ");
  EXPECT_EQ(console.row(22, 10, 39), "DATI MEMORIZZATI : PREMI ENTER");
}

TEST_F(EnterOperatorData, LongAnswersAreCutAndTheNameToEightCharacters) {
  console.type("2");
  console.line("Mario Rossi");
  console.line("Via Roma 12 interno 4");
  // Leaves the remaining eight of the ten fields empty.
  for (int field = 2; field < 10; ++field) console.line("");
  console.line("verylongname");
  console.type("S");
  console.enter();
  enterOperatorData(ui, 0);
  EXPECT_EQ(state.operatorFileName, "VERYLONG.PER");
  std::string bytes = fileBytes(dir / "VERYLONG.PER");
  EXPECT_EQ(bytes.size(), 136u);
  // The name takes 24 characters and CR LF, so the street begins at byte 26. Its 16 characters
  // with their line end bring the next field to byte 44.
  EXPECT_EQ(bytes.substr(26, 18), "Via Roma 12 inte\r\n");
  // An empty answer is stored as blanks of the field's full width, 20 here, which keeps the later
  // fields in their places.
  EXPECT_EQ(bytes.substr(44, 22), std::string(20, ' ') + "\r\n");
}

TEST_F(EnterOperatorData, NoAtTheConfirmationAsksEverythingAgainAndWritesNothing) {
  console.type("2");
  for (int field = 0; field < 10; ++field) console.line("Bianchi");
  console.line("bianchi");
  // The N comes after the save name has been given, so this checks that the name alone does not
  // create a file.
  console.type("N");
  typeRossi();
  console.line("rossi");
  console.type("S");
  console.enter();
  enterOperatorData(ui, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "BIANCHI.PER"));
  EXPECT_EQ(fileBytes(dir / "ROSSI.PER"), fileBytes(operatorFixture("ROSSI.PER")));
}

TEST_F(EnterOperatorData, UnusableSaveNamesAndCommasAreRefused) {
  console.type("2");
  // The comma is refused even inside quotes. The same question is asked again, so the ten answers
  // that follow start with the name.
  console.line("\"Rossi, Mario\"");
  typeRossi();
  // An empty name, a dot inside the name, a path and a colon are each refused with a beep. With
  // the comma above that makes five.
  for (const char* name : {"", "ro.ssi", "../x", "a:b"}) console.line(name);
  console.line("rossi");
  console.type("S");
  console.enter();
  enterOperatorData(ui, 0);
  EXPECT_EQ(console.beeps, 5);
  EXPECT_EQ(fileBytes(dir / "ROSSI.PER"), fileBytes(operatorFixture("ROSSI.PER")));
}

TEST_F(EnterOperatorData, StoredFileIsListedAndLoadedByItsNameInAnyCase) {
  storeFixtureAs("ROSSI.PER");
  storeFixtureAs("BIANCHI.PER");
  std::ofstream(dir / "NOTES.TXT") << "x\r\n";
  console.type("1");
  // The prompt wants the name without its extension, so this one is refused; neri is refused
  // because no such file exists. That accounts for the two beeps.
  console.line("ROSSI.PER");
  console.line("neri");
  console.line("rossi");
  Next next = enterOperatorData(ui, 0);
  EXPECT_EQ(next.screen, Screen::reviewOperatorData);
  EXPECT_EQ(console.beeps, 2);
  EXPECT_EQ(state.operatorFileName, "ROSSI.PER");
  OperatorData expected = rossiData();
  EXPECT_EQ(state.operatorData.opName, expected.opName);
  EXPECT_EQ(state.operatorData.opCity, expected.opCity);
  EXPECT_EQ(state.operatorData.aerial, expected.aerial);
  // No listing file may be left behind in the data directory.
  EXPECT_FALSE(std::filesystem::exists(dir / "DIR.DAT"));
  EXPECT_EQ(console.row(2, 30, 55), " IMMISSIONE DATI PERSONALI");
}

TEST_F(EnterOperatorData, AMissingNameAsksAgainWithTheListStillShown) {
  storeFixtureAs("ROSSI.PER");
  storeFixtureAs("BIANCHI.PER");
  console.type("1");
  console.line("neri");
  runUntilTheScriptEnds();
  EXPECT_EQ(console.beeps, 1);
  // A set is compared because the order of the two names in the list is not fixed.
  std::set<std::string> listed = {console.row(4, 3, 14), console.row(5, 3, 14)};
  EXPECT_EQ(listed, (std::set<std::string>{"BIANCHI  PER", "ROSSI    PER"}));
  EXPECT_EQ(console.row(6, 3, 14), std::string(12, ' '));
  EXPECT_EQ(console.row(23, 3, 62), "INSERIRE NOME DEL FILE SENZA ESTENSIONE (ENTER = MENU):?    ");
  EXPECT_EQ(console.colourAt(23, 3), std::make_pair(15, 4));
}

TEST_F(EnterOperatorData, EnterAloneGoesBackToTheChoice) {
  console.type("1");
  console.enter();
  runUntilTheScriptEnds();
  EXPECT_EQ(console.beeps, 1);
  // The list and the prompt have to be wiped before the choice is drawn again.
  EXPECT_EQ(console.row(4, 3, 30), std::string(28, ' '));
  EXPECT_EQ(console.row(7, 10, 27), "1) DATI REGISTRATI");
  EXPECT_EQ(console.row(9, 10, 22), "2) DATI NUOVI");
  EXPECT_EQ(console.row(23, 3, 20), std::string(18, ' '));
}

TEST_F(EnterOperatorData, AFullListPausesAndGoesOn) {
  // Adding 100 gives names of equal length, OP101 to OP120. The list has 19 rows, from 4 to 22, so
  // the twentieth file forces the pause.
  for (int n = 1; n <= 20; ++n) {
    std::ofstream(dir / ("OP" + std::to_string(100 + n) + ".PER")) << "x\r\n";
  }
  console.type("1");
  runUntilTheScriptEnds();
  EXPECT_EQ(console.row(23, 50, 71), " << Premi un tasto >> ");
  EXPECT_EQ(console.colourAt(23, 50), std::make_pair(31, 1));
  // Looks at the extension alone, since which file lands on the last row depends on the order of
  // the directory.
  EXPECT_EQ(console.row(22, 11, 14), " PER");

  // The first run was broken off during the pause, so the second begins with a fresh state.
  state = ProgramState{};
  // The 1 chooses the stored data and the blank is the key that ends the pause.
  console.type("1 ");
  runUntilTheScriptEnds();
  // The twentieth file stands alone at the top of the cleared list, with an empty row beneath it.
  EXPECT_EQ(console.row(4, 11, 14), " PER");
  EXPECT_EQ(console.row(5, 3, 14), std::string(12, ' '));
  EXPECT_EQ(console.row(23, 60, 71), std::string(12, ' '));
}

TEST_F(EnterOperatorData, NineteenFilesFitWithoutAPause) {
  // One file fewer than in the test above fills the list to its last row, and the prompt must
  // follow without a pause.
  for (int n = 1; n <= 19; ++n) {
    std::ofstream(dir / ("OP" + std::to_string(100 + n) + ".PER")) << "x\r\n";
  }
  console.type("1");
  runUntilTheScriptEnds();
  EXPECT_EQ(console.row(22, 11, 14), " PER");
  EXPECT_EQ(console.row(23, 3, 10), "INSERIRE");
  EXPECT_EQ(console.row(23, 60, 71), std::string(12, ' '));
}

TEST_F(EnterOperatorData, ADamagedStoredFileIsTheFatalStop) {
  // Holds two of the ten lines, so the reading meets the end of the file while it still wants
  // fields.
  std::ofstream(dir / "SHORT.PER", std::ios::binary) << "Mario Rossi\r\nVia Roma\r\n";
  console.type("1");
  console.line("short");
  try {
    enterOperatorData(ui, 0);
    // Reached just when nothing was thrown; the test must not pass in silence if the short file is
    // accepted.
    FAIL() << "a short file was loaded";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Input oltre la fine del file");
  }
}

TEST_F(EnterOperatorData, PicturesOfTheChoiceAndOfTheAnswersAtTheConfirmation) {
  // With no key queued, the screen stops at its first question, which is the picture compared
  // next.
  runUntilTheScriptEnds();
  EXPECT_TRUE(screenIs(console, framed(R"(
                         IMMISSIONE DATI PERSONALI

        DATI PERSONALI :

        1) DATI REGISTRATI

        2) DATI NUOVI


                 INSERIRE L'OPZIONE DESIDERATA :











)")));
  // This run starts the screen anew. No key follows the save name, so it stops at the confirmation
  // with the answers still shown.
  console.type("2");
  typeRossi();
  console.line("rossi");
  runUntilTheScriptEnds();
  EXPECT_TRUE(screenIs(console, framed(R"(
                         IMMISSIONE DATI PERSONALI


   Nome  e  Cognome    :? Mario Rossi
   Via e Numero        :? Via Roma 12
   Cap e Citta'        :? 20100 Milano
   Provincia           :? MI
   Location of Station :? Monte Penice
   Provincia           :? PV


   ----------------------

   Equipment           :? IC-9700
   Final TX            :? GS-35B
   Watts               :? 500
   Aerial              :? 4X17EL

    NOME DEL FILE PER SALVARE I DATI (8 LETTERE):? rossi
    TUTTO OK (S/N) ?

)")));
}

}  // namespace
