#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_fixture.hpp"
#include "platform/cp437.hpp"
#include "printing/print_log_sheets.hpp"
#include "printing/sheet_test_support.hpp"
#include "support/ui_fixture.hpp"

// The fixture contest V30'06'8 (I1XYZ at JN45AB, 30 June 2008) on paper and
// in the three electronic logs, contact by contact: the 37 stored bytes, the
// log sheet's line (UTF-8 here), the EDI line, the ADIF record and the
// Cabrillo line (X-QSO, not claimed, for the duplicate).
// The exports claim the stored QRB (--points qrb), as the paper does.

namespace {

struct ContactRow {
  std::string_view record;
  std::string_view sheet;
  std::string_view edi;
  std::string_view adif;
  std::string_view cabrillo;
};

// clang-format off
const ContactRow fixtureContest[] = {
    {"1400IK2AAA    590001590123JN45FO   85",
     " ║30│ 14.00 │  IK2AAA     │  59 001 │  59 123 │  JN45FO │   SSB  │     │   85║",
     "080630;1400;IK2AAA;1;59;001;59;123;;JN45FO;85;;N;;",
     "<CALL:6>IK2AAA <QSO_DATE:8>20080630 <TIME_ON:4>1400 <BAND:2>2m <MODE:3>SSB <RST_SENT:2>59 <RST_RCVD:2>59 <STX:1>1 <SRX:3>123 <GRIDSQUARE:6>JN45FO <MY_GRIDSQUARE:6>JN45AB <STATION_CALLSIGN:5>I1XYZ <DISTANCE:2>85 <ANT_AZ:2>28 <EOR>",
     "QSO:   144 PH 2008-06-30 1400 I1XYZ          59 001  JN45AB IK2AAA         59 123  JN45FO"},
    {"1835I4BBB/P   599002579045JN54QL  312",
     " ║30│ 18.35 │  I4BBB/P    │  599002 │  579045 │  JN54QL │   CW   │     │  312║",
     "080630;1835;I4BBB/P;2;599;002;579;045;;JN54QL;312;;N;;",
     "<CALL:7>I4BBB/P <QSO_DATE:8>20080630 <TIME_ON:4>1835 <BAND:2>2m <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>579 <STX:1>2 <SRX:2>45 <GRIDSQUARE:6>JN54QL <MY_GRIDSQUARE:6>JN45AB <STATION_CALLSIGN:5>I1XYZ <DISTANCE:3>312 <ANT_AZ:3>103 <EOR>",
     "QSO:   144 CW 2008-06-30 1835 I1XYZ         599 002  JN45AB I4BBB/P       579 045  JN54QL"},
    {"2358IW3CCC    590003599010JN55AB  250",
     " ║30│ 23.58 │  IW3CCC     │  59 003 │  599010 │  JN55AB │  SSB/CW│     │  250║",
     "080630;2358;IW3CCC;3;59;003;599;010;;JN55AB;250;;N;;",
     "<CALL:6>IW3CCC <QSO_DATE:8>20080630 <TIME_ON:4>2358 <BAND:2>2m <MODE:3>SSB <RST_SENT:2>59 <RST_RCVD:3>599 <STX:1>3 <SRX:2>10 <GRIDSQUARE:6>JN55AB <MY_GRIDSQUARE:6>JN45AB <STATION_CALLSIGN:5>I1XYZ <DISTANCE:3>250 <ANT_AZ:2>89 <EOR>",
     "QSO:   144 PH 2008-06-30 2358 I1XYZ          59 003  JN45AB IW3CCC        599 010  JN55AB"},
    {"0012IK2AAA    590004590124JN45FO    0",
     " ║ 1│ 00.12 │  IK2AAA     │  59 004 │  59 124 │  JN45FO │   SSB  │DOPP.│    0║",
     "080701;0012;IK2AAA;1;59;004;59;124;;JN45FO;0;;;;D",
     "<CALL:6>IK2AAA <QSO_DATE:8>20080701 <TIME_ON:4>0012 <BAND:2>2m <MODE:3>SSB <RST_SENT:2>59 <RST_RCVD:2>59 <STX:1>4 <SRX:3>124 <GRIDSQUARE:6>JN45FO <MY_GRIDSQUARE:6>JN45AB <STATION_CALLSIGN:5>I1XYZ <COMMENT:19>QSO doppio, 0 punti <ANT_AZ:2>28 <EOR>",
     "X-QSO:   144 PH 2008-07-01 0012 I1XYZ          59 004  JN45AB IK2AAA         59 124  JN45FO"},
    {"01309A1DDD    599005590077JN75AB  412",
     " ║ 1│ 01.30 │  9A1DDD     │  599005 │  59 077 │  JN75AB │  CW/SSB│ MAX.│  412║",
     "080701;0130;9A1DDD;4;599;005;59;077;;JN75AB;412;;N;;",
     "<CALL:6>9A1DDD <QSO_DATE:8>20080701 <TIME_ON:4>0130 <BAND:2>2m <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:2>59 <STX:1>5 <SRX:2>77 <GRIDSQUARE:6>JN75AB <MY_GRIDSQUARE:6>JN45AB <STATION_CALLSIGN:5>I1XYZ <DISTANCE:3>412 <ANT_AZ:2>88 <EOR>",
     "QSO:   144 CW 2008-07-01 0130 I1XYZ         599 005  JN45AB 9A1DDD         59 077  JN75AB"},
    {"0205OE5EEE    597006590088JN78CD  301",
     " ║ 1│ 02.05 │  OE5EEE     │  597006 │  59 088 │  JN78CD │  CW/SSB│     │  301║",
     "080701;0205;OE5EEE;4;597;006;59;088;;JN78CD;301;;N;;",
     "<CALL:6>OE5EEE <QSO_DATE:8>20080701 <TIME_ON:4>0205 <BAND:2>2m <MODE:2>CW <RST_SENT:3>597 <RST_RCVD:2>59 <STX:1>6 <SRX:2>88 <GRIDSQUARE:6>JN78CD <MY_GRIDSQUARE:6>JN45AB <STATION_CALLSIGN:5>I1XYZ <DISTANCE:3>301 <ANT_AZ:2>52 <EOR>",
     "QSO:   144 CW 2008-07-01 0205 I1XYZ         597 006  JN45AB OE5EEE         59 088  JN78CD"},
};
// clang-format on

const std::string contest = "V30'06'8";

struct PaperAndFiles {
  std::vector<std::string> sheetLines;  // all of them, UTF-8
  std::string edi, adif, cabrillo;
};

PaperAndFiles printAndExport() {
  TempDir dir;
  copyFixtureContest(dir);
  UiFixture fixture;
  ProgramState& state = fixture.state;
  setUpFixtureSheet(state);
  state.contestBaseName = contest;
  state.driveLetter = "C";
  state.printSetup.startDayNumber = 30;
  CapturedLines sink;
  state.printTarget = &sink;
  static_cast<void>(printLogSheets(fixture.ui, 0));
  PaperAndFiles result;
  for (const std::string& line : sink.lines) result.sheetLines.push_back(utf8OfCp437(line));
  result.edi = exportWith({"edi", contest, "-o", "-", "--points", "qrb"}).out;
  result.adif = exportWith({"adif", contest, "-o", "-", "--points", "qrb"}).out;
  result.cabrillo = exportWith({"cabrillo", contest, "-o", "-", "--points", "qrb"}).out;
  EXPECT_EQ(fileText(dir / contest), fileText(exportFixtures / "contest" / contest));
  return result;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> linesStarting(const std::string& text, std::string_view start) {
  std::vector<std::string> found;
  for (const std::string& line : linesOf(text))
    if (line.starts_with(start)) found.push_back(line);
  return found;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    fields.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The sheet's QSO lines: the table rows that hold a call.
std::vector<std::string> sheetContactLines(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.starts_with(" \u2551") && split(line, "\u2502").size() == 9 &&
        !trimmed(split(line, "\u2502")[2]).empty() && line.find("CALL") == std::string::npos)
      found.push_back(line);
  return found;
}

// A sheet line's columns: day, time, call, reports, locator, mode, note, QRB.
std::vector<std::string> sheetColumns(const std::string& line) {
  std::string inner = line.substr(line.find("\u2551") + 3);
  inner = inner.substr(0, inner.rfind("\u2551"));
  std::vector<std::string> columns;
  for (const std::string& column : split(inner, "\u2502")) columns.push_back(trimmed(column));
  return columns;
}

// An ADIF field's value, empty when the record has none.
std::string adifField(const std::string& record, const std::string& name) {
  const std::size_t at = record.find("<" + name + ":");
  if (at == std::string::npos) return "";
  const std::size_t close = record.find('>', at);
  const std::size_t length = std::stoul(record.substr(at + name.size() + 2));
  return record.substr(close + 1, length);
}

// EDI's mode code of the paper's mode text.
int ediCodeOfSheetMode(const std::string& mode) {
  if (mode == "SSB") return 1;
  if (mode == "CW") return 2;
  if (mode == "SSB/CW") return 3;
  if (mode == "CW/SSB") return 4;
  return 0;
}

bool sheetKnowsTone(char digit) { return digit == '0' || digit == '9'; }

std::string headerValue(const std::string& text, const std::string& key) {
  for (const std::string& line : linesOf(text))
    if (line.starts_with(key)) return line.substr(key.size());
  return "";
}

}  // namespace

TEST(FixtureContestRoundTrip, EachContactSideBySide) {
  const PaperAndFiles out = printAndExport();
  const std::string log = fileText(exportFixtures / "contest" / contest);
  const std::vector<std::string> sheet = sheetContactLines(out.sheetLines);
  const std::vector<std::string> edi = linesStarting(out.edi, "080");
  const std::vector<std::string> adif = linesStarting(out.adif, "<CALL:");
  std::vector<std::string> cabrillo;
  for (const std::string& line : linesOf(out.cabrillo))
    if (line.starts_with("QSO:") || line.starts_with("X-QSO:")) cabrillo.push_back(line);
  const std::size_t contacts = std::size(fixtureContest);
  ASSERT_EQ(log.size(), contacts * 37);
  ASSERT_EQ(sheet.size(), contacts);
  ASSERT_EQ(edi.size(), contacts);
  ASSERT_EQ(adif.size(), contacts);
  ASSERT_EQ(cabrillo.size(), contacts);
  for (std::size_t n = 0; n < contacts; ++n) {
    const ContactRow& row = fixtureContest[n];
    SCOPED_TRACE(row.record);
    EXPECT_EQ(log.substr(n * 37, 37), row.record);
    EXPECT_EQ(sheet[n], row.sheet);
    EXPECT_EQ(edi[n], row.edi);
    EXPECT_EQ(adif[n], row.adif);
    EXPECT_EQ(cabrillo[n], row.cabrillo);
  }
}

// The rows above are what the program gives (the test before holds it to
// them), so here what the paper and the files say of one contact agrees: its day and time,
// its QRB and points, whether it is a duplicate, and its mode. The one
// difference allowed is documented in docs/export.md: the printed log knows
// the tone digits 0 and 9 only and keeps the mode text of the contact before
// for any other, where the files call every digit but 0 telegraphy.
TEST(FixtureContestRoundTrip, PaperAndFilesAgreeOnEveryContact) {
  std::string previousSheetMode;
  for (const ContactRow& row : fixtureContest) {
    SCOPED_TRACE(row.record);
    const std::vector<std::string> paper = sheetColumns(std::string(row.sheet));
    const std::vector<std::string> edi = split(row.edi, ";");
    ASSERT_EQ(paper.size(), 9u);
    ASSERT_GE(edi.size(), 15u);
    EXPECT_EQ(std::stoi(paper[0]), std::stoi(edi[0].substr(4, 2)));  // day
    EXPECT_EQ(paper[1].substr(0, 2) + paper[1].substr(3, 2), edi[1]);
    EXPECT_EQ(paper[2], edi[2]);
    EXPECT_EQ(paper[8], edi[10]);  // QRB and points
    const bool duplicate = paper[7] == "DOPP.";
    EXPECT_EQ(duplicate, edi[14] == "D");
    EXPECT_EQ(duplicate, row.cabrillo.starts_with("X-QSO:"));
    EXPECT_EQ(adifField(std::string(row.adif), "DISTANCE"), duplicate ? "" : paper[8]);
    if (duplicate) {
      EXPECT_EQ(paper[8], "0");
    }

    const int code = std::stoi(edi[3]);
    const char toneSent = row.record[16], toneReceived = row.record[22];  // RST's third digit
    if (sheetKnowsTone(toneSent) && sheetKnowsTone(toneReceived)) {
      EXPECT_EQ(ediCodeOfSheetMode(paper[6]), code);
    } else {
      EXPECT_EQ(paper[6], previousSheetMode);
    }
    previousSheetMode = paper[6];
    const bool phoneSent = code == 1 || code == 3;
    EXPECT_EQ(adifField(std::string(row.adif), "MODE"), phoneSent ? "SSB" : "CW");
    const std::size_t band = row.cabrillo.find(" 144 ");
    ASSERT_NE(band, std::string_view::npos);
    EXPECT_EQ(row.cabrillo.substr(band + 5, 2), phoneSent ? "PH" : "CW");
  }
}

// The sheet's summary box and the files' totals: the score, the contacts
// and the squares.
TEST(FixtureContestRoundTrip, TheSheetsTotalsAreTheFilesTotals) {
  const PaperAndFiles out = printAndExport();
  std::vector<std::string> summary;
  for (const std::string& line : out.sheetLines)
    if (line.find("FILL") != std::string::npos) summary = sheetColumns(line);
  ASSERT_EQ(summary.size(), 6u);  // locator, contacts, score, best QRB, countries, squares
  EXPECT_EQ(summary[2], headerValue(out.edi, "CToSc="));
  EXPECT_EQ(summary[2], headerValue(out.cabrillo, "CLAIMED-SCORE: "));
  EXPECT_EQ("[QSORecords;" + summary[1] + "]", linesStarting(out.edi, "[QSORecords;").at(0));
  EXPECT_EQ(summary[5], split(headerValue(out.edi, "CWWLs="), ";")[0]);
  // The best stored QRB is the largest ADIF distance. EDI's CODXC holds the
  // handbook's distance instead, under either points rule, as docs/export.md
  // says: the contest robots measure the ODX that way.
  long largestDistance = 0;
  for (const std::string& record : linesStarting(out.adif, "<CALL:")) {
    const std::string distance = adifField(record, "DISTANCE");
    if (!distance.empty()) largestDistance = std::max(largestDistance, std::stol(distance));
  }
  EXPECT_EQ(summary[3], std::to_string(largestDistance));
}
