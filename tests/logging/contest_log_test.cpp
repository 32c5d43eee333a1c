/*
 * Checks the contest log on a real file, in a temporary directory that stands for drive A. Records
 * are written by number through a ProgramState, and the file's length, the fields read back and
 * the writer's lock are then compared with what is expected. openContestLog has to come first,
 * since the reads, writes and counts go through the log it opens in the state.
 */
#include "contest/contest_log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/fatal_stop.hpp"
#include "records/number_text.hpp"
#include "support/temp_dir.hpp"

namespace {

QsoRecord contact(std::string call, float qrb) {
  return {"0930", std::move(call), "590001", "590000", "JN45KK", numberText(qrb)};
}

class ContestLogFile : public ::testing::Test {
 protected:
  TempDir dir;
  ProgramState state;
  void SetUp() override {
    std::filesystem::create_directory(dir / "data");
    // The variable must be set before openContestLog, which finds drive A through it.
    setenv("TRAFILOG_DRIVE_A", (dir / "data").c_str(), 1);
    state.contest.contestFileName = "A:V05'06'8";
  }
  std::uintmax_t fileSize() { return std::filesystem::file_size(dir / "data" / "V05'06'8"); }
};

TEST_F(ContestLogFile, LengthFollowsTheRecordsWritten) {
  ASSERT_TRUE(openContestLog(state));
  EXPECT_EQ(contestRecordCount(state), 0);
  EXPECT_EQ(fileSize(), 0u);
  writeQsoRecord(state, 1, contact("IK2ABC", 52));
  // A record is 4 + 10 + 6 + 6 + 6 + 5 = 37 characters with no line end, so ten records make 370.
  EXPECT_EQ(fileSize(), 37u);
  for (long n = 2; n <= 10; ++n) writeQsoRecord(state, n, contact("I2X" + std::to_string(n), 7));
  EXPECT_EQ(fileSize(), 370u);
  EXPECT_EQ(contestRecordCount(state), 10);
  EXPECT_EQ(contestLogByteLength(state), 370);
}

TEST_F(ContestLogFile, RecordsReadBackExactlyAndReentryOverwritesFromTheFirst) {
  ASSERT_TRUE(openContestLog(state));
  writeQsoRecord(state, 1, contact("IK2ABC", 52));
  writeQsoRecord(state, 2, contact("I2X", 0));
  writeQsoRecord(state, 3, contact("DL1AAA", 712));
  EXPECT_EQ(formatQsoRecord(readQsoRecord(state, 3)), "0930DL1AAA    590001590000JN45KK  712");

  ProgramState again;
  // Lower case still names the first session's file, so its lock is met here.
  again.contest.contestFileName = "a:v05'06'8";
  EXPECT_FALSE(openContestLog(again)) << "the first session still holds the log";
  // Assigning a fresh state drops the open log and with it the lock.
  state = ProgramState{};
  ASSERT_TRUE(openContestLog(again));
  writeQsoRecord(again, 1, contact("OE3XYZ", 99));
  // Still 3 times 37: writing record 1 again does not shorten the file.
  EXPECT_EQ(fileSize(), 111u);
  EXPECT_EQ(readQsoRecord(again, 1).call, "OE3XYZ    ");
  EXPECT_EQ(readQsoRecord(again, 2).qrb, "    0");
}

TEST_F(ContestLogFile, OpeningTheLogRemovesTheTemporariesAKilledCopyLeft) {
  const auto left = dir / "data" / ".V05'06'8.DA1.Ab3dEf6hIj9L.tmp";
  std::ofstream(left) << "half a totals file";
  ASSERT_TRUE(openContestLog(state));
  EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(ContestLogFile, AMissingDataDriveIsAFatalStop) {
  state.contest.contestFileName = "B:V05'06'8";
  setenv("TRAFILOG_DRIVE_B", (dir / "unplugged").c_str(), 1);
  try {
    static_cast<void>(openContestLog(state));
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Disco non pronto");
  }
}

}  // namespace
