#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "export/export_fixture.hpp"
#include "platform/cp437.hpp"

namespace {

const std::string expectedEdi = fileText(exportFixtures / "contest" / "expected.edi");
const std::vector<std::string> fixtureOptions = {"--contest", "Campionato Italiano VHF",
                                                 "--club=ARI", "--antenna-height", "12"};

ExportResult ediInto(const std::filesystem::path& output) {
  std::vector<std::string> arguments = {"edi", "V30'06'8", "-o", output.string()};
  arguments.insert(arguments.end(), fixtureOptions.begin(), fixtureOptions.end());
  return exportWith(arguments);
}

mode_t nodeKind(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// The record's call field (columns 5-14) replaced in the fixture's log.
void storeCall(const TempDir& dir, int record, const std::string& cp437Call) {
  std::string log = fileText(dir / "V30'06'8");
  std::string field = cp437Call;
  field.resize(10, ' ');
  log.replace(static_cast<std::size_t>(record) * 37 + 4, 10, field);
  writeBytes(dir / "V30'06'8", log);
}

}  // namespace

// A node that is not a regular file is written into and stays what it was;
// a symbolic link to a regular file keeps leading to it.
TEST(ExportEdges, OutputsThatAreNotRegularFilesAreWrittenIntoAndKept) {
  TempDir dir;
  copyFixtureContest(dir);

  if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    ExportResult result = ediInto(dir / "null");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(nodeKind(dir / "null"), S_IFCHR);
  } else {
    ADD_FAILURE() << "no device node can be made here (not root?)";
  }

  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::future<std::string> read =
      std::async(std::launch::async, [&dir] { return fileText(dir / "fifo"); });
  ExportResult result = ediInto(dir / "fifo");
  EXPECT_EQ(result.status, 0) << result.err;
  if (read.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    // Nothing opened the FIFO: let the reader go.
    ::close(::open((dir / "fifo").c_str(), O_WRONLY | O_NONBLOCK));
  }
  EXPECT_EQ(read.get(), expectedEdi);
  EXPECT_EQ(nodeKind(dir / "fifo"), S_IFIFO);

  writeBytes(dir / "real.edi", "older");
  std::filesystem::create_symlink("real.edi", dir / "link.edi");
  result = ediInto(dir / "link.edi");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(nodeKind(dir / "link.edi"), S_IFLNK);
  EXPECT_EQ(fileText(dir / "real.edi"), expectedEdi);

  // No temporary file is left beside any of them.
  EXPECT_EQ(fileNames(dir.path()),
            (std::vector<std::string>{"V30'06'8", "V30'06'8.DA1", "V30'06'8.DA2", "fifo",
                                      "link.edi", "null", "real.edi"}));
}

// The name beside the log was chosen by nobody: a link planted there, to a
// file outside or to nothing, is replaced and never written through.
TEST(ExportEdges, ALinkPlantedAtTheNameBesideTheLogIsReplaced) {
  for (const char* target : {"outside.txt", "nothing.txt"}) {
    TempDir dir;
    copyFixtureContest(dir);
    std::filesystem::create_directory(dir / "elsewhere");
    writeBytes(dir / "elsewhere" / "outside.txt", "keep me");
    std::filesystem::create_symlink(dir / "elsewhere" / target, dir / "V30'06'8.EDI");
    std::vector<std::string> arguments = {"edi", "V30'06'8"};
    arguments.insert(arguments.end(), fixtureOptions.begin(), fixtureOptions.end());
    ExportResult result = exportWith(arguments);
    EXPECT_EQ(result.status, 0) << target << ": " << result.err;
    EXPECT_EQ(fileText(dir / "elsewhere" / "outside.txt"), "keep me") << target;
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere" / "nothing.txt")) << target;
    EXPECT_EQ(nodeKind(dir / "V30'06'8.EDI"), S_IFREG) << target;
    EXPECT_EQ(fileText(dir / "V30'06'8.EDI"), expectedEdi) << target;
  }
}

// Texts from the contest files that hold a delimiter of the format, and
// calls with characters no format carries: each written without them, the
// contact still claimed, each call said on standard error as stored.
TEST(ExportEdges, DelimitersAndOddCallCharactersNeverReachTheOutput) {
  struct Case {
    const char* name;
    const char* ownCall;  // UTF-8
    const char* workedCall;
    const char* format;
    std::vector<const char*> written;  // parts of the output
    const char* absent;                // never in the output
    std::vector<const char*> said;     // parts of standard error
  } cases[] = {
      {"own call <EOH>",
       "<EOH>",
       "I4BBB/P",
       "adif",
       {"Log TRAFILOG V30'06'8 EOH\r\n", "<STATION_CALLSIGN:3>EOH "},
       "TRAFILOG V30'06'8 <",
       {"nominativo della stazione \"<EOH>\" scritto come EOH\n"}},
      {"semicolon and accent in a call",
       "I1XYZ",
       "I4bbà;P",
       "edi",
       {"\r\n080630;1835;I4BBAP;2;599;002;579;045;;JN54QL;272;;N;;\r\n", "CQSOs=5;1\r\n"},
       "I4bb",
       {"QSO 002: nominativo \"I4bbà;P\" scritto come I4BBAP\n"}},
      {"blank inside a call",
       "I1 XYZ",
       "IK2 AAA",
       "cabrillo",
       {"CALLSIGN: I1XYZ\r\n",
        "QSO:   144 CW 2008-06-30 1835 I1XYZ         599 002  JN45AB IK2AAA "},
       "I1 XYZ",
       {"QSO 002: nominativo \"IK2 AAA\" scritto come IK2AAA\n",
        "nominativo della stazione \"I1 XYZ\" scritto come I1XYZ\n"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    copyFixtureContest(dir);
    std::string totals = fileText(dir / "V30'06'8.DA1");
    totals.replace(totals.find("I1XYZ "), 6, cp437(c.ownCall) + " ");
    writeBytes(dir / "V30'06'8.DA1", totals);
    storeCall(dir, 1, cp437(c.workedCall));
    ExportResult result = exportWith({c.format, "V30'06'8", "-o", "-"});
    ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
    for (const char* part : c.written) {
      EXPECT_NE(result.out.find(part), std::string::npos) << c.name << ": " << part;
    }
    EXPECT_EQ(result.out.find(c.absent), std::string::npos) << c.name;
    for (const char* part : c.said) {
      EXPECT_NE(result.err.find(part), std::string::npos) << c.name << ": " << result.err;
    }
  }
}

// A semicolon in a header text of the summary file or the command line would
// split an EDI field.
TEST(ExportEdges, EdiHeaderTextsCarryNoSemicolon) {
  TempDir dir;
  copyFixtureContest(dir);
  std::string summary = fileText(dir / "V30'06'8.DA2");
  summary.replace(summary.find("IC-9700"), 7, "IC;9700");
  writeBytes(dir / "V30'06'8.DA2", summary);
  ExportResult result = exportWith({"edi", "V30'06'8", "-o", "-", "--contest", "Trofeo;A"});
  ASSERT_EQ(result.status, 0) << result.err;
  for (const char* line :
       {"\r\nTName=TrofeoA\r\n", "\r\nSTXEq=IC9700\r\n", "\r\nTDate=20080630;20080701\r\n"}) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
  }
}
