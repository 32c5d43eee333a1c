// What a killed copy left beside a contest's files is removed at the next
// open of that contest; what another window is writing, or what is not the
// program's own, stays.
#include "platform/left_temporaries.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/file_io.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(LeftTemporaries, OnlyTheContestsOwnUnlockedTemporariesAreRemoved) {
  TempDir dir;
  TempDir outside;
  std::ofstream(outside / "target") << "outside\n";
  const struct {
    const char* name;
    bool removed;
  } files[] = {
      {".V05'06'8.DA1.Ab3dEf6hIj9L.tmp", true},
      {".V05'06'8.BAK.000000000000.tmp", true},
      {".v05'06'8.da2.zzzzzzzzzzzz.tmp", true},
      {".V05'06'8.CPY.lockedByARun.tmp", false},  // another window's print run
      {".V05'06'8.EDI.Ab3dEf6hIj9L.tmp", false},  // the export's, not the program's
      {".U05'06'8.DA1.Ab3dEf6hIj9L.tmp", false},  // another contest
      {".V05'06'8.DA1.short.tmp", false},
      {".V05'06'8.DA1.Ab3dEf6hIj9L.tmp.old", false},
      {"V05'06'8.DA1", false},
  };
  for (const auto& file : files) std::ofstream(dir / file.name) << "left\n";
  std::filesystem::create_symlink(outside / "target", dir / ".V05'06'8.DA1.linkLinkLink.tmp");
  int held = open((dir / ".V05'06'8.CPY.lockedByARun.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  removeLeftTemporaries(dir / "V05'06'8");
  close(held);
  for (const auto& file : files)
    EXPECT_EQ(std::filesystem::exists(dir / file.name), !file.removed) << file.name;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / ".V05'06'8.DA1.linkLinkLink.tmp"));
  EXPECT_EQ(fileBytes(outside / "target"), "outside\n");
}

// A temporary file is locked from its creation until its rename is done,
// so the clean-up of another copy never takes it while it is written.
TEST(LeftTemporaries, AFileBeingWrittenIsNeverTaken) {
  TempDir dir;
  TemporaryFile made = createTemporaryFor(dir / "V05'06'8.DA1");
  removeLeftTemporaries(dir / "V05'06'8");
  EXPECT_TRUE(std::filesystem::exists(made.path));
  renameIntoPlace(made, dir / "V05'06'8.DA1");
  EXPECT_TRUE(std::filesystem::exists(dir / "V05'06'8.DA1"));
  EXPECT_EQ(made.descriptor, -1);
}

}  // namespace
