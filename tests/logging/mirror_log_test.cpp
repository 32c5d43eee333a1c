// The mirror log on a second drive: every store goes there too without
// holding the next key, a restore takes the longer of the two and brings
// the other level, a mirror drive that fails or falls behind is shown while
// logging goes on, and one that hangs holds neither the reset nor the end
// of work.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "logging/end_of_work.hpp"
#include "logging/logging_session.hpp"
#include "platform/host_calls.hpp"
#include "shell/main_menu.hpp"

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

// Host calls that hold each sync of a file on the stick until let go, as a
// drive that hangs inside its sync does.
class HeldStick : public HostCalls {
 public:
  explicit HeldStick(std::filesystem::path stick) : stick_(std::move(stick)) {}
  int open(const char* path, int flags, mode_t mode) override {
    int descriptor = HostCalls::open(path, flags, mode);
    std::lock_guard lock(mutex_);
    if (std::filesystem::path(path).parent_path() == stick_) {
      onStick_.insert(descriptor);
    } else {
      onStick_.erase(descriptor);
    }
    return descriptor;
  }
  int fdatasync(int descriptor) override {
    std::unique_lock lock(mutex_);
    if (onStick_.count(descriptor)) {
      ++held_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !holding_; });
    }
    lock.unlock();
    return HostCalls::fdatasync(descriptor);
  }
  bool waitHeld() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return held_ > 0; });
  }
  void letGo() {
    std::lock_guard lock(mutex_);
    holding_ = false;
    changed_.notify_all();
  }

 private:
  const std::filesystem::path stick_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<int> onStick_;
  int held_ = 0;
  bool holding_ = true;
};

// A stick held from now on, in force while the session lives. A worker left
// inside the held sync may return from it after the test, even while the
// process exits, so the sticks are never destroyed.
HeldStick& heldStick(const std::filesystem::path& stick) {
  static auto* sticks = new std::deque<HeldStick>;
  return sticks->emplace_back(stick);
}

struct HeldSession : MirroredSession {
  HeldStick& held = heldStick(stick);
  HostCallsOverride seam{held};
  ~HeldSession() { held.letGo(); }
};

// Whether the call returned within a bounded while; the stick is let go
// when it did not, so that the test can end.
bool returnsInTime(HeldSession& session, const std::function<void()>& call) {
  auto done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::seconds(30)) == std::future_status::ready) return true;
  session.held.letGo();
  return false;
}

std::string callOf(int n) {
  return "I2A" + std::string(1, 'A' + n / 26) + std::string(1, 'A' + n % 26);
}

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

TEST(MirrorLog, AMirrorMoreThanTenContactsBehindIsShownUntilItCatchesUp) {
  HeldSession session;
  session.typeSetUp();
  session.console.type("1");
  for (int n = 0; n < 10; ++n) session.typeContact(callOf(n), "JN53GM");
  Next next = session.run({Screen::setUpContest});
  ASSERT_TRUE(session.held.waitHeld());
  const std::string blank(31, ' ');
  EXPECT_EQ(session.console.row(8, 45, 75), blank) << "ten behind is not late";
  session.typeContact(callOf(10), "JN53GM");
  next = session.run(next);
  EXPECT_EQ(session.console.row(8, 45, 75), "Copia di sicurezza in ritardo  ");
  EXPECT_EQ(session.fileBytes(logName).size(), 11u * 37) << "logging went on";
  session.held.letGo();
  ASSERT_TRUE(waitUntil([&] { return session.state.mirror->standing().behind == 0; }));
  session.typeContact(callOf(11), "JN53GM");
  session.run(next);
  EXPECT_EQ(session.console.row(8, 45, 75), blank) << "caught up, the next contact blanks it";
  EXPECT_TRUE(waitUntil([&] { return session.mirrored() == session.fileBytes(logName); }));
}

// The reset and the end of work each wait a bounded while for a stick that
// hangs, the end of work names it in one row, and the worker left behind
// still writes its record once the stick answers.
TEST(MirrorLog, AStickThatHangsInItsSyncHoldsNeitherTheResetNorTheEndOfWork) {
  HeldSession session;
  session.typeSetUp();
  session.console.type("1");
  session.typeContact("I2AAA", "JN53GM");
  session.console.line("M");
  session.run({Screen::setUpContest});
  ASSERT_TRUE(session.held.waitHeld());
  session.console.type("S ");
  ASSERT_TRUE(returnsInTime(session, [&] { endOfWork(session.ui, 0); }))
      << "the end of work waited for the stick";
  EXPECT_EQ(session.console.row(16, 15, 45), "Copia di sicurezza non riuscita");
  EXPECT_EQ(session.fileBytes(logName + ".BAK"), session.fileBytes(logName));
  const std::size_t leftBefore = mirrorRecordsLeft();
  ASSERT_TRUE(returnsInTime(session, [&] { resetProgramState(session.ui); }))
      << "the reset waited for the stick";
  EXPECT_EQ(mirrorRecordsLeft() - leftBefore, 1u);
  session.held.letGo();
  EXPECT_TRUE(waitUntil([&] { return session.mirrored() == session.fileBytes(logName); }));
}

}  // namespace
