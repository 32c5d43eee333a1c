#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "export/export_fixture.hpp"

namespace {

// The built program's exit status, its standard output in `out.txt` and its
// messages in `err.txt` of the current directory.
int runBinary(const std::string& arguments) {
  // Its standard input is an empty pipe, never a terminal.
  std::string command =
      std::string("true | '") + TRAFILOG_EXPORT_BINARY + "' " + arguments + " >out.txt 2>err.txt";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ExportBinary, WritesTheFixtureContestAndFailsClearly) {
  TempDir dir;
  copyFixtureContest(dir);
  EXPECT_EQ(runBinary("edi \"V30'06'8\" --contest 'Campionato Italiano VHF' --club ARI "
                      "--antenna-height 12"),
            0)
      << fileText(dir / "err.txt");
  EXPECT_EQ(fileText(dir / "V30'06'8.EDI"), fileText(exportFixtures / "contest" / "expected.edi"));

  EXPECT_EQ(runBinary("--help"), 0);
  EXPECT_NE(fileText(dir / "out.txt").find("--antenna-height"), std::string::npos);

  std::filesystem::remove(dir / "V30'06'8.DA1");
  EXPECT_EQ(runBinary("adif \"V30'06'8\""), 1);
  EXPECT_NE(fileText(dir / "err.txt").find("V30'06'8.DA1"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "V30'06'8.ADI"));
}

// /dev/stdout leads through /proc to the program's own descriptor: whether
// that is a file or a pipe, the text goes into it and nothing is renamed.
TEST(ExportBinary, DevStdoutIsWrittenIntoAsAFileAndAsAPipe) {
  TempDir dir;
  copyFixtureContest(dir);
  const std::string expected = fileText(exportFixtures / "contest" / "expected.edi");
  const std::string options = " --contest 'Campionato Italiano VHF' --club ARI --antenna-height 12";
  EXPECT_EQ(runBinary("edi \"V30'06'8\" -o /dev/stdout" + options), 0) << fileText(dir / "err.txt");
  EXPECT_EQ(fileText(dir / "out.txt"), expected);
  std::string piped = std::string("'") + TRAFILOG_EXPORT_BINARY +
                      "' edi \"V30'06'8\" -o/dev/stdout" + options + " <out.txt | cat >piped.txt";
  EXPECT_EQ(std::system(piped.c_str()), 0);
  EXPECT_EQ(fileText(dir / "piped.txt"), expected);
  EXPECT_EQ(fileNames(dir.path()),
            (std::vector<std::string>{"V30'06'8", "V30'06'8.DA1", "V30'06'8.DA2", "err.txt",
                                      "out.txt", "piped.txt"}));
}
