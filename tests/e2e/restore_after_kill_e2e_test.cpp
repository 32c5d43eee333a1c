/*
 * Checks that confirmed contacts survive a SIGKILL and that a restored contest can be continued
 * and closed. Two sessions run one after the other in the same directory, and the files left there
 * by the first are what the second restores from. The contents are compared after the program has
 * exited, when it can no longer write to them.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "e2e/contest_steps.hpp"
#include "e2e/tmux_session.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

using steps::logName;

// One contact at JN53GM (161 km from JN63GM), time and reports as proposed.
void logContact(TmuxSession& session, int number, const std::string& call) {
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  " + std::to_string(number) + " "))
      << session.screen();
  session.type(call);
  // The first Enter ends the call, the second accepts the proposed time and the last two the
  // proposed reports.
  for (int i = 0; i < 4; ++i) session.press("Enter");
  session.type("JN53GM");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  // This shows that the contact was taken before the caller goes on, which matters for the third
  // one: SIGKILL follows it directly.
  ASSERT_TRUE(session.waitFor("Qso numero : " + std::to_string(number) + " ")) << session.screen();
}

// Cuts the log into 37-byte records and drops the first 4 bytes of each, the time, which was
// accepted as proposed and so differs from run to run. The 33 bytes left hold call, both reports,
// locator and QRB, and "|" closes each record. A tail shorter than 37 bytes is left out.
std::string callsAndReports(const std::string& log) {
  std::string fields;
  for (std::size_t at = 0; at + 37 <= log.size(); at += 37) fields += log.substr(at + 4, 33) + "|";
  return fields;
}

}  // namespace

// Logged, killed, started again, restored, one more contact, "Fine": the log,
// its backup and the totals agree with every confirmed contact.
TEST(RestoreEndToEnd, KilledContestRestoredAndEnded) {
  TempDir dir;
  {
    TmuxSession session(dir.path());
    ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
    session.type("1");
    ASSERT_NO_FATAL_FAILURE(logContact(session, 1, "I2AAA"));
    ASSERT_NO_FATAL_FAILURE(logContact(session, 2, "I3BBB"));
    ASSERT_NO_FATAL_FAILURE(logContact(session, 3, "I4CCC"));
    // programPid gives 0 when no process id is known, and kill with 0 would signal the test's own
    // process group.
    ASSERT_GT(session.programPid(), 0);
    ASSERT_EQ(kill(session.programPid(), SIGKILL), 0);
    EXPECT_NE(session.waitForExit(), 0);
  }
  // Three records of 37 bytes make 111. The totals file must not exist yet, since "Fine" was not
  // reached.
  ASSERT_EQ(fileBytes(dir / logName).size(), 3u * 37);
  EXPECT_FALSE(std::filesystem::exists(dir / (logName + ".DA1")));

  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("3");
  ASSERT_TRUE(session.waitFor("3   Nominativi in memoria")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Qso numero : 3 ")) << session.screen();
  session.type("1");
  // Numbering goes on from the restored contacts, so the first new one is number 4.
  ASSERT_NO_FATAL_FAILURE(logContact(session, 4, "I5DDD"));
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  5 ")) << session.screen();
  session.type("M");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("[ ? ] QUALE")) << session.screen();
  session.type("4");
  ASSERT_TRUE(session.waitFor("CONFERMI FINE LAVORO")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("registrati Nr. : 4 Qso")) << session.screen();
  ASSERT_TRUE(session.waitFor("PREMI UN TASTO:")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
  session.type("0");
  EXPECT_EQ(session.waitForExit(), 0) << session.screen();

  std::string log = fileBytes(dir / logName);
  EXPECT_EQ(callsAndReports(log),
            "I2AAA     590001590000JN53GM  161|I3BBB     590002590000JN53GM  161|"
            "I4CCC     590003590000JN53GM  161|I5DDD     590004590000JN53GM  161|");
  EXPECT_EQ(fileBytes(dir / (logName + ".BAK")), log);
  // The totals cover contacts from both sessions: 4 x 161 = 644 km. All four distances are equal,
  // and the first contact, I2AAA, is the one kept as the longest.
  EXPECT_EQ(fileBytes(dir / (logName + ".DA1")),
            "2008\r\n06\r\n05\r\nI1AB  \r\nJN63GM\r\n 644\r\n 4\r\nI2AAA     \r\n 161\r\n");
}
