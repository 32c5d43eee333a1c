/*
 * Exercises whole-file writing, reading, deletion and copying against real files in a temporary
 * directory. Each test makes its TempDir first, because bare names and drive names are then looked
 * up inside it. Where the order of system calls matters or one call has to fail, a HostCalls
 * object is put in their place through HostCallsOverride, and the outcome is judged by the bytes
 * and names left on disk.
 */
#include "platform/text_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/cp437.hpp"
#include "platform/fatal_text.hpp"
#include "platform/file_copy.hpp"
#include "platform/recording_host_calls.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(TextFile, WritesTheBytesUnderATemporaryNameThenRenames) {
  TempDir dir;
  // The recorder writes the varying part of the temporary name as a star, so the whole list can be
  // compared. Its order is the point: the data is synced before the rename and the directory after
  // it, so the real name never stands for bytes that are not yet on disk.
  RecordingHostCalls host;
  HostCallsOverride seam(host);
  writeWholeFile("V05'06'8.DA1", "IK2ABC\r\n 1234\r\n" + cp437("Città") + "\r\n\r\n");
  EXPECT_EQ(fileBytes(dir / "V05'06'8.DA1"), "IK2ABC\r\n 1234\r\nCitt\x85\r\n\r\n");
  // Locked from its creation to the end of its rename.
  EXPECT_EQ(host.calls, (std::vector<std::string>{
                            "open+create .V05'06'8.DA1.*.tmp", "flock .V05'06'8.DA1.*.tmp",
                            "open .V05'06'8.DA1.*.tmp", "close .V05'06'8.DA1.*.tmp",
                            "write .V05'06'8.DA1.*.tmp", "fsync .V05'06'8.DA1.*.tmp",
                            "rename .V05'06'8.DA1.*.tmp V05'06'8.DA1", "close .V05'06'8.DA1.*.tmp",
                            "open <dir>", "fsync <dir>", "close <dir>"}));
}

// Another process that made a file at the very name chosen for the
// temporary one keeps it: the file is made anew under another name.
class NamePlantedAtOpen : public HostCalls {
 public:
  int open(const char* path, int flags, mode_t mode) override {
    // Plants once only. The second try finds planted filled and goes through, otherwise every new
    // name would be taken as well.
    if ((flags & O_CREAT) != 0 && planted.empty()) {
      planted = path;
      // The stream opens the file without passing through HostCalls, so this does not call open
      // again.
      std::ofstream(planted) << "planted";
    }
    return HostCalls::open(path, flags, mode);
  }
  std::filesystem::path planted;
};

TEST(TextFile, ATemporaryNameThatIsTakenIsNeverWrittenInto) {
  TempDir dir;
  NamePlantedAtOpen host;
  HostCallsOverride seam(host);
  writeWholeFile("V05'06'8.DA1", "new\r\n");
  ASSERT_FALSE(host.planted.empty());
  EXPECT_EQ(fileBytes(host.planted), "planted");
  EXPECT_EQ(fileBytes(dir / "V05'06'8.DA1"), "new\r\n");
}

TEST(TextFile, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  TempDir dir;
  // Written before the failing host is in place, or this preparation would fail too.
  writeWholeFile("ROSSI.PER", "old\r\n");
  RecordingHostCalls host;
  host.failures["write"] = ENOSPC;
  HostCallsOverride seam(host);
  EXPECT_EQ(fatalTextOf([] { writeWholeFile("ROSSI.PER", "new\r\n"); }), "Disco pieno");
  EXPECT_EQ(fileBytes(dir / "ROSSI.PER"), "old\r\n");
  // One entry means ROSSI.PER alone, with the temporary file gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(TextFile, ReplacesAFileUnderTheCaseItHasOnDisk) {
  TempDir dir;
  std::ofstream(dir / "rossi.per") << "old\r\n";
  writeWholeFile("ROSSI.PER", "new\r\n");
  EXPECT_EQ(fileBytes(dir / "rossi.per"), "new\r\n");
  // Holds only on a file system that tells upper from lower case.
  EXPECT_FALSE(std::filesystem::exists(dir / "ROSSI.PER"));
}

TEST(TextFile, ExistenceReadingAndDeletion) {
  TempDir dir;
  EXPECT_FALSE(fileExists("V05'06'8.DA2"));
  EXPECT_EQ(fatalTextOf([] { readWholeFile("V05'06'8.DA2"); }), "File non trovato");
  EXPECT_NO_THROW(deleteFileIfPresent("V05'06'8.DA2")) << "one already gone is no fault";
  std::filesystem::create_directory(dir / "DIR.DAT");
  EXPECT_FALSE(fileExists("DIR.DAT")) << "a directory is not a file";
  writeWholeFile("V05'06'8.DA2", "1\r\n2\r\n");
  EXPECT_TRUE(fileExists("v05'06'8.da2"));
  EXPECT_EQ(readWholeFile("V05'06'8.DA2"), "1\r\n2\r\n");
  deleteFileIfPresent("V05'06'8.DA2");
  EXPECT_FALSE(fileExists("V05'06'8.DA2"));
  // The drive's directory itself is missing, which gives another text than a file missing on a
  // drive that is there.
  setenv("TRAFILOG_DRIVE_B", (dir / "missing").c_str(), 1);
  EXPECT_EQ(fatalTextOf([] { readWholeFile("B:X.DA1"); }), "Disco non pronto");
  EXPECT_EQ(fatalTextOf([] { writeWholeFile("B:X.DA1", "1\r\n"); }), "Disco non pronto");
}

TEST(FileCopy, CopiesByteForByteThroughATemporaryNameAndMakesNoScratchFile) {
  TempDir dir;
  std::string bytes;
  // The counter is an int because an eight-bit char never reaches 256. Zero, CR, LF and the upper
  // half must all come through unchanged.
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  std::ofstream(dir / "V05'06'8", std::ios::binary) << bytes;
  RecordingHostCalls host;
  HostCallsOverride seam(host);
  copyFile("C:V05'06'8", "C:V05'06'8.BAK");
  EXPECT_EQ(fileBytes(dir / "V05'06'8.BAK"), bytes);
  EXPECT_NE(
      std::find(host.calls.begin(), host.calls.end(), "rename .V05'06'8.BAK.*.tmp V05'06'8.BAK"),
      host.calls.end());
  EXPECT_FALSE(std::filesystem::exists(dir / "NULL"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(FileCopy, AFailedCopyLeavesNoHalfCopyUnderTheRealName) {
  TempDir dir;
  std::ofstream(dir / "V05'06'8") << std::string(370, 'x');
  RecordingHostCalls host;
  // Fails after the bytes are written but before the rename, the moment at which a half-finished
  // copy could be left behind.
  host.failures["fsync"] = EIO;
  HostCallsOverride seam(host);
  EXPECT_EQ(fatalTextOf([] { copyFile("V05'06'8", "V05'06'8.BAK"); }),
            "Errore di supporto del disco");
  EXPECT_FALSE(std::filesystem::exists(dir / "V05'06'8.BAK"));
  EXPECT_EQ(fatalTextOf([] { copyFile("V06'06'8", "V06'06'8.BAK"); }), "File non trovato");
}

}  // namespace
