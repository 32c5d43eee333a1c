/*
 * Runs the contest set-up on typed answers and checks the file name, the identity and the screen
 * it leaves behind. The questions come in a fixed order: time zone, own call, locator, day, month,
 * year, band and drive, then a last key to confirm. The chosen band and date make the name of the
 * log, which is created in the session's directory. One test holds that log open and locked
 * beforehand, to show that the set-up then goes back to the main menu.
 */
#include "logging/set_up_contest.hpp"

#include <gtest/gtest.h>

#include "logging/logging_session.hpp"
#include "platform/record_file.hpp"

namespace {

// One run of the set-up, with the answers in the order of the questions. A refused answer is
// followed by the ones typed in its place, so the list is longer than the number of questions.
struct SetUpCase {
  const char* what;
  std::vector<std::string> lines;  // call, locator, then the date answers
  std::string bandAndDrive;
  int beeps;
  const char* fileName;
  const char* ownCall;
};

// The answers after the time-zone key, each line ended by Enter.
Next runSetUp(LoggingSession& session, const SetUpCase& c) {
  // The time zone, the band and the drive are single keys; the lines in between end with Enter.
  session.console.type("S");
  for (const std::string& line : c.lines) session.console.line(line);
  session.console.type(c.bandAndDrive);
  return setUpContest(session.ui, 0);
}

}  // namespace

TEST(SetUpContest, RefusedAnswersBeepAndAskAgain) {
  // The date is judged after the year has been typed, and asked again from the refused part on.
  // Day 0 is followed by 6 and 2026, one beep, and three new answers; month 13 needs a new month
  // and year; year 1989 just a new year. Empty answers take the offered date, 5 June 2026. The
  // accepted years run from 1990 to 2099, and their last digit ends the file name: 1990 gives 0.
  const SetUpCase cases[] = {
      {"four-character locator",
       {"I1ABC", "JN63", "JN63GM", "", "", ""},
       "VC",
       1,
       "C:V05'06'6",
       "I1ABC "},
      {"day 0", {"I1ABC", "JN63GM", "0", "6", "2026", "", "", ""}, "VC", 1, "C:V05'06'6", "I1ABC "},
      {"month 13",
       {"I1ABC", "JN63GM", "5", "13", "2026", "7", "2026"},
       "VC",
       1,
       "C:V05'07'6",
       "I1ABC "},
      {"year 1989", {"I1ABC", "JN63GM", "5", "6", "1989", "1990"}, "VC", 1, "C:V05'06'0", "I1ABC "},
      {"year 2100", {"I1ABC", "JN63GM", "5", "6", "2100", "2099"}, "VC", 1, "C:V05'06'9", "I1ABC "},
      {"day typed as 1/2",
       {"I1ABC", "JN63GM", "1/2", "6", "2026", "1", "6", "2026"},
       "VC",
       1,
       "C:V01'06'6",
       "I1ABC "},
      {"day 1/../x",
       {"I1ABC", "JN63GM", "1/../x", "", "", "", "", ""},
       "VC",
       1,
       "C:V05'06'6",
       "I1ABC "},
      {"year of three digits",
       {"I1ABC", "JN63GM", "", "", "999", "2008"},
       "UC",
       1,
       "C:U05'06'8",
       "I1ABC "},
      {"band X", {"I1ABC", "JN63GM", "", "", ""}, "XVC", 1, "C:V05'06'6", "I1ABC "},
      {"drive J", {"I1ABC", "JN63GM", "", "", ""}, "VJC", 1, "C:V05'06'6", "I1ABC "},
      {"call with a comma",
       {"\"I1,AB\"", "I1ABC", "JN63GM", "", "", ""},
       "VC",
       1,
       "C:V05'06'6",
       "I1ABC "},
      {"locator past six characters",
       {"I1ABC", "JN63GMXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "JN63GM", "", "", ""},
       "VC",
       1,
       "C:V05'06'6",
       "I1ABC "},
      {"locator with a comma",
       {"I1ABC", "\"JN63GM,X\"", "JN63GM", "", "", ""},
       "VC",
       1,
       "C:V05'06'6",
       "I1ABC "},
      {"lower case, seven letters",
       {"i1abcde", "jn63gm", "31", "2", "2008"},
       "uc",
       0,
       "C:U31'02'8",
       "I1ABCD"},
      {"one letter gives blanks",
       {"i", "JN63GM", "5", "6", "2008"},
       "SA",
       0,
       "A:S05'06'8",
       "      "},
  };
  for (const SetUpCase& c : cases) {
    LoggingSession session;
    Next next = runSetUp(session, c);
    EXPECT_EQ(session.console.beeps, c.beeps) << c.what;
    EXPECT_EQ(next, indexAt(IndexStage::header)) << c.what;
    EXPECT_EQ(session.state.contest.contestFileName, c.fileName) << c.what;
    // The own call has six places: "I1ABC" gets one blank and "i1abcde" loses its last letter.
    EXPECT_EQ(session.state.contest.ownCall, c.ownCall) << c.what;
    // An empty queue shows that the questions were repeated as often as the case expects.
    EXPECT_EQ(session.console.keysLeft(), 0U) << c.what;
    // The first two characters, drive letter and colon, belong to the stored name but not to the
    // file on disk.
    EXPECT_TRUE(std::filesystem::exists(session.dir / std::string(c.fileName).substr(2))) << c.what;
  }
}

TEST(SetUpContest, ScreenAndContestStateAfterTheAnswers) {
  LoggingSession session;
  session.console.type("S");
  for (const char* line : {"I1ABC", "jn63gm", "5", "6", "2008"}) session.console.line(line);
  session.console.type("VA");
  setUpContest(session.ui, 0);
  const ScriptedConsole& console = session.console;
  EXPECT_EQ(console.row(5, 4, 22), "IMMETTI I TUOI DATI");
  EXPECT_EQ(console.colourAt(5, 4), std::make_pair(0, 2));
  EXPECT_EQ(console.row(7, 3, 27), "NOMINATIVO      : ? I1ABC");
  // The screen keeps the locator as typed, while the state checked below has it in capitals.
  EXPECT_EQ(console.row(9, 3, 28), "WW-LOC.         : ? jn63gm");
  EXPECT_EQ(console.row(11, 10, 40), "     DATA INIZIO CONTEST :     ");
  EXPECT_EQ(console.colourAt(11, 10), std::make_pair(31, 9));
  EXPECT_EQ(console.row(11, 40, 66), "     5 - GIUGNO - 2008     ");
  EXPECT_EQ(console.colourAt(11, 40), std::make_pair(15, 4));
  EXPECT_EQ(console.row(13, 3, 20), "GIORNO  (gg)  :? 5");
  EXPECT_EQ(console.colourAt(13, 20), std::make_pair(12, 0));
  EXPECT_EQ(console.row(15, 3, 23), "ANNO   (aaaa) :? 2008");
  EXPECT_EQ(console.row(17, 3, 28), "GAMMA [Vhf-Uhf-Shf]  VHF  ");
  EXPECT_EQ(console.colourAt(17, 22), std::make_pair(15, 1));
  // The current drive is still C here; the "A" typed afterwards appears in the contest file name.
  EXPECT_EQ(console.row(19, 3, 21), "Drive corrente : C:");
  EXPECT_EQ(console.row(21, 3, 34), "Drive   [A-B-C-D-E-F-G-H-I] : ? ");

  const ContestState& contest = session.state.contest;
  EXPECT_EQ(contest.contestFileName, "A:V05'06'8");
  EXPECT_EQ(contest.ownLocator, "JN63GM");
  // Day and month are stored with two digits, though "5" and "6" were typed.
  EXPECT_EQ(contest.startDay, "05");
  EXPECT_EQ(contest.startMonth, "06");
  EXPECT_EQ(contest.startYear, "2008");
  EXPECT_EQ(contest.nextRstSent, 590001);
  EXPECT_EQ(contest.defaultRstReceived, 590000);
  EXPECT_EQ(session.state.utcOffsetHours, 1);
  // JN63GM lies about 12.5 degrees east, so a zero would mean that the locator had not been
  // converted.
  EXPECT_NE(contest.ownLongitude, 0);
  EXPECT_EQ(session.fileBytes("V05'06'8"), "");
  EXPECT_FALSE(std::filesystem::exists(session.dir / "DIR.DAT"));
}

// Another copy of the program logs into the same file: a one-row notice, a
// beep, and after a key the main menu; the other copy's records stay whole.
TEST(SetUpContest, ALogHeldByAnotherCopyIsRefused) {
  LoggingSession session;
  // Two records' worth of bytes, enough to notice if the refused set-up emptied or cut the file.
  const std::string records(2 * 37, 'x');
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the other copy opens it.
  std::ofstream(session.dir / "V05'06'6", std::ios::binary) << records;
  RecordFile otherCopy(37);
  otherCopy.open("V05'06'6");
  // The lock has to be held before the set-up runs, and stays with otherCopy to the end of the
  // test.
  ASSERT_TRUE(otherCopy.takeWriterLock());
  session.typeSetUp();
  // The key that dismisses the notice.
  session.console.type(" ");
  Next next = setUpContest(session.ui, 0);
  EXPECT_EQ(next.screen, Screen::mainMenu);
  EXPECT_EQ(session.console.beeps, 1);
  EXPECT_EQ(session.console.keysLeft(), 0U);
  EXPECT_EQ(session.console.row(23, 3, 75),
            "Log aperto in un'altra copia; una seconda banda SHF va in altra directory");
  // The refused log must not stay open in the state, or a later screen could write to it.
  EXPECT_FALSE(session.state.contestLog.isOpen());
  EXPECT_EQ(session.fileBytes("V05'06'6"), records);
}
