// The mirror log on a second drive: every store goes there too without
// holding the next key, a restore takes the longer of the two and brings
// the other level, and a mirror drive that fails is shown while logging
// goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "logging/end_of_work.hpp"
#include "logging/logging_session.hpp"

namespace {

const std::string logName = "V05'06'6";

bool waitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

struct MirroredSession : LoggingSession {
  MirroredSession() {
    std::filesystem::create_directory(stick);
    setenv("TRAFILOG_MIRROR_DRIVE", stick.c_str(), 1);
  }
  ~MirroredSession() { unsetenv("TRAFILOG_MIRROR_DRIVE"); }
  std::string mirrored() const { return ::fileBytes(stick / logName); }
  std::filesystem::path stick = dir / "stick";
};

TEST(MirrorLog, EveryStoreGoesThereAndARestoreTakesTheLongerLog) {
  MirroredSession session;
  session.typeSetUp();
  session.console.type("1");
  for (const char* call : {"I2AAA", "I2BBB", "I2CCC"}) session.typeContact(call, "JN53GM");
  session.run({Screen::setUpContest});
  const std::string three = session.fileBytes(logName);
  ASSERT_EQ(three.size(), 3u * 37);
  EXPECT_TRUE(waitUntil([&] { return session.mirrored() == three; }));

  // The log cut short by hand (a damaged drive): the restore takes the mirror.
  session.state = ProgramState{};
  std::filesystem::resize_file(session.dir / logName, 37);
  session.typeSetUp();
  session.console.type("3");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.state.contest.qsoNumber, 3);
  EXPECT_EQ(session.console.row(12, 22, 56), "Dati presi dalla copia di sicurezza");
  EXPECT_EQ(session.console.row(18, 22, 50), "  3  1330  I2CCC       JN53GM");
  // The next contact is stored after the three, the log brought level first.
  session.console.type("1");
  session.typeContact("I2DDD", "JN53GM");
  session.run(indexAt(IndexStage::items));
  const std::string four = session.fileBytes(logName);
  EXPECT_EQ(four.substr(0, 3 * 37), three);
  EXPECT_EQ(four.size(), 4u * 37);
  EXPECT_TRUE(waitUntil([&] { return session.mirrored() == four; }));
}

TEST(MirrorLog, AMirrorDriveThatFailsIsShownAndLoggingGoesOn) {
  MirroredSession session;
  session.typeSetUp();
  session.console.type("1");
  session.typeContact("I2AAA", "JN53GM");
  session.run({Screen::setUpContest});
  ASSERT_TRUE(waitUntil([&] { return session.mirrored().size() == 37; }));
  // The stick is taken away and something else stands at its name.
  std::filesystem::remove_all(session.stick);
  std::ofstream(session.stick) << "not a directory";
  session.typeContact("I2BBB", "JN53GM");
  Next next = session.run({Screen::qsoEntry});
  ASSERT_TRUE(waitUntil([&] { return session.state.mirror->standing().failed; }));
  session.console.line("M");
  session.console.type("1");
  session.run(next);
  EXPECT_EQ(session.console.row(8, 45, 75), "Copia di sicurezza non riuscita");
  session.typeContact("I2CCC", "JN53GM");
  session.console.line("M");
  session.run({Screen::qsoEntry});
  EXPECT_EQ(session.fileBytes(logName).size(), 3u * 37) << "logging went on";
}

TEST(MirrorLog, TheEndOfWorkLeavesTheBackupAndTheTotalsThereToo) {
  MirroredSession session;
  session.typeSetUp();
  session.console.type("1");
  session.typeContact("I2AAA", "JN53GM");
  session.console.line("M");
  session.run({Screen::setUpContest});
  session.console.type("S ");
  endOfWork(session.ui, 0);
  for (const std::string& name : {logName + ".BAK", logName + ".DA1"}) {
    EXPECT_EQ(::fileBytes(session.stick / name), session.fileBytes(name)) << name;
    EXPECT_FALSE(session.fileBytes(name).empty()) << name;
  }
}

}  // namespace
