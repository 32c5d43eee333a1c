/*
 * Checks the directory listing as text: its fixed-column rows, the sorted copy, the header found
 * in it and the two files it can be left in. Tests that need a directory fill a TempDir with files
 * of chosen names and sizes; linesOf then cuts the listing at CR LF and fileRows keeps the name
 * columns of the file entries. A listing stays a string in memory until leaveListingFiles writes
 * it out.
 */
#include "shell/directory_listing.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/fatal_stop.hpp"
#include "platform/text_file.hpp"
#include "records/number_text.hpp"
#include "records/text_items.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

// A tail without CR LF fails the test and is left out of the result. Without the break, end + 2
// would wrap round from npos to 1 and the loop would go on from there.
std::vector<std::string> linesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(content.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The stream is a temporary, closed at the end of the statement, so the file has its full size
// before a listing is taken.
void makeFile(const TempDir& dir, const std::string& name, std::size_t size) {
  std::ofstream(dir / name) << std::string(size, 'x');
}

// The rows of file entries: those whose column 9 is a blank after a name.
std::vector<std::string> fileRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    // Header and summary rows start with a blank and drop out here. In "ROSSI    PER" the name is
    // padded to columns 1 to 8, column 9 is the blank and the extension stands in 10 to 12. The
    // length is tested first so that line[8] exists.
    if (line.size() > 13 && line[0] != ' ' && line[8] == ' ') rows.push_back(line.substr(0, 12));
  }
  return rows;
}

TEST(DirectoryListing, ListsNamesWithoutExtensionInTheRowFormAndSkipsWhatDoesNotFit) {
  TempDir dir;
  makeFile(dir, "V05'06'8", 370);
  makeFile(dir, "u12'06'8", 37);
  makeFile(dir, "NOTES", 3);
  makeFile(dir, "V05'06'8.BAK", 370);
  makeFile(dir, "V05'06'8.DA1", 40);
  makeFile(dir, "longer-than-eight", 1);
  makeFile(dir, ".hidden", 1);
  makeFile(dir, "a b", 1);
  std::filesystem::create_directory(dir / "V01'01'9");
  std::vector<std::string> lines = linesOf(directoryListing("*."));
  EXPECT_EQ(fileRows(lines),
            (std::vector<std::string>{"NOTES       ", "U12'06'8    ", "V05'06'8    "}));
  EXPECT_EQ(lines.at(3).substr(12, 14), "            37");
  EXPECT_EQ(lines.at(4).substr(12, 14), "           370");
  std::string header = lines.at(1);
  ASSERT_EQ(header[0], ' ');
  EXPECT_EQ(header.substr(1, 13), "Directory of ");
  EXPECT_EQ(header.substr(14, 2), "C:") << "drive and colon at characters 14 and 15";
  EXPECT_EQ(header.substr(16), "\\" + upperCased(dir.path().filename().string()));
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(','), std::string::npos) << line;
    EXPECT_FALSE(line.size() >= 12 && line.substr(9, 3) == "PER") << line;
  }
}

TEST(DirectoryListing, ListsOperatorDataFiles) {
  TempDir dir;
  makeFile(dir, "rossi.per", 80);
  makeFile(dir, "BIANCHI.PER", 80);
  makeFile(dir, "ROSSI.PE", 80);
  makeFile(dir, "V05'06'8", 37);
  EXPECT_EQ(fileRows(linesOf(directoryListing("*.PER"))),
            (std::vector<std::string>{"BIANCHI  PER", "ROSSI    PER"}));
}

// Bytes compare as unsigned: \xE8 is 232 and comes before 'a' (97), where a signed char would put
// it last. The header and summary rows sink to the end because a blank (32) is the lowest first
// character here.
TEST(DirectoryListing, SortedListingIsDescendingByCharacterCode) {
  std::string listing =
      crLfText({" Directory of C:\\X", "V05'11'8", "V12'06'8", "S01'01'9", "U31'12'8", "a-lower",
                "\xE8"
                "high",
                "        2 file(s)"});
  EXPECT_EQ(linesOf(sortedListing(listing)),
            (std::vector<std::string>{"\xE8"
                                      "high",
                                      "a-lower", "V12'06'8", "V05'11'8", "U31'12'8", "S01'01'9",
                                      " Directory of C:\\X", "        2 file(s)"}));
}

// The set-up form reads its listings in memory: a copy beside it in the
// directory finds no file of its own to trip over. Only the summary dialog
// leaves them, written whole.
TEST(DirectoryListing, FindCurrentDriveGivesTheDriveAndWritesNothing) {
  TempDir dir;
  std::filesystem::create_directory(dir / "contest");
  // The relative names DIR.DAT and DIR1.DAT below are looked up in this directory, which is also
  // the one the header must name.
  std::filesystem::current_path(dir / "contest");
  makeFile(dir, "contest/V05'06'8", 37);
  CurrentDrive current = findCurrentDrive();
  const DirectoryListing& listings = current.listings;
  EXPECT_EQ(current.letter, "C:");
  EXPECT_FALSE(fileExists("DIR.DAT"));
  EXPECT_FALSE(fileExists("DIR1.DAT"));
  EXPECT_EQ(listingHeader(listings.sorted), "Directory of C:\\CONTEST");
  EXPECT_EQ(listings.sorted, sortedListing(listings.listing));
  EXPECT_EQ(fileRows(linesOf(listings.listing)), std::vector<std::string>{"V05'06'8    "});

  leaveListingFiles(listings);
  EXPECT_EQ(readWholeFile("DIR.DAT"), listings.listing);
  EXPECT_EQ(readWholeFile("DIR1.DAT"), listings.sorted);
  deleteListingFiles();
  EXPECT_FALSE(fileExists("DIR.DAT"));
  EXPECT_FALSE(fileExists("DIR1.DAT"));
  // Deleting again with both files already gone must pass quietly.
  deleteListingFiles();
}

TEST(DirectoryListing, AListingWithoutHeaderIsReadPastItsEnd) {
  try {
    listingHeader(crLfText({"V05'06'8", "        1 file(s)"}));
    ADD_FAILURE() << "no fatal stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.text, "Input oltre la fine del file");
  }
}

}  // namespace
