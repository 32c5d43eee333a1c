// A contest of 600 contacts typed as fast as tmux sends the keys: every one
// is in the log, in order, and the 601st is refused with the table full.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

// The digit changes fastest, then the two letters: 1 gives "I1AAX", 10 "I0BAX", 260 "I0ABX". The
// calls stay distinct up to 6760 numbers, so none of the 600 raises the duplicate question, which
// would swallow the keys typed after it.
std::string callOf(int number) {
  return std::string("I") + static_cast<char>('0' + number % 10) +
         static_cast<char>('A' + number / 10 % 26) + static_cast<char>('A' + number / 260 % 26) +
         "X";
}

}  // namespace

TEST(LoadDrill, SixHundredContactsAndTheTableFull) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("1");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  1 ")) << session.screen();
  auto started = std::chrono::steady_clock::now();
  std::string expected;
  constexpr int batch = 25;
  // 600 must stay a multiple of `batch`, or the last round would type past the full table.
  for (int first = 1; first <= 600; first += batch) {
    std::string keys;
    for (int n = first; n < first + batch; ++n) {
      keys += callOf(n) + "\r1200\r\r\rJN53GM\rS";
      expected += steps::record(n, callOf(n), "1200");
    }
    session.type(keys);
    // Waiting for the batch's last number bounds the keys in flight to 25 contacts. After the last
    // batch it also lets the log be read at once.
    ASSERT_TRUE(session.waitFor("Qso numero : " + std::to_string(first + batch - 1) + " ",
                                std::chrono::seconds(60)))
        << session.screen();
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(fileBytes(dir / steps::logName), expected);
  // No contact counted as a duplicate: 600 * 161 = 96600.
  EXPECT_TRUE(session.waitFor("Qrb totale : 96600 ")) << session.screen();

  // The call alone brings the refusal, before any time or report is asked.
  session.type("I9ZZZ\r");
  ASSERT_TRUE(session.waitFor("LOG PIENO: 600 QSO memorizzati")) << session.screen();
  EXPECT_TRUE(session.waitFor("QSO  Nr.")) << session.screen();
  session.type("M\r");
  ASSERT_TRUE(session.waitFor("[ ? ] QUALE")) << session.screen();
  EXPECT_TRUE(session.waitFor("Qso numero : 600 ")) << session.screen();
  // Still 22200 bytes: the refused contact added nothing.
  EXPECT_EQ(fileBytes(dir / steps::logName).size(), 600u * 37);
  std::cout << "load drill: 600 contacts in " << seconds << " s, all in the log in order; "
            << "the 601st refused\n";
}
