/*
 * Runs the export command in-process through exportWith and checks its exit status, standard
 * output, messages and the files it leaves. A test that needs a contest makes a TempDir, copies
 * the fixture contest into it, changes one input, option or host call, and then exports. Relative
 * names are resolved against that directory, so the TempDir must exist before exportWith is
 * called. The statuses keep three outcomes apart: 0 for a finished export, even one with remarks
 * on standard error, 1 for contest data or output that fails, and 2 for a refused command line.
 * Many tests end by counting directory entries: a whole fixture contest is three files, so a
 * fourth would be an output or a leftover temporary file.
 */
#include "export/export_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <tuple>

#include "export/export_fixture.hpp"
#include "platform/cp437.hpp"
#include "platform/recording_host_calls.hpp"
#include "support/stored_bytes.hpp"

namespace {

// Header values that the contest files do not hold. The expected fixture files were made with
// exactly these, so a test that compares whole files has to pass them. They mix the two spellings
// of an option, "--club=ARI" and a value in a word of its own.
const std::vector<std::string> fixtureOptions = {"--contest", "Campionato Italiano VHF",
                                                 "--club=ARI", "--antenna-height", "12"};

// Takes the arguments by value and appends to the copy. Because the options go last, this does not
// suit arguments that contain "--", after which they would be read as names.
std::vector<std::string> withFixtureOptions(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), fixtureOptions.begin(), fixtureOptions.end());
  return arguments;
}

// Matches a whole line, not a part: "RName=" is found only when its value is empty. The line needs
// a CR LF on both sides, so the very first line of a text is never found.
bool hasLine(const std::string& text, const std::string& line) {
  return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

}  // namespace

// With no -o the output takes the contest's name plus ".EDI" in the log's directory. The empty
// standard error matters too: log and totals agree here, so there is nothing to remark on.
TEST(ExportRun, WritesTheEdiFileBesideTheLog) {
  TempDir dir;
  copyFixtureContest(dir);
  ExportResult result = exportWith(withFixtureOptions({"edi", "V30'06'8"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(fileText(dir / "V30'06'8.EDI"), fileText(exportFixtures / "contest" / "expected.edi"));
  // Nothing else is left behind: no temporary file.
  EXPECT_EQ(fileNames(dir.path()),
            (std::vector<std::string>{"V30'06'8", "V30'06'8.DA1", "V30'06'8.DA2", "V30'06'8.EDI"}));
}

// Three things at once: the name is typed in lower case and still finds "V30'06'8", --dir leads to
// a directory other than the current one, and "-o -" sends the text to standard output. The three
// files counted at the end show that nothing was written beside the log.
TEST(ExportRun, WritesAdifToStandardOutputFromAnotherDirectory) {
  TempDir dir;
  std::filesystem::create_directory(dir / "logs");
  for (const char* name : {"V30'06'8", "V30'06'8.DA1", "V30'06'8.DA2"}) {
    std::filesystem::copy_file(exportFixtures / "contest" / name, dir / "logs" / name);
  }
  ExportResult result =
      exportWith(withFixtureOptions({"adif", "v30'06'8", "-o", "-", "--dir", "logs"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, fileText(exportFixtures / "contest" / "expected.adi"));
  EXPECT_EQ(fileNames(dir / "logs").size(), 3u);
}

TEST(ExportRun, EveryEdiLineIsSevenBitAsciiEndedByCrLf) {
  TempDir dir;
  copyFixtureContest(dir);
  // An ASSERT, because without a finished export there is no out.edi for the byte checks below to
  // read.
  ASSERT_EQ(exportWith({"edi", "V30'06'8", "-o", "out.edi"}).status, 0);
  std::string text = fileText(dir / "out.edi");
  // Goes byte by byte, so a failure names the offset. A line feed must follow a carriage return,
  // and whatever is neither of the two must lie in 32 to 126, which excludes tabs and accented
  // letters in CP437 or UTF-8 alike.
  for (std::size_t at = 0; at < text.size(); ++at) {
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n') {
      EXPECT_EQ(text[at - 1], '\r') << at;
    } else if (byte != '\r') {
      EXPECT_TRUE(byte >= 32 && byte < 127) << at;
    }
  }
  // The loop accepts a text whose last line is not ended, so the ending is checked on its own.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(ExportRun, WithoutTheSummaryFileTheOperatorLinesAreEmpty) {
  TempDir dir;
  copyFixtureContest(dir);
  std::filesystem::remove(dir / "V30'06'8.DA2");
  ExportResult result = exportWith({"edi", "V30'06'8", "-o", "-"});
  EXPECT_EQ(result.status, 0) << result.err;
  // The keys stay in the header with empty values instead of disappearing. TName, PClub and SAntH
  // are empty because no option gives them, PSect falls back to SINGLE, and the call and the
  // claimed figures still come from the totals file and the log.
  for (const char* line : {"RName=", "RAdr1=", "RPoCo=", "RCity=", "PAdr1=", "MOpe1=", "STXEq=",
                           "SPowe=", "SAnte=", "PSect=SINGLE", "TName=", "PClub=", "SAntH=",
                           "PCall=I1XYZ", "CQSOs=5;1", "CWWLs=5;0;1", "CToSc=1554"}) {
    EXPECT_TRUE(hasLine(result.out, line)) << line;
  }
}

TEST(ExportRun, OptionsOverrideTheDefaults) {
  TempDir dir;
  copyFixtureContest(dir);
  // The V in the name would give 145 MHz, so PBand=435 MHz proves that --band wins, and also that
  // 432 MHz is another spelling of the same band. The accent in the contest name is reduced to its
  // plain letter, as EDI text is seven-bit.
  ExportResult result = exportWith({"edi", "V30'06'8", "-o", "-", "--section=SO-FIXED", "--band",
                                    "432 MHz", "--contest", "Trofeo Città"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(hasLine(result.out, "PSect=SO-FIXED"));
  EXPECT_TRUE(hasLine(result.out, "PBand=435 MHz"));
  EXPECT_TRUE(hasLine(result.out, "TName=Trofeo Citta"));
}

// An S contest may have been held on one of several bands, so the name alone cannot settle it. The
// export asks for --band with status 2 and writes nothing, rather than choosing a band.
TEST(ExportRun, AnShfContestNeedsItsBand) {
  TempDir dir;
  // Only the first letter of the name changes. The date part must stay 30'06'8, because the totals
  // file holds that date and a mismatch is refused.
  for (const char* name : {"", ".DA1"}) {
    std::filesystem::copy_file(exportFixtures / "contest" / ("V30'06'8" + std::string(name)),
                               dir / ("S30'06'8" + std::string(name)));
  }
  ExportResult refused = exportWith({"adif", "S30'06'8"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--band"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "S30'06'8.ADI"));
  ExportResult done = exportWith({"adif", "S30'06'8", "--band", "10 GHz", "-o", "-"});
  EXPECT_EQ(done.status, 0) << done.err;
  // Four header lines and one line for each of the six records, the duplicate included.
  EXPECT_EQ(std::count(done.out.begin(), done.out.end(), '\n'), 4 + 6);
  // The 3 in the tag is the length of the value "3cm", the ADIF name of the 10 GHz band.
  EXPECT_NE(done.out.find("<BAND:3>3cm"), std::string::npos);
}

TEST(ExportRun, TheTotalsComeFromTheLogAndADisagreeingTotalsFileIsReported) {
  TempDir dir;
  copyFixtureContest(dir);
  // A well-formed totals file whose score and farthest station differ from the log's: 1000 points
  // against 1360, I4BBB/P against OE5EEE. It must be readable, or the export would stop with
  // status 1 instead of remarking on it.
  writeBytes(dir / "V30'06'8.DA1",
             totalsBytes({"2008", "06", "30", "I1XYZ", "JN45AB", 1000, 5, "I4BBB/P", 312}));
  // The stored QRBs add up to 1360 under this rule, the figure the undamaged totals file carries,
  // so the 1000 in the file has visibly not been used.
  ExportResult result = exportWith({"edi", "V30'06'8", "-o", "-", "--points", "qrb"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(hasLine(result.out, "CQSOP=1360"));
  EXPECT_TRUE(hasLine(result.out, "CODXC=OE5EEE;JN78CD;582"));
  EXPECT_NE(result.err.find("DA1"), std::string::npos) << result.err;
}

// Each damaged or missing input: its status, a word of its one-line message,
// and no file under the final name, not even over an older one.
TEST(ExportRun, MissingOrDamagedInputsStopWithOneLineAndNoFile) {
  // In the log rows each text is one 37-byte record: time 4, call 10, sent 6, received 6, locator
  // 6, QRB 5. The first row has one byte more, so the log becomes 5 * 37 + 38 = 223 bytes, the
  // number its message must give. The report "59O001" holds a letter O where a zero belongs. June
  // 31 is no date at all, while the three rows after it are real dates that disagree with the
  // name's day, month or final digit of the year.
  struct Case {
    const char* name;
    const char* file;  // the file to replace, or remove when bytes is null
    const char* bytes;
    const char* message;  // a part of the message
  } cases[] = {
      {"missing log", "V30'06'8", nullptr, "log del contest non trovato"},
      {"missing totals", "V30'06'8.DA1", nullptr, "V30'06'8.DA1: file dei totali"},
      {"log not whole records", "V30'06'8", "1400IK2AAA    590001590123JN45FO   85X", "223"},
      {"bad time", "V30'06'8", "14x0IK2AAA    590001590123JN45FO   85", "record 6 (ora)"},
      {"bad locator", "V30'06'8", "1400IK2AAA    590001590123jn45fo   85", "locatore"},
      {"blank call", "V30'06'8", "1400          590001590123JN45FO   85", "nominativo"},
      {"bad report", "V30'06'8", "1400IK2AAA    59O001590123JN45FO   85", "rapporto inviato"},
      {"short totals", "V30'06'8.DA1", "2008\r\n06\r\n30\r\nI1XYZ\r\n", "4 righe invece di 9"},
      {"bad date", "V30'06'8.DA1",
       "2008\r\n06\r\n31\r\nI1XYZ\r\nJN45AB\r\n 1360\r\n 6\r\n9A1DDD\r\n 412\r\n", "data"},
      // One field of the date other than the name's at a time.
      {"other month", "V30'06'8.DA1",
       "2008\r\n07\r\n30\r\nI1XYZ\r\nJN45AB\r\n 1360\r\n 6\r\n9A1DDD\r\n 412\r\n", "nome"},
      {"other day", "V30'06'8.DA1",
       "2008\r\n06\r\n29\r\nI1XYZ\r\nJN45AB\r\n 1360\r\n 6\r\n9A1DDD\r\n 412\r\n", "nome"},
      {"other year", "V30'06'8.DA1",
       "2007\r\n06\r\n30\r\nI1XYZ\r\nJN45AB\r\n 1360\r\n 6\r\n9A1DDD\r\n 412\r\n", "nome"},
      {"short summary", "V30'06'8.DA2", "FIXED   \r\n  ###\r\n", "2 righe invece di 14"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    copyFixtureContest(dir);
    // An earlier export stands under the final name, so the test can tell a refusal that leaves it
    // alone from one that empties or deletes it.
    writeBytes(dir / "V30'06'8.EDI", "older");
    if (c.bytes) {
      std::string bytes = c.bytes;
      // A damaged record stands after five good ones.
      if (std::string(c.file) == "V30'06'8") {
        // The good records in front make the message's record number meaningful: the damaged one
        // has to be reported as record 6, counted from 1.
        bytes = fileText(dir / c.file).substr(0, 5 * 37) + bytes;
      }
      writeBytes(dir / c.file, bytes);
    } else {
      std::filesystem::remove(dir / c.file);
    }
    ExportResult result = exportWith({"edi", "V30'06'8"});
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.name << ": " << result.err;
    // One line feed means one message: the first fault stops the export and no later complaint is
    // added to it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.name;
    EXPECT_EQ(fileText(dir / "V30'06'8.EDI"), "older") << c.name;
    // Three inputs and the older EDI file make four; a row without bytes removed one input, which
    // leaves three.
    EXPECT_EQ(fileNames(dir.path()).size(), c.bytes ? 4u : 3u) << c.name;
  }
}

// Read exactly: a line too many shifts every later field, so it is refused
// like a line too few; empty lines at the end, as an editor leaves them,
// are not a line too many. A log longer than any contest is refused too.
TEST(ExportRun, CompanionFilesWithLinesTooManyAndLogsTooLongAreDamaged) {
  const std::string log = fileText(exportFixtures / "contest" / "V30'06'8");
  // Repeats the first record until there are 601, one above the limit of 600. Each one is valid in
  // itself, so only their number can be the reason for the refusal.
  std::string tooLong;
  while (tooLong.size() < 601 * 37) tooLong += log.substr(0, 37);
  const struct {
    const char* file;
    std::string bytes;
    const char* message;  // none: exported
  } cases[] = {
      {"V30'06'8.DA2", fileText(exportFixtures / "damaged" / "summary_extra_line.DA2"),
       "File V30'06'8.DA2 danneggiato: righe in piu'"},
      {"V30'06'8.DA2", fileText(exportFixtures / "damaged" / "summary_lone_cr.DA2"),
       "File V30'06'8.DA2 danneggiato: righe in piu'"},
      {"V30'06'8.DA1", fileText(exportFixtures / "damaged" / "totals_extra_line.DA1"),
       "File V30'06'8.DA1 danneggiato: righe in piu'"},
      {"V30'06'8", tooLong, "601 QSO, un contest ne ha al massimo 600"},
      {"V30'06'8.DA2", fileText(exportFixtures / "damaged" / "summary_empty_lines_at_end.DA2"),
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "empty lines at the end");
    TempDir dir;
    copyFixtureContest(dir);
    writeBytes(dir / c.file, c.bytes);
    ExportResult result = exportWith({"edi", "V30'06'8"});
    // The row without a message is the counterpart of the others: the same file with empty lines
    // at its end has to export, so the checks for a refusal are skipped.
    if (c.message == nullptr) {
      EXPECT_EQ(result.status, 0) << result.err;
      continue;
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "V30'06'8.EDI"));
  }
}

TEST(ExportRun, WrongCommandLinesAreRefused) {
  TempDir dir;
  copyFixtureContest(dir);
  // Among these, the name may not contain a path, and its first letter must be a known one, so
  // "X30'06'8" fails. "--version=1" gives a value to an option that takes none. After "--" every
  // word is positional: "--help" there asks for no help and leaves the contest name lacking, and
  // the last "-o" counts as a third name.
  for (std::vector<std::string> arguments : std::vector<std::vector<std::string>>{
           {},
           {"edi"},
           {"csv", "V30'06'8"},
           {"edi", "../V30'06'8"},
           {"edi", "V30'06'8/../../x"},
           {"edi", "X30'06'8"},
           {"edi", "V30'06'8", "--band"},
           {"edi", "V30'06'8", "--band", "146 MHz"},
           {"edi", "V30'06'8", "--points", "km"},
           {"edi", "V30'06'8", "-x"},
           {"edi", "V30'06'8", "--output"},
           {"edi", "V30'06'8", "--version=1"},
           {"--", "--help"},
           {"edi", "--", "V30'06'8", "-o"},
           {"edi", "V30'06'8", "--colour", "red"},
           {"edi", "V30'06'8", "V30'06'8"},
       }) {
    ExportResult result = exportWith(arguments);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  // Still only the three inputs: a command line is refused before any output is created.
  EXPECT_EQ(fileNames(dir.path()).size(), 3u);
}

// A refused command line says what would have been right.
TEST(ExportRun, RefusalsNameTheValidValues) {
  TempDir dir;
  copyFixtureContest(dir);
  // The list of bands is checked in two rows with the same arguments, one for its beginning and
  // one for its end with the closing bracket, so the test does not have to repeat the whole list.
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"csv", "V30'06'8"}, "formato sconosciuto: csv (edi, adif, cabrillo o report)"},
      {{"edi", "V30'06'8", "--band", "146 MHz"},
       "banda sconosciuta: 146 MHz (una di: 50 MHz, 70 MHz, 145 MHz, 435 MHz, 1,3 GHz"},
      {{"edi", "V30'06'8", "--band", "146 MHz"}, "120 GHz, 144 GHz, 248 GHz)"},
      {{"edi", "V30'06'8", "V30'06'8"}, "troppi argomenti: V30'06'8 e' di troppo"},
      {{"edi"}, "servono il formato (edi, adif, cabrillo o report) e il nome del contest"},
      {{"cabrillo", "V30'06'8", "--power", "100W"}, "potenza sconosciuta: 100W (HIGH, LOW o QRP)"},
  };
  for (const Case& c : cases) {
    ExportResult result = exportWith(c.arguments);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

// Needs no TempDir, since help is given without looking for a contest.
TEST(ExportRun, HelpExplainsEveryOption) {
  ExportResult result = exportWith({"--help"});
  EXPECT_EQ(result.status, 0);
  // The entry "--  " has two blanks after the dashes so that it finds the line about the bare "--"
  // and not the start of a long option.
  for (const char* option : {"-d, --dir",
                             "-o, --output",
                             "--contest",
                             "--section",
                             "--band",
                             "--club",
                             "--antenna-height",
                             "-h, --help",
                             "--version",
                             "--points iaru|qrb",
                             "-oFILE",
                             "--  ",
                             "edi",
                             "adif",
                             "cabrillo",
                             "report",
                             "NOME.HTML",
                             ".DA1",
                             ".DA2",
                             "1,3 GHz",
                             "248 GHz",
                             "145 MHz"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

// The directory of the output does not exist. The export does not create it: the message names the
// path as it was given, and the three inputs remain the only entries.
TEST(ExportRun, AFailedWriteLeavesNoFile) {
  TempDir dir;
  copyFixtureContest(dir);
  ExportResult result = exportWith({"edi", "V30'06'8", "-o", "missing/out.edi"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("missing/out.edi"), std::string::npos) << result.err;
  EXPECT_EQ(fileNames(dir.path()).size(), 3u);
}

TEST(ExportRun, VersionAndTheFormsOfAnOptionsValue) {
  ExportResult version = exportWith({"--version"});
  EXPECT_EQ(version.status, 0);
  // TRAFILOG_VERSION has to be a string literal, because it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.out, "trafilog-export " TRAFILOG_VERSION "\n");

  TempDir dir;
  copyFixtureContest(dir);
  const std::string expected = fileText(exportFixtures / "contest" / "expected.edi");
  struct Case {
    std::vector<std::string> arguments;
    const char* written;
  } cases[] = {
      {{"edi", "V30'06'8", "-oa.edi"}, "a.edi"},
      {{"edi", "V30'06'8", "--output=b.edi"}, "b.edi"},
      {{"-o", "c.edi", "edi", "V30'06'8"}, "c.edi"},
      // After "--" a word that looks like an option is a file name.
      {{"edi", "-o", "-d.edi", "--", "V30'06'8"}, "-d.edi"},
  };
  // Not const, as each row's arguments are extended in place.
  for (Case& c : cases) {
    // The options go in front, unlike in withFixtureOptions: in the last row anything appended
    // would stand after "--" and be taken for more names. That row also shows that -o accepts a
    // value beginning with a dash.
    c.arguments.insert(c.arguments.begin(), fixtureOptions.begin(), fixtureOptions.end());
    ExportResult result = exportWith(c.arguments);
    EXPECT_EQ(result.status, 0) << c.written << ": " << result.err;
    EXPECT_EQ(fileText(dir / c.written), expected) << c.written;
  }
}

// PBand and the points of each band option: the default band names as the
// handbook writes them, the other spellings, and the stored QRB on request.
TEST(ExportRun, BandNamesAndPointsInTheEdiHeader) {
  // The score follows the points rule alone: 1554 under the default and under "iaru", 1360 from
  // the stored QRBs, whatever the band. The longest distance stays 582 under both, as it is
  // measured and not taken from the points. The S rows need a band option to be exported at all.
  struct Case {
    const char* letter;
    std::vector<std::string> options;
    const char* band;
    const char* score;
    const char* longest;
  } cases[] = {
      {"V", {}, "PBand=145 MHz", "CToSc=1554", "CODXC=OE5EEE;JN78CD;582"},
      {"V", {"--band", "144 MHz"}, "PBand=145 MHz", "CToSc=1554", "CODXC=OE5EEE;JN78CD;582"},
      {"U", {}, "PBand=435 MHz", "CToSc=1554", "CODXC=OE5EEE;JN78CD;582"},
      {"U", {"--band=432 MHz"}, "PBand=435 MHz", "CToSc=1554", "CODXC=OE5EEE;JN78CD;582"},
      {"S", {"--band", "1.3 GHz"}, "PBand=1,3 GHz", "CToSc=1554", "CODXC=OE5EEE;JN78CD;582"},
      {"S", {"--band", "248 GHz"}, "PBand=248 GHz", "CToSc=1554", "CODXC=OE5EEE;JN78CD;582"},
      {"V", {"--points", "qrb"}, "PBand=145 MHz", "CToSc=1360", "CODXC=OE5EEE;JN78CD;582"},
      {"V", {"--points=iaru"}, "PBand=145 MHz", "CToSc=1554", "CODXC=OE5EEE;JN78CD;582"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // The new letter goes before an unchanged date, so the copied totals file still agrees with
    // the name.
    std::string name = c.letter + std::string("30'06'8");
    for (const char* extension : {"", ".DA1"}) {
      std::filesystem::copy_file(exportFixtures / "contest" / ("V30'06'8" + std::string(extension)),
                                 dir / (name + extension));
    }
    std::vector<std::string> arguments = {"edi", name, "-o", "-"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ExportResult result = exportWith(arguments);
    ASSERT_EQ(result.status, 0) << c.band << ": " << result.err;
    EXPECT_TRUE(hasLine(result.out, c.band)) << c.band;
    EXPECT_TRUE(hasLine(result.out, c.score)) << c.band << " " << c.score;
    EXPECT_TRUE(hasLine(result.out, c.longest)) << c.band << " " << c.longest;
  }
}

// The default extension for Cabrillo is ".LOG". The comparison covers the whole file, so the
// claimed score in it is fixed by expected.log, and the EDI export after it shows the same
// contest's score in the other format.
TEST(ExportRun, CabrilloOfTheFixtureContest) {
  TempDir dir;
  copyFixtureContest(dir);
  ExportResult result = exportWith(withFixtureOptions({"cabrillo", "V30'06'8"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(fileText(dir / "V30'06'8.LOG"), fileText(exportFixtures / "contest" / "expected.log"));
  // Its claimed score is the EDI file's.
  ExportResult edi = exportWith({"edi", "V30'06'8", "-o", "-"});
  EXPECT_TRUE(hasLine(edi.out, "CToSc=1554"));
}

// Each header option and the log summary's station kind in the Cabrillo
// header; a tag nobody gave a value is left out, never guessed.
TEST(ExportRun, CabrilloHeaderOptions) {
  // The power is accepted in any mix of cases and written in capitals, as "low" and "High" show.
  // The station kind is stored padded with blanks, "FIXED   ", and must come out without them,
  // since hasLine compares the whole line.
  struct Case {
    std::vector<std::string> options;
    const char* stationKind;  // the .DA2's first line, or nullptr for no .DA2
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } cases[] = {
      {{"--club", "ARI Milano", "--power", "low"},
       "PORTABLE",
       {"CLUB: ARI Milano", "CATEGORY-POWER: LOW", "CATEGORY-STATION: PORTABLE",
        "CATEGORY-TRANSMITTER: ONE"},
       {}},
      {{"--power=QRP"}, "FIXED   ", {"CATEGORY-POWER: QRP", "CATEGORY-STATION: FIXED"}, {"CLUB:"}},
      {{"--power", "High"},
       nullptr,
       {"CATEGORY-POWER: HIGH", "CATEGORY-TRANSMITTER: ONE"},
       {"CATEGORY-STATION:", "CLUB:"}},
      {{}, "FIXED   ", {"CATEGORY-STATION: FIXED"}, {"CATEGORY-POWER:", "CLUB:"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    copyFixtureContest(dir);
    if (c.stationKind) {
      std::string summary = fileText(dir / "V30'06'8.DA2");
      // Replaces the text before the first CR LF and keeps everything from there on, so the
      // summary still has the number of lines the reader insists on.
      writeBytes(dir / "V30'06'8.DA2", c.stationKind + summary.substr(summary.find("\r\n")));
    } else {
      std::filesystem::remove(dir / "V30'06'8.DA2");
    }
    std::vector<std::string> arguments = {"cabrillo", "V30'06'8", "-o", "-"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ExportResult result = exportWith(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(result.out, line)) << line;
    for (const std::string& tag : c.absent) {
      // The CR LF in front ties the search to the start of a line, so the same letters inside
      // another line do not count.
      EXPECT_EQ(result.out.find("\r\n" + tag), std::string::npos) << tag;
    }
  }
}

// Contest robots sort a Cabrillo log by its CONTEST: line.
TEST(ExportRun, ACabrilloWithoutContestNameSaysSo) {
  TempDir dir;
  copyFixtureContest(dir);
  // A missing contest name is remarked on but does not stop the export: the status stays 0 and the
  // CONTEST: line is written with nothing after its blank.
  ExportResult without = exportWith({"cabrillo", "V30'06'8", "-o", "-"});
  EXPECT_EQ(without.status, 0);
  EXPECT_TRUE(hasLine(without.out, "CONTEST: "));
  EXPECT_NE(without.err.find("--contest"), std::string::npos) << without.err;
  ExportResult with = exportWith({"cabrillo", "V30'06'8", "-o", "-", "--contest", "IARU VHF"});
  EXPECT_EQ(with.err.find("--contest"), std::string::npos) << with.err;
}

// Without the log summary file: one operator, no names; an SHF band's
// Cabrillo names; the stored QRB as the claimed score.
TEST(ExportRun, CabrilloOfAnShfContestWithoutSummary) {
  TempDir dir;
  for (const char* extension : {"", ".DA1"}) {
    std::filesystem::copy_file(exportFixtures / "contest" / ("V30'06'8" + std::string(extension)),
                               dir / ("S30'06'8" + std::string(extension)));
  }
  ExportResult result =
      exportWith({"cabrillo", "S30'06'8", "--band", "10 GHz", "--points", "qrb", "-o", "-"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The report of a phone contact has two digits and is padded on the left to the width of a
  // three-digit one, hence the extra blank before each 59. The score is 1360 because of --points
  // qrb.
  for (const char* line :
       {"CONTEST: ", "CATEGORY-BAND: 10G", "CATEGORY-OPERATOR: SINGLE-OP", "CLAIMED-SCORE: 1360",
        "QSO:   10G PH 2008-06-30 1400 I1XYZ          59 001  JN45AB IK2AAA"
        "         59 123  JN45FO",
        "END-OF-LOG:"}) {
    // Only the end of the line is tied down here, so these texts may also match the tail of a
    // longer line.
    EXPECT_NE(result.out.find(std::string(line) + "\r\n"), std::string::npos) << line;
  }
  for (const char* tag : {"OPERATORS:", "NAME:", "ADDRESS:"}) {
    EXPECT_EQ(result.out.find(tag), std::string::npos) << tag;
  }
}

TEST(ExportRun, FaultsInjectedThroughTheHostCallsLeaveNoFile) {
  // The reason in the program's Italian words, never the system's English.
  const std::tuple<const char*, int, const char*> cases[] = {{"write", ENOSPC, "Disco pieno"},
                                                             {"fsync", EIO, "Errore di supporto"},
                                                             {"rename", EROFS, "Permesso negato"}};
  // The three calls are successive steps of a safe replacement: fill a temporary file, force it to
  // disk, rename it to the final name. Failing each in turn shows that the temporary file is
  // removed wherever the sequence breaks off.
  for (const auto& [call, error, reason] : cases) {
    TempDir dir;
    copyFixtureContest(dir);
    RecordingHostCalls host;
    host.failures[call] = error;
    // Puts the recording host in place of the real calls until the end of this round. The host is
    // declared first, so it outlives the override that refers to it.
    HostCallsOverride seam(host);
    ExportResult result = exportWith({"edi", "V30'06'8"});
    EXPECT_EQ(result.status, 1) << call;
    EXPECT_NE(result.err.find("impossibile scrivere"), std::string::npos) << call << result.err;
    EXPECT_NE(result.err.find(reason), std::string::npos) << call << result.err;
    // Searches for the system's own text for the same error number, which must not appear even
    // beside the Italian one.
    EXPECT_EQ(result.err.find(std::strerror(error)), std::string::npos) << call << result.err;
    EXPECT_EQ(fileNames(dir.path()).size(), 3u) << call;
    // The inputs were read through the same seam.
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "open V30'06'8.DA1"),
              host.calls.end())
        << call;
  }
}

TEST(ExportRun, TheSummaryFileIsReadOneValueALineAsTheSummarySheetReadsIt) {
  TempDir dir;
  copyFixtureContest(dir);
  std::string summary = fileText(dir / "V30'06'8.DA2");
  // The file is stored in CP437, where the accented letter is one byte, so the text must be
  // converted before it can be found. The blanks belong to the stored value and are replaced along
  // with it.
  const std::string name = cp437("Niccolò Bianchi         ");
  // A value that opens with a quote ends at the closing one: "Radio" is kept and the rest of that
  // line is dropped. The following values must not move, so the address, postcode, city and
  // equipment are checked as well.
  summary.replace(summary.find(name), name.size(), "\"Radio\" Club Nord");
  writeBytes(dir / "V30'06'8.DA2", summary);
  ExportResult result = exportWith({"edi", "V30'06'8", "-o", "-"});
  EXPECT_EQ(result.status, 0) << result.err;
  for (const char* line : {"RName=Radio", "RAdr1=Via Dante", "RPoCo=06012", "RCity=Trestina",
                           "RAdr2=PG", "STXEq=IC-9700"}) {
    EXPECT_TRUE(hasLine(result.out, line)) << line;
  }
}
