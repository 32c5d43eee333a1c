/*
 * Plays whole typing sessions against the contact entry screen and checks the screen rows, the
 * beeps and the bytes of the log file. Keys are queued on the scripted console first, then run
 * carries the program from screen to screen until the queue is used up or the work ends. A refused
 * answer costs one beep, so the beep count tells how many were turned down. The queue must follow
 * the order of the questions, because one answer too many or too few shifts those after it.
 */
#include "logging/qso_entry.hpp"

#include <gtest/gtest.h>

#include "logging/logging_session.hpp"

namespace {

// Band letter, day, month and last digit of the year: VHF on 5 June 2026 gives V, 05, 06 and 6.
const char* const logName = "V05'06'6";

// Set-up, then "1" at the index; the entry keys follow.
void startLogging(LoggingSession& session) {
  // The set-up answers must be queued before the "1", as the console hands keys out in the order
  // typed.
  session.typeSetUp();
  session.console.type("1");
}

}  // namespace

TEST(EnterQso, FirstContactWithEnterAtTimeAndReports) {
  LoggingSession session;
  startLogging(session);
  session.typeContact("i2xyz", "JN53GM");
  Next last = session.run({Screen::setUpContest});
  // The script ran out at the call of the next contact, reached without a key.
  EXPECT_EQ(last.screen, Screen::qsoEntry);
  EXPECT_EQ(session.console.beeps, 0);
  EXPECT_EQ(session.fileBytes(logName), LoggingSession::fixture("first_contact.log"));

  const ScriptedConsole& console = session.console;
  // With a single contact of 161 km the total, the mean, the maximum and the last distance are all
  // the same number.
  EXPECT_EQ(console.row(17, 4, 22), "   Qrb totale : 161");
  EXPECT_EQ(console.row(18, 4, 22), "   Qrb medio  : 161");
  EXPECT_EQ(console.row(19, 4, 22), "   Qrb max    : 161");
  EXPECT_EQ(console.row(20, 4, 22), "   Qrb ultimo : 161");
  EXPECT_EQ(console.row(21, 4, 20), "   Qso numero : 1");
  EXPECT_EQ(console.row(17, 43, 76), "DATI QSO:  ULTIMO:     MAX: 161 Km");
  EXPECT_EQ(console.row(18, 43, 76), "Call      :I2XYZ        I2XYZ     ");
  EXPECT_EQ(console.row(22, 43, 72), "WW-locator:JN53GM       JN53GM");
  // The next contact: number 2, the cursor at its call.
  EXPECT_EQ(console.row(8, 23, 41), "QSO  Nr.      :  2 ");
  EXPECT_EQ(console.colourAt(8, 23), std::make_pair(0, 7));
  EXPECT_EQ(console.row(6, 35, 48), "INPUT   QSO   ");
  EXPECT_EQ(console.row(4, 30, 48), " C O N T E S T VHF ");
  EXPECT_EQ(console.row(10, 21, 44), "Call  ( M = MENU )    ? ");
  EXPECT_TRUE(session.state.contest.restoreBlocked);
  // The set-up starts the serial at 590001, and one logged contact moves it on by one.
  EXPECT_EQ(session.state.contest.nextRstSent, 590002);
}

TEST(EnterQso, TypedTimeAndRefusedTimesReportsAndLocator) {
  LoggingSession session;
  startLogging(session);
  session.console.line("I2XYZ");
  // 2400 and -1 are refused; 930 is taken although it has three digits.
  for (const char* time : {"2400", "-1", "930"}) session.console.line(time);
  // 599999 is the accepted report; the fraction 590001.5 is refused even though its whole part
  // would do.
  for (const char* sent : {"310000", "600000", "590001.5", "599999"}) session.console.line(sent);
  // After the refused 600000 an empty answer takes the default report.
  for (const char* received : {"600000", ""}) session.console.line(received);
  // Unlike the call, the contact's locator is not raised to capitals: "jn53gm" is refused and
  // "JN53GM" accepted.
  for (const char* locator : {"", "jn53gm", "JN53", "JN53GM"}) session.console.line(locator);
  session.console.type("XS");
  session.run({Screen::setUpContest});
  // 2 times, 3 reports sent, 1 received, 3 locators, 1 confirmation key.
  EXPECT_EQ(session.console.beeps, 10);
  EXPECT_EQ(session.fileBytes(logName), LoggingSession::fixture("typed_time_and_report.log"));
  // A typed report sent leaves the serial numbering alone.
  EXPECT_EQ(session.state.contest.nextRstSent, 590002);
}

TEST(EnterQso, CallAgainNoAtConfirmationAndMenuKeepTheNumber) {
  LoggingSession session;
  startLogging(session);
  session.console.line("I2AAA");
  session.console.line("C");  // a new call
  session.console.line("I3BBB");
  // Three empty answers accept the offered time, report sent and report received.
  for (int i = 0; i < 3; ++i) session.console.enter();
  session.console.line("JN63GN");
  session.console.type("N");  // typed again under the same number
  session.console.line("m");  // back to the index
  session.console.type("1");
  session.typeContact("I3BBB", "JN63GN");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 1);  // the "C"
  EXPECT_EQ(session.fileBytes(logName), LoggingSession::fixture("after_call_and_no.log"));
  // The state already counts the contact being entered, while the panel checked below counts the
  // logged ones, so 2 and 1 agree.
  EXPECT_EQ(session.state.contest.qsoNumber, 2);
  EXPECT_EQ(session.console.row(21, 4, 20), "   Qso numero : 1");
}

TEST(EnterQso, MenuAtTheCallReturnsToTheIndexItems) {
  LoggingSession session;
  startLogging(session);
  session.console.line("M");
  Next next = session.run({Screen::setUpContest});
  EXPECT_EQ(next.screen, Screen::index);
  EXPECT_EQ(session.lastEntered, indexAt(IndexStage::items));
  // Leaving by "M" gives the number back: nothing was logged, so the count is 0 again.
  EXPECT_EQ(session.state.contest.qsoNumber, 0);
}

TEST(EnterQso, CallsWithACommaAndEmptyCallsAreRefused) {
  LoggingSession session;
  startLogging(session);
  session.console.enter();
  session.console.line("\"I2,XYZ\"");
  session.typeContact("i2xyz", "JN53GM");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 2);
  // The same bytes as for a lone good contact show that the two refused calls left nothing in the
  // log.
  EXPECT_EQ(session.fileBytes(logName), LoggingSession::fixture("first_contact.log"));
}

// workedCalls has room for 600 calls: the 601st is refused, "M" still works.
TEST(EnterQso, FullLogRefusesANewCall) {
  for (bool thenMenu : {false, true}) {
    LoggingSession session;
    session.typeSetUp();
    // The set-up is run on its own here so that the full-log state can be put in place before the
    // entry screen opens.
    ASSERT_EQ(setUpContest(session.ui, 0).screen, Screen::index);
    session.state.contest.restoreBlocked = true;
    session.state.contest.qsoNumber = 600;
    // 600 contacts logged from 590001 on make 590601 the next serial.
    session.state.contest.nextRstSent = 590601;
    session.console.type("1");
    session.console.line("I2ZZZ");
    if (thenMenu) {
      session.console.line("M");
      // Back at the index, "4" ends the work, so this variant finishes with a screen of its own
      // and not because the keys ran out.
      session.console.type("4");
    }
    Next next = session.run(indexAt(IndexStage::header));
    EXPECT_EQ(session.console.beeps, 1);
    EXPECT_EQ(session.fileBytes(logName), "");
    if (thenMenu) {
      EXPECT_EQ(next.screen, Screen::endOfWork);
      EXPECT_EQ(session.state.contest.qsoNumber, 600);
    } else {
      EXPECT_EQ(session.console.row(12, 21, 73),
                " LOG PIENO: 600 QSO memorizzati, premi M per il menu ");
      EXPECT_EQ(session.lastEntered.screen, Screen::qsoEntry);
    }
  }
}
