#include "platform/record_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/cp437.hpp"
#include "platform/fatal_stop.hpp"
#include "platform/fatal_text.hpp"
#include "platform/recording_host_calls.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

// Pads to the 37 bytes that the files here are built with, so each record shows its own number:
// recordOf(9) is REC9 and 33 dots.
std::string recordOf(long number) {
  std::string text = "REC" + std::to_string(number);
  text.resize(37, '.');
  return text;
}

TEST(RecordFile, CreatingSyncsTheDirectoryAndEveryWriteIsSyncedBeforeItReturns) {
  TempDir dir;
  RecordingHostCalls host;
  HostCallsOverride seam(host);
  RecordFile file(37);
  file.open("A:V05'06'8");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"open V05'06'8", "open+create V05'06'8",
                                                  "open <dir>", "fsync <dir>", "close <dir>"}));
  for (long n = 1; n <= 3; ++n) {
    host.calls.clear();
    file.write(n, recordOf(n));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"pwrite V05'06'8", "fdatasync V05'06'8"}));
  }
  file.close();
  host.calls.clear();
  file.open("A:V05'06'8");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"open V05'06'8"}))
      << "an existing file is opened without creating it again";
}

TEST(RecordFile, RecordsLandAtTheirNumberAndReadBackPastTheEndAsBlanks) {
  TempDir dir;
  RecordFile file(37);
  file.open("V05'06'8");
  EXPECT_EQ(file.byteLength(), 0);
  file.write(1, recordOf(1));
  file.write(2, recordOf(2));
  file.write(1, recordOf(9));
  EXPECT_EQ(fileBytes(dir / "V05'06'8"), recordOf(9) + recordOf(2));
  EXPECT_EQ(file.byteLength(), 74);
  EXPECT_EQ(file.read(2), recordOf(2));
  EXPECT_EQ(file.read(3), std::string(37, ' '));
}

TEST(RecordFile, KilledWriterLosesNoRecordWhoseWriteReturned) {
  TempDir dir;
  int acknowledgements[2];
  ASSERT_EQ(pipe(acknowledgements), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(acknowledgements[0]);
    RecordFile file(37);
    file.open("V05'06'8");
    for (long n = 1; n <= 600; ++n) {
      file.write(n, recordOf(n));
      if (::write(acknowledgements[1], &n, sizeof n) != sizeof n) _exit(2);
    }
    pause();
    _exit(0);
  }
  ::close(acknowledgements[1]);
  long acknowledged = 0;
  long n = 0;
  while (acknowledged < 25 && ::read(acknowledgements[0], &n, sizeof n) == sizeof n)
    acknowledged = n;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ::close(acknowledgements[0]);
  ASSERT_EQ(acknowledged, 25);

  std::string bytes = fileBytes(dir / "V05'06'8");
  ASSERT_GE(bytes.size(), 25u * 37);
  EXPECT_EQ(bytes.size() % 37, 0u);
  for (long record = 1; record <= acknowledged; ++record) {
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(record - 1) * 37, 37), recordOf(record));
  }
}

struct InjectedFailure {
  const char* call;
  int error;
  const char* text;
};

TEST(RecordFile, HostFailuresEndInTheirItalianText) {
  const InjectedFailure cases[] = {
      {"pwrite", ENOSPC, "Disco pieno"},
      // Every later sync fails as well, so the record cut back may stand.
      {"fdatasync", ENOSPC, "Disco pieno (l'ultimo QSO può essere rimasto nel log)"},
      {"pwrite", EIO, "Errore di supporto del disco"},
      {"fdatasync", EIO, "Errore di supporto del disco (l'ultimo QSO può essere rimasto nel log)"},
      {"pwrite", EACCES, "Permesso negato"},
      {"open", EACCES, "Permesso negato"},
      {"open", EROFS, "Permesso negato"},
      {"open", EMFILE, "Troppi file"},
  };
  for (const InjectedFailure& injected : cases) {
    SCOPED_TRACE(std::string(injected.call) + " " + std::to_string(injected.error));
    TempDir dir;
    RecordFile file(37);
    if (std::string(injected.call) != "open") file.open("V05'06'8");
    RecordingHostCalls host;
    host.failures[injected.call] = injected.error;
    HostCallsOverride seam(host);
    EXPECT_EQ(fatalTextOf([&] {
                file.open("V05'06'8");
                file.write(1, recordOf(1));
              }),
              cp437(injected.text));
  }
}

// Fails the next fdatasync only, as a disk that gives one error does.
class OneFailedSync : public HostCalls {
 public:
  int fdatasync(int descriptor) override {
    if (failed_) return HostCalls::fdatasync(descriptor);
    failed_ = true;
    errno = EIO;
    return -1;
  }

 private:
  bool failed_ = false;
};

// What the operator is told was not stored is not in the file: an appended
// record is cut back, a corrected one has its old bytes again.
TEST(RecordFile, AFailedSyncUndoesTheWrite) {
  TempDir dir;
  RecordFile file(37);
  file.open("V05'06'8");
  file.write(1, recordOf(1));
  file.write(2, recordOf(2));
  const std::string before = fileBytes(dir / "V05'06'8");
  for (long number : {3L, 1L}) {
    SCOPED_TRACE(number);
    OneFailedSync host;
    HostCallsOverride seam(host);
    EXPECT_EQ(fatalTextOf([&] { file.write(number, recordOf(9)); }),
              "Errore di supporto del disco");
    EXPECT_EQ(fileBytes(dir / "V05'06'8"), before);
  }
}

TEST(RecordFile, RealHostFailuresEndInTheirItalianText) {
  TempDir dir;
  setenv("TRAFILOG_DRIVE_A", (dir / "no-such-drive").c_str(), 1);
  RecordFile file(37);
  EXPECT_EQ(fatalTextOf([&] { file.open("A:V05'06'8"); }), "Disco non pronto");

  std::ofstream(dir / "plain") << "x";
  setenv("TRAFILOG_DRIVE_D", (dir / "plain").c_str(), 1);
  EXPECT_EQ(fatalTextOf([&] { file.open("D:V05'06'8"); }), "Percorso di ricerca non trovato");
}

// One writer at a time: a second open of the file, from this program or
// another copy, is refused the lock until the first is closed. A file
// system that cannot lock lets the file open without one.
TEST(RecordFile, OneWriterHoldsTheLockUntilItCloses) {
  TempDir dir;
  RecordFile first(37), second(37);
  first.open("V05'06'8");
  ASSERT_TRUE(first.takeWriterLock());
  second.open("V05'06'8");
  EXPECT_FALSE(second.takeWriterLock());
  first.close();
  EXPECT_TRUE(second.takeWriterLock());

  for (int error : {ENOLCK, EOPNOTSUPP}) {
    RecordingHostCalls host;
    host.failures["flock"] = error;
    HostCallsOverride seam(host);
    RecordFile third(37);
    third.open("V05'06'8");
    EXPECT_TRUE(third.takeWriterLock()) << error;
  }
}

// A contest log path that is not a regular file is refused when it is
// opened, for writing or for the print run's reading, with a text that says
// what it is; nothing is opened or written through it, and a FIFO never
// blocks the open.
TEST(RecordFile, APathThatIsNoRegularFileIsRefusedAtOpening) {
  TempDir dir;
  std::ofstream(dir / "outside.txt") << "keep me";
  std::filesystem::create_directory(dir / "drive");
  std::filesystem::create_directory(dir / "drive" / "a directory");
  ASSERT_EQ(mkfifo((dir / "drive" / "fifo").c_str(), 0600), 0);
  // A device of the test's own, the same kind as the null device.
  ASSERT_EQ(mknod((dir / "drive" / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0)
      << "no device node can be made here (not root?)";
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
    const char* text;
  };
  const Case cases[] = {
      {"directory",
       [](const std::filesystem::path& log) { std::filesystem::create_directory(log); },
       "Il log del contest è una directory, non un file"},
      {"FIFO", [](const std::filesystem::path& log) { ASSERT_EQ(mkfifo(log.c_str(), 0600), 0); },
       "Il log del contest è una FIFO, non un file"},
      {"link to a FIFO",
       [&](const std::filesystem::path& log) {
         std::filesystem::create_symlink(dir / "drive" / "fifo", log);
       },
       "Il log del contest è una FIFO, non un file"},
      {"link to a device",
       [&](const std::filesystem::path& log) {
         std::filesystem::create_symlink(dir / "drive" / "device", log);
       },
       "Il log del contest è una periferica, non un file"},
      {"dangling link",
       [&](const std::filesystem::path& log) {
         std::filesystem::create_symlink(dir / "drive" / "nothing", log);
       },
       "Il log del contest è un collegamento a un file che non c'è"},
      {"link out of the drive",
       [&](const std::filesystem::path& log) {
         std::filesystem::create_symlink(dir / "outside.txt", log);
       },
       "Il log del contest è un collegamento fuori dal drive"},
      {"link to itself",
       [&](const std::filesystem::path& log) { std::filesystem::create_symlink(log, log); },
       "Il log del contest è un giro di collegamenti"},
  };
  setenv("TRAFILOG_DRIVE_A", (dir / "drive").c_str(), 1);
  for (const Case& c : cases) {
    std::filesystem::path log = dir / "drive" / "V05'06'8";
    std::filesystem::remove_all(log);
    c.plant(log);
    RecordFile file(37);
    EXPECT_EQ(fatalTextOf([&] { file.open("A:V05'06'8"); }), cp437(c.text)) << c.what;
    EXPECT_EQ(fatalTextOf([&] { file.openForReading("A:V05'06'8"); }), cp437(c.text)) << c.what;
    EXPECT_FALSE(file.isOpen()) << c.what;
  }
  EXPECT_EQ(fileBytes(dir / "outside.txt"), "keep me");
  EXPECT_FALSE(std::filesystem::exists(dir / "drive" / "nothing"));
  // A drive directory whose name is longer than the system takes.
  setenv("TRAFILOG_DRIVE_A", (dir / std::string(300, 'd')).c_str(), 1);
  RecordFile file(37);
  EXPECT_EQ(fatalTextOf([&] { file.open("A:V05'06'8"); }), "Nome del file errato");
}

// A path swapped between the look at it and the open: what the open gave is
// looked at again, and a FIFO there is refused as well.
class OpenedAsAFifo : public HostCalls {
 public:
  int fstat(int descriptor, struct stat* status) override {
    int result = HostCalls::fstat(descriptor, status);
    if (result == 0 && S_ISREG(status->st_mode))
      status->st_mode = (status->st_mode & ~S_IFMT) | S_IFIFO;
    return result;
  }
};

TEST(RecordFile, WhatTheOpenGaveIsCheckedAgain) {
  TempDir dir;
  std::ofstream(dir / "V05'06'8") << std::string(37, ' ');
  OpenedAsAFifo host;
  HostCallsOverride seam(host);
  RecordFile file(37);
  EXPECT_EQ(fatalTextOf([&] { file.open("V05'06'8"); }),
            cp437("Il log del contest non è un file normale"));
  EXPECT_EQ(fatalTextOf([&] { file.openForReading("V05'06'8"); }),
            cp437("Il log del contest non è un file normale"));
  EXPECT_FALSE(file.isOpen());
}

// A link to a regular file inside the drive's directory is the log itself.
TEST(RecordFile, ALinkToARegularFileInsideTheDriveKeepsWorking) {
  TempDir dir;
  std::filesystem::create_directory(dir / "logs");
  std::ofstream(dir / "logs" / "real", std::ios::binary) << recordOf(1);
  std::filesystem::create_symlink("logs/real", dir / "V05'06'8");
  RecordFile file(37);
  file.open("V05'06'8");
  ASSERT_TRUE(file.takeWriterLock());
  file.write(2, recordOf(2));
  EXPECT_EQ(fileBytes(dir / "logs" / "real"), recordOf(1) + recordOf(2));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "V05'06'8"));
}

}  // namespace
