/*
 * Starts a build of the station memory in the background, polls until it is ready and then looks
 * at the memory and at the notice about the call history file. The notice is handed out once per
 * build, and not at all when the request does not want it.
 */
#include "memory/memory_build.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "records/qso_record.hpp"
#include "support/temp_dir.hpp"

namespace {

// Waits, with a limit, for the build to be ready.
const StationMemory* readyWithin(const MemoryBuild& build) {
  // The steady clock is immune to changes of the system time. If the limit passes, the result is
  // null and the test fails instead of hanging.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (build.ready() == nullptr && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return build.ready();
}

MemoryRequest requestIn(const TempDir& dir, std::optional<std::filesystem::path> history) {
  return {thisContest({"V", "05", "06", "2028"}, std::nullopt),
          {{dir.path(), 0, 0}},
          std::move(history)};
}

TEST(MemoryBuild, ReadyOnItsThreadWithTheNoticeGivenOnce) {
  TempDir dir;
  std::ofstream(dir / "V12'06'8", std::ios::binary)
      << formatQsoRecord({"1200", "IK2XYZ", "590001", "590001", "JN45OT", " 100"});
  MemoryBuild build;
  build.start(requestIn(dir, dir / "missing.csv"));
  const StationMemory* memory = readyWithin(build);
  // An assertion that stops the test, since the pointer is used on the next line.
  ASSERT_NE(memory, nullptr);
  EXPECT_TRUE(memory->find("IK2XYZ"));
  EXPECT_EQ(build.takeNotice(), CallHistoryNotice::missing);
  // Taking the notice also clears it, so a second call has nothing to give.
  EXPECT_EQ(build.takeNotice(), std::nullopt);

  // A rebuild at a restore repeats no notice.
  MemoryRequest again = requestIn(dir, dir / "missing.csv");
  again.noticeWanted = false;
  build.start(std::move(again));
  ASSERT_NE(readyWithin(build), nullptr);
  EXPECT_EQ(build.takeNotice(), std::nullopt);
}

TEST(MemoryBuild, WithoutAFileNamedNothingIsSaid) {
  TempDir dir;
  MemoryBuild build;
  build.start(requestIn(dir, std::nullopt));
  ASSERT_NE(readyWithin(build), nullptr);
  // A finished build without a fault still hands out a notice, with the value none; nullopt means
  // that there is nothing to take.
  EXPECT_EQ(build.takeNotice(), CallHistoryNotice::none);
  EXPECT_EQ(readyWithin(build)->stationCount(), 0u);
}

}  // namespace
