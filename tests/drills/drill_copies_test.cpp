// Several copies of the program in one directory, as a station runs one per
// band in tmux windows.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

// Two copies set up the same contest: the second is refused with its notice
// and goes back to the main menu after a key; the first logs on, and the log
// holds exactly its contacts.
TEST(DrillCopies, TheSecondCopyOfAContestIsRefused) {
  TempDir dir;
  TmuxSession first(dir.path());
  TmuxSession second(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::startContest(first));
  first.type("1");
  ASSERT_NO_FATAL_FAILURE(steps::logContact(first, 1, "I2AA", "0801"));

  ASSERT_NO_FATAL_FAILURE(steps::passPreface(second));
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(second));
  ASSERT_TRUE(second.waitFor("Log aperto in un'altra copia")) << second.screen();
  second.press("Enter");
  ASSERT_TRUE(second.waitFor("SCEGLI L'OPZIONE")) << second.screen();

  ASSERT_NO_FATAL_FAILURE(steps::logContact(first, 2, "I2BB", "0802"));
  EXPECT_EQ(fileBytes(dir / steps::logName),
            steps::record(1, "I2AA", "0801") + steps::record(2, "I2BB", "0802"));
  std::cout << "two copies: the second refused, the first's log of "
            << fileBytes(dir / steps::logName).size() << " bytes whole\n";
}

namespace {

// From the main menu through the set-ups of the VHF and the UHF contest;
// the time zone answered in both copies at once, so that both look for the
// current drive together.
void setUpTogether(TmuxSession& first, TmuxSession& second) {
  first.type("1");
  second.type("1");
  ASSERT_TRUE(first.waitFor("IMMISSIONE ORA UTC")) << first.screen();
  ASSERT_TRUE(second.waitFor("IMMISSIONE ORA UTC")) << second.screen();
  first.type("N");
  second.type("N");
  for (auto [session, band] : {std::pair{&first, "V"}, std::pair{&second, "U"}}) {
    ASSERT_TRUE(session->waitFor("NOMINATIVO")) << session->screen();
    session->type("I1AB\rJN63GM\r05\r06\r2008\r");
    ASSERT_TRUE(session->waitFor("GAMMA")) << session->screen();
    session->type(std::string(band) + "C");
  }
}

// From the index through "Fine" without contacts back to the main menu.
void endWork(TmuxSession& session) {
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(steps::endOfWork(session));
}

// Both copies list the stored contests together, back to the main menu.
void listTogether(TmuxSession& first, TmuxSession& second) {
  first.type("4");
  second.type("4");
  for (TmuxSession* session : {&first, &second}) {
    ASSERT_TRUE(session->waitFor("Premi un tasto per proseguire")) << session->screen();
    EXPECT_NE(session->screen().find("U05'06'8"), std::string::npos) << session->screen();
    session->press("Enter");
    ASSERT_TRUE(session->waitFor("SCEGLI L'OPZIONE")) << session->screen();
  }
}

}  // namespace

// Two copies, one per band, set up their contests and list the stored ones
// at the same moments, twenty times: neither trips over the other's
// listings, and no listing file is left behind.
TEST(DrillCopies, TwoCopiesAtTheSetUpTogetherNeverStop) {
  TempDir dir;
  TmuxSession first(dir.path());
  TmuxSession second(dir.path());
  steps::passPreface(first);
  steps::passPreface(second);
  constexpr int rounds = 20;
  for (int round = 0; round < rounds; ++round) {
    ASSERT_NO_FATAL_FAILURE(setUpTogether(first, second)) << "round " << round;
    ASSERT_NO_FATAL_FAILURE(endWork(first)) << "round " << round;
    ASSERT_NO_FATAL_FAILURE(endWork(second)) << "round " << round;
    ASSERT_NO_FATAL_FAILURE(listTogether(first, second)) << "round " << round;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "DIR.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "DIR1.DAT"));
  std::cout << "two copies: " << rounds << " set-ups and listings together, no stop\n";
}
