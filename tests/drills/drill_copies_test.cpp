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
