#include "logging/duplicate_check.hpp"

#include <gtest/gtest.h>

#include "logging/logging_session.hpp"

namespace {

const char* const logName = "V05'06'6";

// Set-up, "1", I2XYZ counted (161 km), then the same call typed in lower
// case and kept as a duplicate.
void logCountedAndKept(LoggingSession& session) {
  session.typeSetUp();
  session.console.type("1");
  session.typeContact("I2XYZ", "JN53GM");
  session.console.line("i2xyz");
  session.console.type("S");                            // log it anyway
  for (int i = 0; i < 3; ++i) session.console.enter();  // time and reports
  session.console.line("FN20XR");
  session.console.type("SX");  // confirmed; any key after "Premi ENTER"
}

}  // namespace

TEST(CheckDuplicate, KeptDuplicateIsStoredWithQrbZero) {
  LoggingSession session;
  logCountedAndKept(session);
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 2);  // at the warning and at "Premi ENTER"
  EXPECT_EQ(session.fileBytes(logName), LoggingSession::fixture("kept_duplicate.log"));
  const ScriptedConsole& console = session.console;
  EXPECT_EQ(console.row(17, 4, 22), "   Qrb totale : 161");
  EXPECT_EQ(console.row(18, 4, 22), "   Qrb medio  : 161");
  EXPECT_EQ(console.row(19, 4, 22), "   Qrb max    : 161");
  EXPECT_EQ(console.row(20, 4, 21), "   Qrb ultimo : 0 ");
  EXPECT_EQ(console.row(21, 4, 21), "   Qso numero : 2 ");
  EXPECT_EQ(console.row(22, 4, 21), "   Qso doppi  : 1 ");
  // The panel: the duplicate beside the unchanged best contact.
  EXPECT_EQ(console.row(22, 43, 72), "WW-locator:FN20XR       JN53GM");
  EXPECT_EQ(console.row(20, 43, 72), "Rst send  :590002       590001");
  EXPECT_EQ(session.state.contest.workedCalls[1], "I2XYZ     ");
}

TEST(CheckDuplicate, KeptDuplicateIsOnDiskBeforeItsEnterIsRead) {
  // The script of logCountedAndKept without the key after "Premi ENTER".
  LoggingSession cut;
  cut.typeSetUp();
  cut.console.type("1");
  cut.typeContact("I2XYZ", "JN53GM");
  cut.console.line("i2xyz");
  cut.console.type("S");
  for (int i = 0; i < 3; ++i) cut.console.enter();
  cut.console.line("FN20XR");
  cut.console.type("S");
  cut.run({Screen::setUpContest});
  EXPECT_EQ(cut.console.row(15, 55, 75), "    Premi ENTER :    ");
  EXPECT_EQ(cut.fileBytes(logName), LoggingSession::fixture("kept_duplicate.log"));
}

TEST(CheckDuplicate, WarningShowsTheEarlierContactAndItsQuestion) {
  LoggingSession session;
  session.typeSetUp();
  session.console.type("1");
  session.typeContact("I2XYZ", "JN53GM");
  session.console.line("I2XYZ");
  session.run({Screen::setUpContest});
  const ScriptedConsole& console = session.console;
  EXPECT_EQ(console.row(12, 21, 47), " GIA' COLLEGATO : Qso n. 1 ");
  EXPECT_EQ(console.colourAt(12, 21), std::make_pair(31, 1));
  EXPECT_EQ(console.colourAt(12, 40), std::make_pair(31, 1));
  EXPECT_EQ(console.row(14, 21, 60), "INSERIRE UGUALMENTE NEL LOG ( S / N ) ? ");
  EXPECT_TRUE(session.state.contest.dupeFlag);
}

// A call worked twice before asks twice, with the earlier numbers in order;
// "N" to the second question leaves no trace.
TEST(CheckDuplicate, CallWorkedTwiceIsWarnedTwiceAndNoAbandons) {
  for (int answered : {1, 2}) {
    LoggingSession session;
    logCountedAndKept(session);
    session.console.line("I2XYZ");
    if (answered == 2) session.console.type("S");
    Next next = session.run({Screen::setUpContest});
    EXPECT_EQ(next.screen, Screen::qsoEntry);
    EXPECT_EQ(session.console.row(12, 21, 47),
              answered == 1 ? " GIA' COLLEGATO : Qso n. 1 " : " GIA' COLLEGATO : Qso n. 2 ");
  }

  LoggingSession session;
  logCountedAndKept(session);
  session.console.line("I2XYZ");
  session.console.type("SN");
  session.console.line("I2XYZ/P");  // a suffix is another call: no question
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.fileBytes(logName), LoggingSession::fixture("kept_duplicate.log"));
  EXPECT_EQ(session.console.row(8, 23, 41), "QSO  Nr.      :  3 ");
  EXPECT_EQ(session.console.row(12, 21, 36), std::string(16, ' '));
  EXPECT_FALSE(session.state.contest.dupeFlag);
  EXPECT_EQ(session.state.contest.dupeCount, 1);
  EXPECT_EQ(session.console.row(11, 21, 41), "Ora (xxxx) (C = CALL)");
}

TEST(CheckDuplicate, CorrectionPassesOverItsOwnRecord) {
  LoggingSession session;
  ContestState& contest = session.state.contest;
  contest.workedCalls[0] = "I2XYZ     ";
  contest.workedCalls[1] = "I3ABC     ";
  const std::string call = "I2XYZ     ";
  EXPECT_EQ(checkDuplicate(session.ui, call, 2, 1), DuplicateAnswer::goOn);
  EXPECT_FALSE(contest.dupeFlag);
  session.console.type("N");
  EXPECT_EQ(checkDuplicate(session.ui, call, 2, 2), DuplicateAnswer::abandon);
  EXPECT_FALSE(contest.dupeFlag);
}
