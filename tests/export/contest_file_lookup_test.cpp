#include <gtest/gtest.h>

#include <filesystem>

#include "export/export_fixture.hpp"

namespace {

const std::string damagedTotals = "2008\r\n06\r\n30\r\n";

// The fixture contest with its totals file under two names that differ only
// in case, one of them damaged.
void twoTotalsFiles(const TempDir& dir, const char* sound, const char* damaged) {
  copyFixtureContest(dir);
  std::filesystem::rename(dir / "V30'06'8.DA1", dir / sound);
  writeBytes(dir / damaged, damagedTotals);
}

}  // namespace

// The export finds a contest file as the program does: the exact name, else
// the first in name order of the names that differ from it only in case.
TEST(ContestFileLookup, TheExactNameElseTheFirstInNameOrder) {
  struct Case {
    const char* sound;
    const char* damaged;
    bool exported;
  } cases[] = {
      {"V30'06'8.DA1", "V30'06'8.da1", true},
      {"V30'06'8.da1", "V30'06'8.DA1", false},
      {"V30'06'8.Da1", "V30'06'8.dA1", true},
      {"V30'06'8.dA1", "V30'06'8.Da1", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    twoTotalsFiles(dir, c.sound, c.damaged);
    ExportResult result = exportWith({"edi", "V30'06'8", "-o", "-"});
    EXPECT_EQ(result.status, c.exported ? 0 : 1) << c.sound << ": " << result.err;
    if (!c.exported) {
      EXPECT_NE(result.err.find("3 righe invece di 9"), std::string::npos) << result.err;
    }
  }
}

// A name that is found but is no regular file is refused, not passed over.
TEST(ContestFileLookup, AFoundNameThatIsNoRegularFileIsRefused) {
  for (const char* name : {"V30'06'8", "V30'06'8.DA1", "v30'06'8.da2"}) {
    TempDir dir;
    copyFixtureContest(dir);
    std::filesystem::remove(dir / (std::string(name) == "v30'06'8.da2" ? "V30'06'8.DA2" : name));
    std::filesystem::create_directory(dir / name);
    ExportResult result = exportWith({"edi", "V30'06'8", "-o", "-"});
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_NE(result.err.find(": non è un file regolare"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << name;
  }
}
