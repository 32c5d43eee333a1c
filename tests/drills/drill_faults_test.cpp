// Faults of the data drive and of the terminal in the real program: a full
// disk at the next contact, a missing or read-only drive directory, the
// window made too small and closed in the middle of a contact.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>

#include <fstream>
#include <iostream>
#include <string>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

// A directory that is a mount of its own for the life of the object:
// a small tmpfs, or a read-only bind of another directory. Mounting needs
// root; without it the drill is skipped (the seam tests cover the faults).
class Mount {
 public:
  explicit Mount(const std::filesystem::path& at) : at_(at) {
    std::filesystem::create_directory(at);
  }
  ~Mount() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  bool tmpfs(const std::string& size) {
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    return mounted_;
  }
  bool readOnlyBind(const std::filesystem::path& from) {
    mounted_ = ::mount(from.c_str(), at_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    return mounted_ &&
           ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

// Fills the file system of the directory until a write fails.
void fill(const std::filesystem::path& directory) {
  std::ofstream filler(directory / "FILLER", std::ios::binary);
  std::string block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
  filler.clear();
  filler.close();
}

std::string records(int from, int to) {
  std::string all;
  for (int n = from; n <= to; ++n) {
    std::string call = "I3A" + std::string(1, static_cast<char>('A' + n % 26)) +
                       static_cast<char>('A' + n / 26 % 26);
    all += steps::record(n, call, "0900");
  }
  return all;
}

}  // namespace

// 110 contacts fill the first page of the log; the disk is then made full
// and the 111th, which needs a new page, ends in "Disco pieno". The 110 stay.
TEST(DrillFaults, FullDiskAtTheNextContact) {
  TempDir dir;
  Mount drive(dir / "A");
  if (!drive.tmpfs("64k")) GTEST_SKIP() << "no tmpfs mount here";
  std::string log = records(1, 110);
  std::ofstream(dir / "A" / steps::logName, std::ios::binary) << log;
  ASSERT_NO_FATAL_FAILURE(fill(dir / "A"));
  TmuxSession session(dir.path(), {{"TRAFILOG_DRIVE_A", (dir / "A").string()}});
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session, 'A'));
  session.type("3");
  ASSERT_TRUE(session.waitFor("Inserisci il disco nel drive")) << session.screen();
  session.type("P");
  ASSERT_TRUE(session.waitFor(" 110   Nominativi in memoria")) << session.screen();
  session.press("Enter");
  session.type("1");
  steps::typeContact(session, "I4ZZZ", "1000", "JN53GM");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  ASSERT_NO_FATAL_FAILURE(steps::expectFatalStop(session, "Disco pieno"));
  std::string after = fileBytes(dir / "A" / steps::logName);
  EXPECT_EQ(after, log) << "the failed contact leaves nothing behind";
  std::cout << "full disk drill: 110 contacts before the fault, log of " << after.size()
            << " bytes after it\n";
}

TEST(DrillFaults, MissingDriveDirectoryIsNotReady) {
  TempDir dir;
  TmuxSession session(dir.path(), {{"TRAFILOG_DRIVE_B", (dir / "gone").string()}});
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session, 'B'));
  ASSERT_NO_FATAL_FAILURE(steps::expectFatalStop(session, "Disco non pronto"));
}

// A read-only drive holding a log: the set-up cannot open it for writing and
// stops with "Permesso negato"; the log is unchanged.
TEST(DrillFaults, ReadOnlyDriveDirectory) {
  TempDir dir;
  std::filesystem::create_directory(dir / "data");
  std::string log = records(1, 3);
  std::ofstream(dir / "data" / steps::logName, std::ios::binary) << log;
  Mount drive(dir / "D");
  if (!drive.readOnlyBind(dir / "data")) GTEST_SKIP() << "no read-only bind mount here";
  TmuxSession session(dir.path(), {{"TRAFILOG_DRIVE_D", (dir / "D").string()}});
  ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session, 'D'));
  ASSERT_NO_FATAL_FAILURE(steps::expectFatalStop(session, "Permesso negato"));
  EXPECT_EQ(fileBytes(dir / "data" / steps::logName), log);
}

// The window goes down to 60x20 while a contact is typed, and back: the
// screen comes back, the contact goes on and is stored as typed.
TEST(DrillFaults, ResizeInTheMiddleOfAContact) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("1");
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 1, "I2AA", "0801"));
  session.type("I2BB\r0802\r");
  ASSERT_TRUE(session.waitFor("Rst Send")) << session.screen();
  session.resize(60, 20);
  ASSERT_TRUE(session.waitFor("Finestra troppo piccola")) << session.screen();
  session.resize(80, 25);
  ASSERT_TRUE(session.waitForGone("Finestra troppo piccola")) << session.screen();
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  2 ")) << session.screen();
  session.type("\r\rJN53GM\r");
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  3 ")) << session.screen();
  EXPECT_EQ(fileBytes(dir / steps::logName),
            steps::record(1, "I2AA", "0801") + steps::record(2, "I2BB", "0802"));
}

// The terminal is closed while a contact is typed: the program ends as for a
// hang-up, gives the terminal back, and the confirmed contacts are on disk.
TEST(DrillFaults, HangUpInTheMiddleOfAContact) {
  TempDir dir;
  TmuxSession session(dir.path());
  ASSERT_NO_FATAL_FAILURE(steps::startContest(session));
  session.type("1");
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 1, "I2AA", "0801"));
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 2, "I2BB", "0802"));
  session.type("I2CC\r0803\r\r");
  ASSERT_TRUE(session.waitFor("Rst Rec")) << session.screen();
  ASSERT_EQ(kill(session.programPid(), SIGHUP), 0);
  EXPECT_EQ(session.waitForExit(), 128 + SIGHUP);
  EXPECT_TRUE(session.terminalModesRestored());
  EXPECT_EQ(fileBytes(dir / steps::logName),
            steps::record(1, "I2AA", "0801") + steps::record(2, "I2BB", "0802"));
}
