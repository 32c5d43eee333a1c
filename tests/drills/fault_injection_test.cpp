// Faults injected through the file layer's seam and damaged files, on the
// real logging screens: every contact confirmed before the fault is on disk
// afterwards, and the fault ends in its Italian text or is read as the rules
// say, never a crash.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <random>

#include "app/screen_table.hpp"
#include "logging/logging_session.hpp"
#include "platform/cp437.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/host_calls.hpp"
#include "records/qso_record.hpp"
#include "support/stored_bytes.hpp"

namespace {

const std::string logName = "V05'06'6";

// Fails one kind of call with an error from its n-th use on (1-based).
class FailingCalls : public HostCalls {
 public:
  enum class Call { pwrite, partialPwrite, fdatasync, open };
  // Fails `times` uses in a row (every later one by default).
  FailingCalls(Call call, int from, int error, int times = 1 << 30)
      : call_(call), from_(from), error_(error), times_(times) {}

  ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset) override {
    if (fails(Call::pwrite)) return -1;
    // The disk fills in the middle of the record: half of it is written.
    if (call_ == Call::partialPwrite && fails(Call::partialPwrite)) {
      return count_ == from_ ? HostCalls::pwrite(descriptor, data, size / 2, offset) : -1;
    }
    return HostCalls::pwrite(descriptor, data, size, offset);
  }
  int fdatasync(int descriptor) override {
    if (fails(Call::fdatasync)) return -1;
    return HostCalls::fdatasync(descriptor);
  }
  int open(const char* path, int flags, mode_t mode) override {
    if ((flags & (O_WRONLY | O_RDWR)) && fails(Call::open)) return -1;
    return HostCalls::open(path, flags, mode);
  }

 private:
  bool fails(Call call) {
    if (call != call_ || ++count_ < from_ || count_ >= from_ + times_) return false;
    errno = error_;
    return true;
  }
  Call call_;
  int from_;
  int error_;
  int times_;
  int count_ = 0;
};

// Runs the screens from the set-up until the script runs out or a fatal
// stop; gives the stop's text and the name of the screen it is shown in,
// empty when there was none.
std::string runUntilStop(LoggingSession& session) {
  Next next{Screen::setUpContest};
  try {
    for (;;) next = screenEntry(next.screen).function(session.ui, next.stage);
  } catch (const ScriptExhausted&) {
    return {};
  } catch (const FatalStop& stop) {
    return stop.text + " | " + screenEntry(next.screen).name;
  }
}

std::string record(int number, const std::string& call) {
  return recordBytes({.call = call, .rstSent = std::to_string(590000 + number)});
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// The write or the sync of the third contact fails: the program stops with
// the text of the fault, the first two contacts are whole on disk and the
// third is cut back, so no restore counts it. When the cut cannot be synced
// either, the text says the contact may stand.
TEST(FaultInjection, FailingWriteOfTheNextContactKeepsTheConfirmedOnes) {
  const std::string mayStand = cp437(" (l'ultimo QSO può essere rimasto nel log)");
  struct Case {
    FailingCalls::Call call;
    int times;
    int error;
    std::string text;
  };
  const Case cases[] = {
      {FailingCalls::Call::pwrite, 1000, ENOSPC, "Disco pieno"},
      {FailingCalls::Call::partialPwrite, 1000, ENOSPC, "Disco pieno"},
      {FailingCalls::Call::pwrite, 1000, EIO, "Errore di supporto del disco"},
      {FailingCalls::Call::pwrite, 1000, EROFS, "Permesso negato"},
      {FailingCalls::Call::fdatasync, 1, EIO, "Errore di supporto del disco"},
      {FailingCalls::Call::fdatasync, 1, ENOSPC, "Disco pieno"},
      {FailingCalls::Call::fdatasync, 1000, EIO, "Errore di supporto del disco" + mayStand},
      {FailingCalls::Call::fdatasync, 1000, ENOSPC, "Disco pieno" + mayStand},
  };
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.text);
    LoggingSession session;
    session.typeSetUp();
    session.console.type("1");
    session.typeContact("I2AAA", "JN53GM");
    session.typeContact("I2BBB", "JN53GM");
    session.typeContact("I2CCC", "JN53GM");
    session.typeContact("I2DDD", "JN53GM");
    FailingCalls calls(fault.call, 3, fault.error, fault.times);
    HostCallsOverride seam(calls);
    std::string stop = runUntilStop(session);
    EXPECT_EQ(stop.substr(0, stop.find(" | ")), fault.text) << stop;
    // The cut is in the file either way; unsynced, a power cut may undo it.
    EXPECT_EQ(session.fileBytes(logName), record(1, "I2AAA") + record(2, "I2BBB"));
  }
}

TEST(FaultInjection, DriveThatCannotBeWrittenStopsTheSetUp) {
  for (int error : {EROFS, EACCES, ENOSPC}) {
    SCOPED_TRACE(error);
    LoggingSession session;
    session.typeSetUp();
    FailingCalls calls(FailingCalls::Call::open, 1, error);
    HostCallsOverride seam(calls);
    std::string stop = runUntilStop(session);
    EXPECT_EQ(stop.substr(0, stop.find(" | ")), error == ENOSPC ? "Disco pieno" : "Permesso negato")
        << stop;
    EXPECT_FALSE(std::filesystem::exists(session.dir / logName));
  }
}

// A log cut in the middle of a record: restore counts the whole records, the
// next contact goes at the record after them and the file is whole again.
TEST(DamagedFiles, LogCutInARecordIsRestoredToItsWholeRecords) {
  LoggingSession session;
  std::string whole = record(1, "I2AAA") + record(2, "I2BBB") + record(3, "I2CCC");
  writeFile(session.dir / logName, whole + "1331I2DD");
  session.typeSetUp();
  session.console.type("3");
  session.console.enter();  // the key pause
  session.console.type("1");
  session.typeContact("I2EEE", "JN53GM");
  EXPECT_EQ(runUntilStop(session), "");
  EXPECT_EQ(session.console.row(21, 4, 21), "   Qso numero : 4 ");
  EXPECT_EQ(session.console.row(17, 4, 22), "   Qrb totale : 644");
  EXPECT_EQ(session.fileBytes(logName), whole + record(4, "I2EEE"));
}

// Garbage in every field, any length, after a whole contact: restore reads
// it without a crash, takes the records up to the last whole contact (the
// garbage after it is named on row 12) and the statistics stay numbers; the
// first new contact comes after what was taken.
TEST(DamagedFiles, LogOfRandomBytesIsReadWithoutACrash) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    LoggingSession session;
    std::string bytes(random() % 400, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % 256);
    writeFile(session.dir / logName, record(1, "I2AAA") + bytes);
    session.typeSetUp();
    session.console.type("3");
    EXPECT_EQ(runUntilStop(session), "") << "up to the restore's pause";
    const ContestState& contest = session.state.contest;
    const long stored = static_cast<long>(1 + bytes.size() / 37);
    ASSERT_GE(contest.qsoNumber, 1.0f);
    ASSERT_LE(contest.qsoNumber, static_cast<float>(stored));
    const long taken = static_cast<long>(contest.qsoNumber);
    EXPECT_TRUE(holdsWholeContact(parseQsoRecord(
        (record(1, "I2AAA") + bytes).substr(static_cast<std::size_t>(taken - 1) * 37, 37))));
    if (taken < stored) {
      EXPECT_NE(session.console.row(12).find("record non interi in fondo al log"),
                std::string::npos)
          << session.console.screenText();
    }
    EXPECT_TRUE(std::isfinite(contest.qrbTotal) && std::isfinite(contest.qrbAverage));
    EXPECT_EQ(contest.nextRstSent, 590001.0f + contest.qsoNumber);
  }
}

// Totals files that are empty, short, too long, binary or full of commas and
// quotes beside a whole log: restore takes the figures from the log.
TEST(DamagedFiles, DamagedTotalsFileBesideTheLogLeavesTheLogsFigures) {
  const std::string damaged[] = {
      "",
      "2006\r\n06\r\n",
      "2006\r\n06\r\n05\r\nI1ABC \r\nJN63GM\r\n 322\r\n 2\r\nI2AAA     \r\n 161\r\nmore\r\n"
      "and more\r\n",
      std::string("\x00\xff\x1a\"\r\n,,\x80", 9),
      "\"2006,06\",\"05\r\n,,,,,,,,,\r\n\"\"\r\n\"I1ABC\r\n",
      "2006\r\n06\r\n05\r\nI1ABC\r\nJN63GM\r\n 99999\r\n 7\r\nXX\r\n 5000\r\n",
  };
  for (const std::string& totals : damaged) {
    SCOPED_TRACE(totals);
    LoggingSession session;
    writeFile(session.dir / logName, record(1, "I2AAA") + record(2, "I2BBB"));
    writeFile(session.dir / (logName + ".DA1"), totals);
    session.typeSetUp();
    session.console.type("3");
    session.console.enter();
    std::string stop = runUntilStop(session);
    EXPECT_EQ(stop, "");
    EXPECT_EQ(session.console.row(21, 4, 21), "   Qso numero : 2 ");
    EXPECT_EQ(session.console.row(17, 4, 22), "   Qrb totale : 322");
    EXPECT_EQ(session.console.row(19, 4, 22), "   Qrb max    : 161");
  }
}
