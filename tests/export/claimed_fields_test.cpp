// The claimed figures of the electronic logs over a small contest: a contact
// in the own sub-square, a kept duplicate of the farthest station, and a
// contact whose stored QRB is larger than its distance (a hand-edited log), so
// that choosing by points and choosing by distance give different answers.
#include <gtest/gtest.h>

#include "export/export_fixture.hpp"
#include "records/contest_totals_file.hpp"
#include "records/qso_record.hpp"

namespace {

const std::string contestName = "V12'06'9";

void storeSmallContest(const TempDir& dir) {
  const QsoRecord records[] = {
      {"1400", "IK2AAA", "590001", "590101", "JN45AB", "1"},    // own sub-square
      {"1410", "OE5EEE", "599002", "599102", "JN78CD", "583"},  // the farthest
      {"1420", "9A1DDD", "590003", "590103", "JN75AB", "900"},  // stored QRB too large
      {"1430", "OE5EEE", "599004", "599104", "JN78CD", "0"},    // kept duplicate
  };
  std::string log;
  for (const QsoRecord& record : records) log += formatQsoRecord(record);
  writeBytes(dir / contestName, log);
  writeBytes(dir / (contestName + ".DA1"),
             encodeContestTotals(
                 {"2009", "06", "12", "I1XYZ", "JN45AB", " 1484", " 4", "9A1DDD", " 900"}));
}

std::string exported(const std::string& format, const std::vector<std::string>& options) {
  std::vector<std::string> arguments = {format, contestName, "-o", "-"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  ExportResult result = exportWith(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  return result.out;
}

// The value of one "KEY=" line of an EDI header.
std::string ediValue(const std::string& edi, const std::string& key) {
  std::size_t at = edi.find("\r\n" + key + "=");
  if (at == std::string::npos) return "(missing)";
  at += key.size() + 3;
  return edi.substr(at, edi.find("\r\n", at) - at);
}

}  // namespace

// Each C-field as REG1TEST defines it, under both points rules. The handbook
// distances: JN78CD 582 km, JN75AB 471 km, the own sub-square 0 km.
TEST(ClaimedFields, EveryEdiClaimUnderBothPointsRules) {
  TempDir dir;
  storeSmallContest(dir);
  const std::string iaru = exported("edi", {"--points", "iaru"});
  const std::string qrb = exported("edi", {"--points", "qrb"});
  struct Case {
    const char* key;
    const char* iaru;
    const char* qrb;
  } cases[] = {
      // valid contacts (the duplicate left out); band multiplier 1
      {"CQSOs", "3;1", "3;1"},
      // the sum of the points: 1 + 583 + 472, or the stored 1 + 583 + 900
      {"CQSOP", "1056", "1484"},
      // big squares, duplicates included as on paper; no bonus; multiplier 1
      {"CWWLs", "3;0;1", "3;0;1"},
      {"CWWLB", "0", "0"},
      // no exchange and no DXCC is kept: none claimed
      {"CExcs", "0;0;1", "0;0;1"},
      {"CExcB", "0", "0"},
      {"CDXCs", "0;0;1", "0;0;1"},
      {"CDXCB", "0", "0"},
      // the points, as no bonus or multiplier adds to them
      {"CToSc", "1056", "1484"},
      // the longest distance, truncated, without the point the rule adds,
      // never the contact with the most points
      {"CODXC", "OE5EEE;JN78CD;582", "OE5EEE;JN78CD;582"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ediValue(iaru, c.key), c.iaru) << c.key;
    EXPECT_EQ(ediValue(qrb, c.key), c.qrb) << c.key;
  }
}

// The remarks say which rule gave the points and which program wrote them.
TEST(ClaimedFields, TheRemarksNameThePointsRuleAndTheVersion) {
  TempDir dir;
  storeSmallContest(dir);
  struct Case {
    const char* rule;
    const char* words;
  } cases[] = {{"iaru", "punti IARU"}, {"qrb", "QRB memorizzato"}};
  for (const Case& c : cases) {
    std::string edi = exported("edi", {"--points", c.rule});
    std::size_t remarks = edi.find("[Remarks]\r\n");
    ASSERT_NE(remarks, std::string::npos) << c.rule;
    std::string line = edi.substr(remarks + 11, edi.find("\r\n", remarks + 11) - remarks - 11);
    EXPECT_EQ(line.rfind("TRAFILOG " TRAFILOG_VERSION ", ", 0), 0u) << line;
    EXPECT_NE(line.find(c.words), std::string::npos) << line;
    EXPECT_EQ(edi.find("[QSORecords;4]\r\n"), remarks + 11 + line.size() + 2) << c.rule;
  }
}

// A contest whose contacts are all duplicates has no ODX to claim.
TEST(ClaimedFields, NoValidContactClaimsNoOdx) {
  TempDir dir;
  writeBytes(dir / contestName,
             formatQsoRecord({"1400", "OE5EEE", "599001", "599101", "JN78CD", "0"}));
  writeBytes(dir / (contestName + ".DA1"),
             encodeContestTotals({"2009", "06", "12", "I1XYZ", "JN45AB", " 0", " 1", "", " 0"}));
  EXPECT_EQ(ediValue(exported("edi", {}), "CODXC"), ";;0");
}

// ADIF's DISTANCE is a distance: 0 in the own sub-square, whose stored 1 is a
// scoring mark, the stored QRB otherwise; a kept duplicate carries none.
TEST(ClaimedFields, AdifDistanceOfEachContact) {
  TempDir dir;
  storeSmallContest(dir);
  for (const char* rule : {"iaru", "qrb"}) {
    std::string adif = exported("adif", {"--points", rule});
    struct Case {
      const char* serial;
      const char* distance;  // the DISTANCE field, or "" for none
    } cases[] = {
        {"1", "<DISTANCE:1>0 "}, {"2", "<DISTANCE:3>583 "}, {"3", "<DISTANCE:3>900 "}, {"4", ""}};
    for (const Case& c : cases) {
      std::size_t start = adif.find(std::string("<STX:1>") + c.serial + " ");
      ASSERT_NE(start, std::string::npos) << c.serial;
      std::size_t lineStart = adif.rfind("\r\n", start);
      std::string record = adif.substr(lineStart, adif.find("<EOR>", start) - lineStart);
      std::size_t distance = record.find("<DISTANCE:");
      if (*c.distance == '\0') {
        EXPECT_EQ(distance, std::string::npos) << record;
      } else {
        EXPECT_NE(record.find(c.distance), std::string::npos) << rule << ": " << record;
      }
    }
  }
}
