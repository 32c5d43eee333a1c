// Calls that a later file could not carry are refused with a beep wherever
// they are typed: at the set-up, in QSO entry and in a correction. Calls
// already stored with such characters are still taken back by a restore.
#include <gtest/gtest.h>

#include <string>

#include "logging/correct_qso.hpp"
#include "logging/logging_session.hpp"
#include "logging/restore_data.hpp"
#include "stored_contest.hpp"
#include "support/stored_bytes.hpp"

namespace {

// Typed calls, as the keyboard gives them in code page 437.
const char* const refusedCalls[] = {
    "IK2X;5;",    // semicolons
    "I1\"AB\"",   // quotes
    "I1 AB",      // a blank between letters
    "IK\x85X",    // an accented letter (à)
    "I\x8AK2X",   // the è next to P on an Italian keyboard
    "\"I1,AB\"",  // a comma (quoted, or the line reading stops at it)
    "I1-AB",      // a hyphen
};

}  // namespace

TEST(RefusedCalls, AtTheSetUp) {
  for (const char* call : refusedCalls) {
    LoggingSession session;
    session.console.type("S");
    session.console.line(call);
    session.typeSetUp("I1ABC", "JN63GM", false);
    Next next = setUpContest(session.ui, 0);
    EXPECT_EQ(next.screen, Screen::index) << call;
    EXPECT_EQ(session.console.beeps, 1) << call;
    EXPECT_EQ(session.state.contest.ownCall, "I1ABC ") << call;
  }
}

// The refused call beeps and the call is asked again; the next one is
// stored as the only contact.
TEST(RefusedCalls, InQsoEntry) {
  for (const char* call : refusedCalls) {
    LoggingSession session;
    session.typeSetUp();
    session.console.type("1");
    session.console.line(call);
    session.typeContact("i2xyz", "JN53GM");
    session.run({Screen::setUpContest});
    EXPECT_EQ(session.console.beeps, 1) << call;
    EXPECT_EQ(session.fileBytes("V05'06'6"), LoggingSession::fixture("first_contact.log")) << call;
  }
}

// A correction keeps the case typed; Enter alone keeps the stored call.
TEST(RefusedCalls, InACorrection) {
  const std::string first = recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 161});
  for (const char* call : refusedCalls) {
    StoredContest contest;
    contest.putLog(first);
    contest.console.type(" ");
    restoreData(contest.ui, 0);
    contest.console.beeps = 0;
    contest.console.type("1\r\r" + std::string(call) + "\ri1bbb\r\r\r\rS ");
    correctQso(contest.ui, 0);
    EXPECT_EQ(contest.console.beeps, 1) << call;
    EXPECT_EQ(contest.fileBytes(logName),
              recordBytes({"1200", "i1bbb", "590001", "590000", "JN53GM", 161}))
        << call;
  }
}

// A log written before these checks, with odd characters in its calls, is
// restored as it stands.
TEST(RefusedCalls, StoredOddCallsStillRestore) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "IK2X;5;", "590001", "590000", "JN53GM", 161}) +
                 recordBytes({"1201", "IK\x85X", "590002", "590000", "JN53GM", 161}));
  contest.console.type(" ");
  restoreData(contest.ui, 0);
  EXPECT_EQ(contest.console.beeps, 1) << "only the restore's own beep";
  EXPECT_EQ(contest.state.contest.qsoNumber, 2);
  EXPECT_EQ(contest.state.contest.workedCalls[0], "IK2X;5;   ");
  EXPECT_EQ(contest.state.contest.workedCalls[1], "IK\x85X      ");
}
