/*
 * Drives the summary sheet dialog with scripted answers and checks what it stores in
 * state.summary, how often it beeps and which screen follows. The keys must be typed in the order
 * of the questions: day, month, year, category, band, RX, altitude and the confirmation; band 10
 * then adds a frequency and a range letter. Answers accepted with S lead to the printing of the
 * sheet, while N leads back to the dialog itself.
 */
#include "archive/summary_dialog.hpp"

#include <gtest/gtest.h>

#include "platform/text_file.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

class SummaryDialog : public ::testing::Test {
 protected:
  Next run() { return summaryDialog(ui, 0); }

  TempDir dir;
  ScriptedConsole console;
  // The clock's date has the month first: Enter at the three date questions gives day 05, month 06
  // and year 2026.
  FakeClock clock{"06-05-2026", "10:00:00"};
  ProgramState state;
  Ui ui{console, clock, state};
};

TEST_F(SummaryDialog, TodaysDateAndTheExampleAnswers) {
  // A name from earlier work must not survive the dialog, which is checked below to leave it
  // empty.
  state.contestBaseName = "left over";
  console.enter();
  console.enter();
  console.enter();
  // The letter may be typed small: 1a is stored as the character codes '1' and 'A'.
  console.line("1a");
  console.line("2");
  console.line("FT-290R");
  console.line("850");
  console.type("S");
  EXPECT_EQ(run().screen, Screen::printSummarySheet);
  const SummaryAnswers& answers = state.summary;
  EXPECT_EQ(answers.summaryDay, "05");
  EXPECT_EQ(answers.summaryMonth, "06");
  EXPECT_EQ(answers.summaryYear, "2026");
  EXPECT_EQ(answers.categoryDigit, '1');
  EXPECT_EQ(answers.categoryLetter, 'A');
  EXPECT_EQ(answers.bandNumber, 2);
  EXPECT_EQ(answers.rangeLetter, "V");
  EXPECT_EQ(answers.rxText, "FT-290R");
  EXPECT_EQ(answers.altitudeText, "850 m.");
  EXPECT_EQ(state.contestBaseName, "");
  EXPECT_EQ(state.driveLetter, "C:");
  EXPECT_EQ(console.beeps, 0);
  EXPECT_EQ(console.row(4, 3, 21), "Drive corrente : C:");
  // The month's name is padded to nine columns, so GIUGNO is followed by three blanks.
  EXPECT_EQ(console.row(7, 27, 35), "GIUGNO   ");
  EXPECT_TRUE(fileExists("DIR.DAT"));
  EXPECT_TRUE(fileExists("DIR1.DAT"));
}

// Each refused answer beeps once and the same question comes again, so the list holds the wrong
// answers to a question followed by the one that is taken.
TEST_F(SummaryDialog, WrongAnswersBeepAndAskAgain) {
  console.line("/");    // day: leaves the directory
  console.line("1.");   // day: would start the extension
  console.line("123");  // day: the name would pass eight characters
  console.line("5");
  console.line("130");
  console.line("3");
  console.line("2e3");  // the value 2000, but "2e3 " would end the name in a blank
  console.line("1989");
  console.line("2100");
  console.line("2099");
  console.line("1");
  console.line("123");
  console.line("0A");
  console.line("1J");
  console.line("9i");
  console.line("0");
  console.line("11");
  console.line("banda");
  console.line("9");
  console.enter();  // an empty RX is taken
  console.enter();  // an empty altitude is not
  console.line("1200");
  console.type("XS");
  EXPECT_EQ(run().screen, Screen::printSummarySheet);
  // Three beeps for the day, one for the month, three for the year, four for the category, three
  // for the band, one for the empty altitude and one for the X at the confirmation make 16.
  EXPECT_EQ(console.beeps, 16);
  const SummaryAnswers& answers = state.summary;
  EXPECT_EQ(answers.summaryDay, "05");
  EXPECT_EQ(answers.summaryMonth, "03");
  EXPECT_EQ(answers.summaryYear, "2099");
  EXPECT_EQ(answers.categoryDigit, '9');
  EXPECT_EQ(answers.categoryLetter, 'I');
  // The range letter follows from the band: 9 gives E here, while 2 gives V and 3 gives U in the
  // other tests.
  EXPECT_EQ(answers.rangeLetter, "E");
  EXPECT_EQ(answers.rxText, "");
  EXPECT_EQ(answers.altitudeText, "1200 m.");
}

TEST_F(SummaryDialog, BandTenAsksFrequencyAndRange) {
  for (int i = 0; i < 3; ++i) console.enter();
  console.line("1A");
  console.line("10");
  console.enter();
  console.line("100");
  // The S confirms the answers so far; only then does band 10 ask for its frequency and range.
  console.type("S");
  console.line("134");
  console.type("XV");
  EXPECT_EQ(run().screen, Screen::printSummarySheet);
  // The one beep is for X, which is no range letter.
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(state.summary.bandEntry, "134 MHz");
  EXPECT_EQ(state.summary.rangeLetter, "V");
  // The 40 columns used by the extra questions are blank again at the end.
  EXPECT_EQ(console.row(22, 10, 49), std::string(40, ' '));
}

TEST_F(SummaryDialog, NoAtTheConfirmationStartsOver) {
  console.line("7");
  console.enter();
  console.enter();
  console.line("1A");
  console.line("2");
  console.enter();
  console.line("100");
  console.type("N");
  EXPECT_EQ(run().screen, Screen::summaryDialog);
  for (int i = 0; i < 3; ++i) console.enter();
  console.line("1A");
  console.line("3");
  console.enter();
  console.line("100");
  console.type("S");
  EXPECT_EQ(run().screen, Screen::printSummarySheet);
  // Enter takes the clock's day again, not the 7 typed before the N.
  EXPECT_EQ(state.summary.summaryDay, "05");
  EXPECT_EQ(state.summary.rangeLetter, "U");
}

TEST_F(SummaryDialog, PictureOfTheAnswersAtTheConfirmation) {
  console.enter();
  console.enter();
  console.enter();
  console.line("1a");
  console.line("2");
  console.line("FT-290R");
  console.line("850");
  // With no key left for the confirmation the dialog stops there, its answers still on the screen.
  // The category stands as typed, 1a, though it is stored with a capital.
  EXPECT_THROW(run(), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(

 Drive corrente : C:
 Giorno     ( gg )       05

 Mese       ( mm )       GIUGNO

 Anno       (aaaa)       2026

 CATEGORIA [ 1 ÷ 9   A ÷ I (1A...2B...3E) ] :  ? 1a

 BANDA DI FREQUENZA :
   1=50 MHz        2=144 MHz       3=432 MHz       4=1296 MHz
   5=2304 MHz      6=5,7 GHz       7=10,5 GHz      8=24 GHz
   9=47 GHz        10=........
   ? 2

   RX : ? FT-290R
   Altezza s.l.m. in metri :? 850

          TUTTO OK [ S / N ]  ?

)")));
}

}  // namespace
