/*
 * Puts the program state into one fixed contest and opens its log, so that a test starts from a
 * known point. The constructor runs the same setUp that a test can call again later, while putLog
 * swaps the log's bytes and leaves the other contest fields as they are.
 */
#include "stored_contest.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "contest/contest_log.hpp"
#include "locator/locator.hpp"
#include "support/file_bytes.hpp"

StoredContest::StoredContest() { setUp(); }

void StoredContest::setUp() {
  ContestState& contest = state.contest;
  contest.ownCall = "I1AB  ";
  contest.ownLocator = "JN63GM";
  contest.startDay = "05";
  contest.startMonth = "06";
  contest.startYear = "2008";
  contest.bandName = "VHF";
  contest.contestFileName = "C:" + logName;
  Position own = locatorToPosition("JN63GM", degToRadValue());
  contest.ownLongitude = own.longitude;
  contest.ownLatitude = own.latitude;
  contest.nextRstSent = 590001;
  contest.defaultRstReceived = 590000;
  state.driveLetter = "C";
  EXPECT_TRUE(openContestLog(state)) << "another copy holds the log";
}

void StoredContest::putLog(const std::string& bytes) {
  // The log is closed before the file is rewritten, so its stream does not stay open on the old
  // contents. The temporary ofstream is flushed and closed at the end of its own statement, so the
  // new bytes are in the file when the log is opened again.
  state.contestLog.close();
  std::ofstream(dir / logName, std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_TRUE(openContestLog(state)) << "another copy holds the log";
}

std::string StoredContest::fileBytes(const std::string& name) const {
  return ::fileBytes(dir / name);
}

bool StoredContest::fileThere(const std::string& name) const {
  return std::filesystem::exists(dir / name);
}
