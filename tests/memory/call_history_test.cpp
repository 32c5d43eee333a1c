/*
 * Checks how a call history text becomes a list of calls with locators plus one notice about what
 * went wrong. The same parsing is driven three ways: from a whole string, from pieces handed to a
 * reader, and from a path on disk. The results are flattened to pairs of strings, so a failed
 * comparison prints the calls themselves. The file tests build their good, broken and odd entries
 * in a temporary directory of their own.
 */
#include "memory/call_history.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.hpp"

namespace {

using Stations = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the history, so the comparisons below check the order of the stations as well
// as their contents.
Stations stationsOf(const CallHistory& history) {
  Stations stations;
  for (const ArchivedStation& station : history.stations) {
    stations.emplace_back(station.call, station.locator);
  }
  return stations;
}

struct Case {
  const char* what;
  std::string text;
  Stations stations;
  // Defaults to none, so a row names a notice just where the text is expected to be refused.
  CallHistoryNotice notice = CallHistoryNotice::none;
};

TEST(CallHistoryReading, ColumnsAsTheOrderLineNamesThem) {
  // A row may mix lines that are kept with lines that are dropped. In the row of short lines,
  // IK2XYZ alone stays with an empty locator, I1ABC passes over its empty Name to JN35AB, and the
  // line with no call yields nothing. A bad locator empties the locator but keeps the call,
  // whereas a bad call drops the line.
  const Case cases[] = {
      {"plain", "!!Order!!,Call,Loc1\nIK2XYZ,JN45OT\n", {{"IK2XYZ", "JN45OT"}}},
      {"columns in another order, others ignored",
       "!!Order!!,Name,Loc1,Exch1,Call\nMario,jn45ot,001,ik2xyz\n",
       {{"IK2XYZ", "JN45OT"}}},
      {"comments before the marker and between lines",
       "# made by hand\n#!!Order!!,Loc1,Call\n!!Order!!,Call,Loc1\n# a note\nI1ABC,JN35\n",
       {{"I1ABC", "JN35"}}},
      {"byte-order mark and CR LF",
       "\xEF\xBB\xBF!!Order!!,Call,Loc1\r\nIK2XYZ,JN45OT\r\n",
       {{"IK2XYZ", "JN45OT"}}},
      {"quoted values, a comma inside quotes",
       "!!Order!!,Name,Call,Loc1\n\"Rossi, Mario\",\"IK2XYZ\",\"JN45OT\"\n",
       {{"IK2XYZ", "JN45OT"}}},
      {"short lines and empty fields",
       "!!Order!!,Call,Name,Loc1\nIK2XYZ\nI1ABC,,JN35AB\n,Nobody,JN45OT\n\n",
       {{"IK2XYZ", ""}, {"I1ABC", "JN35AB"}}},
      {"four characters a big square, others dropped",
       "!!Order!!,Call,Loc1\nI1A,JN45\nI1B,ZZ45\nI1C,JN45O\nI1D,JN45OZ\nI1E,jn45ot\n",
       {{"I1A", "JN45"}, {"I1B", ""}, {"I1C", ""}, {"I1D", ""}, {"I1E", "JN45OT"}}},
      {"bytes outside ASCII drop the value",
       "!!Order!!,Call,Loc1\nIK2\xC3\xA0,JN45OT\nIK2XYZ,JN45\xC3\xA0\n",
       {{"IK2XYZ", ""}}},
      {"a call no log can hold is left out",
       "!!Order!!,Call,Loc1\nIK2;XYZ,JN45OT\nIK2XYZABCDE,JN45OT\nI1ABC,JN35\n",
       {{"I1ABC", "JN35"}}},
      {"no Loc1 column", "!!Order!!,Call\nIK2XYZ\n", {{"IK2XYZ", ""}}},
      {"last line without an end", "!!Order!!,Call,Loc1\nIK2XYZ,JN45OT", {{"IK2XYZ", "JN45OT"}}},
      {"a line over 4 KiB is skipped",
       "!!Order!!,Call,Loc1\nI1LONG,JN45OT," + std::string(5000, 'x') + "\nI1ABC,JN35\n",
       {{"I1ABC", "JN35"}}},
      {"no marker line", "Call,Loc1\nIK2XYZ,JN45OT\n", {}, CallHistoryNotice::noOrderOrCall},
      {"a data line first",
       "IK2XYZ,JN45OT\n!!Order!!,Call\n",
       {},
       CallHistoryNotice::noOrderOrCall},
      {"no Call column",
       "!!Order!!,Name,Loc1\nMario,JN45OT\n",
       {},
       CallHistoryNotice::noOrderOrCall},
      {"only comments", "# nothing\n", {}, CallHistoryNotice::noOrderOrCall},
      {"empty", "", {}, CallHistoryNotice::noOrderOrCall},
  };
  for (const Case& c : cases) {
    CallHistory history = parseCallHistory(c.text);
    EXPECT_EQ(stationsOf(history), c.stations) << c.what;
    EXPECT_EQ(history.notice, c.notice) << c.what;
  }
}

// Piece sizes of 1 to 7 make the cuts fall inside the three-byte mark, inside the marker word and
// between CR and LF. At size 1 each byte arrives alone, so the reader has to carry its unfinished
// line and its position in the mark from one take to the next.
TEST(CallHistoryReading, PiecesSplitAnywhereReadAsTheWhole) {
  const std::string text =
      "\xEF\xBB\xBF# c\r\n!!Order!!,Call,Loc1\r\nIK2XYZ,JN45OT\r\nI1ABC,JN35\r\n";
  for (std::size_t size = 1; size <= 7; ++size) {
    CallHistoryReader reader;
    // The last piece may be shorter than the others, since substr stops at the end of the text.
    for (std::size_t at = 0; at < text.size(); at += size) reader.take(text.substr(at, size));
    EXPECT_EQ(stationsOf(reader.finish()), (Stations{{"IK2XYZ", "JN45OT"}, {"I1ABC", "JN35"}}))
        << size;
  }
}

TEST(CallHistoryReading, TheFirst200000CallsAreTakenAndTheRestSaidLeft) {
  std::string text = "!!Order!!,Call\n";
  // The calls run from I0 to I199999, so the last one taken shows exactly where the reading
  // stopped.
  for (std::size_t n = 0; n < callHistoryCapacity; ++n) text += "I" + std::to_string(n) + "\n";
  CallHistory whole = parseCallHistory(text);
  EXPECT_EQ(whole.stations.size(), callHistoryCapacity);
  // A file that fills the capacity exactly is complete and gets no notice; it takes one more call
  // to give capped.
  EXPECT_EQ(whole.notice, CallHistoryNotice::none);

  // The comment line in front of the extra call checks the way from the full list to the call that
  // no longer fits.
  CallHistory capped = parseCallHistory(text + "# more\nI1MORE\n");
  EXPECT_EQ(capped.stations.size(), callHistoryCapacity);
  EXPECT_EQ(capped.stations.back().call, "I199999");
  EXPECT_EQ(capped.notice, CallHistoryNotice::capped);
  EXPECT_EQ(callHistoryNoticeText(capped.notice), "Archivio nominativi: letti i primi 200000");
}

TEST(CallHistoryFile, EachFaultGivesItsNotice) {
  TempDir dir;
  std::ofstream(dir / "good.txt") << "!!Order!!,Call,Loc1\nIK2XYZ,JN45OT\n";
  std::ofstream(dir / "locked.txt") << "!!Order!!,Call\nIK2XYZ\n";
  // With no permission bits an ordinary user cannot open the file, which is how the unreadable
  // case is made.
  std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::none);
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::create_symlink(dir / "good.txt", dir / "link.txt");
  // The link exists but its target does not, and following it has to count as a missing file.
  std::filesystem::create_symlink(dir / "gone.txt", dir / "dangling.txt");
  // Root can open a file whatever its permission bits, so the test tries it first and picks the
  // notice expected for locked.txt from the result.
  const bool rootReadsAll = std::ifstream(dir / "locked.txt").good();

  const std::pair<const char*, CallHistoryNotice> files[] = {
      {"good.txt", CallHistoryNotice::none},
      {"link.txt", CallHistoryNotice::none},
      {"missing.txt", CallHistoryNotice::missing},
      {"dangling.txt", CallHistoryNotice::missing},
      {"folder", CallHistoryNotice::notRegularFile},
      {"locked.txt", rootReadsAll ? CallHistoryNotice::none : CallHistoryNotice::unreadable},
  };
  for (const auto& [name, notice] : files) {
    CallHistory history = readCallHistoryFile(dir / name);
    EXPECT_EQ(history.notice, notice) << name;
    // Stations and a fault exclude each other here: the list is empty exactly when the notice is
    // something other than none.
    EXPECT_EQ(history.stations.empty(), notice != CallHistoryNotice::none) << name;
  }
  EXPECT_EQ(stationsOf(readCallHistoryFile(dir / "link.txt")), (Stations{{"IK2XYZ", "JN45OT"}}));
}

// Opening a FIFO for reading normally blocks until a writer comes, and none does here. A reader
// that opened the path before looking at its type could hang the test rather than fail it.
TEST(CallHistoryFile, AFifoIsNoRegularFileAndHoldsNothing) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(readCallHistoryFile(dir / "pipe").notice, CallHistoryNotice::notRegularFile);
}

}  // namespace
