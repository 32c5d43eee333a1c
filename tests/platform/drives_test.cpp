/*
 * Checks how a drive letter and a file name become a host path. A letter with a TRAFILOG_DRIVE_
 * variable leads to that directory and an unmapped one to the current directory, while names are
 * matched against the files already there. Names that do not fit the rules end in a fatal stop.
 */
#include "platform/drives.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/fatal_text.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(Drives, UnmappedLettersAreTheCurrentDirectoryAndMappedOnesTheirDirectory) {
  TempDir dir;
  std::filesystem::create_directory(dir / "floppy");
  setenv("TRAFILOG_DRIVE_A", (dir / "floppy").c_str(), 1);
  EXPECT_EQ(std::filesystem::equivalent(driveDirectory('C'), dir.path()), true);
  EXPECT_EQ(std::filesystem::equivalent(driveDirectory('a'), dir / "floppy"), true);
  EXPECT_EQ(hostPath("A:V05'06'8"), dir / "floppy" / "V05'06'8");
  EXPECT_EQ(fatalTextOf([] { driveDirectory('J'); }), "Nome del file errato");
}

TEST(Drives, NamesMatchWithoutRegardToCaseAndNewNamesAreUpperCase) {
  TempDir dir;
  std::ofstream(dir / "v05'06'8.da1") << "x";
  std::ofstream(dir / "Rossi.per") << "x";
  EXPECT_EQ(hostPath("C:V05'06'8.DA1").filename(), "v05'06'8.da1");
  EXPECT_EQ(hostPath("ROSSI.PER").filename(), "Rossi.per");
  EXPECT_EQ(hostPath("c:bianchi.per").filename(), "BIANCHI.PER");
  // Both spellings now exist side by side, which needs a file system that tells case apart.
  std::ofstream(dir / "ROSSI.PER") << "y";
  EXPECT_EQ(hostPath("ROSSI.PER").filename(), "ROSSI.PER") << "the exact name wins";
}

TEST(Drives, TypedNamePartsThatCouldLeaveTheDirectoryAreRefused) {
  for (const char* safe : {"ROSSI", "V05'06'8", "IK2ABC", "A-B_C", "12345678"}) {
    EXPECT_TRUE(isSafeNamePart(safe)) << safe;
  }
  // A dot is refused even inside a name, as in X.Y: a part is checked without its extension.
  for (const char* unsafe : {"", ".", "..", "../X", "A/B", "A\\B", "C:X", "A B", "A*", "A?", "A\tB",
                             "A\"B", "X.Y", "A|B", "A<B", "\xE8"}) {
    EXPECT_FALSE(isSafeNamePart(unsafe)) << unsafe;
  }
  TempDir dir;
  EXPECT_EQ(fatalTextOf([] { hostPath("C:../ESCAPE"); }), "Nome del file errato");
  EXPECT_EQ(fatalTextOf([] { hostPath("A:/etc/passwd"); }), "Nome del file errato");
  // Eleven characters before the dot, where eight is the limit.
  EXPECT_EQ(fatalTextOf([] { hostPath("NAMETOOLONG.DAT"); }), "Nome del file errato");
}

}  // namespace
