#pragma once

#include <string>
#include <string_view>

#include "shell/screen.hpp"

// Listings are kept in memory, as the bytes the listing files would hold, so
// that copies of the program in one directory never read or delete each
// other's listings. Only the summary dialog leaves them as files.

// The bytes of "DIR.DAT": a header line ("Directory of" with the drive letter
// and colon at characters 14 and 15 after its leading blank), one row for
// every file matching the pattern ("*." for names without extension,
// "*.PER"), and volume and total lines, each ended by CR LF. Host names that
// do not fit 8.3 are not listed.
std::string directoryListing(std::string_view pattern);

// The bytes of "DIR1.DAT": the lines of a listing in descending order, whole
// lines compared byte by byte.
std::string sortedListing(std::string_view listing);

// The header item of a sorted listing, the first that begins with
// "Directory"; a listing without one ends in the fatal stop "Input oltre la
// fine del file".
std::string listingHeader(std::string_view sortedListing);

// Deletes "DIR.DAT" and "DIR1.DAT" where they exist, as the summary dialog
// leaves them.
void deleteListingFiles();

struct DirectoryListing {
  std::string listing;
  std::string sorted;
};

struct CurrentDrive {
  std::string letter;  // "C:"
  DirectoryListing listings;
};

// The set-up form of the stored contest list: the current drive ("C:") from
// the listing's header, and the listings it read. Writes nothing on the
// screen nor on the disk.
CurrentDrive findCurrentDrive();

// Leaves the listings in the current directory as "DIR.DAT" and "DIR1.DAT",
// each written whole.
void leaveListingFiles(const DirectoryListing& listings);
