#pragma once

#include <string>
#include <string_view>

#include "shell/screen.hpp"

// Writes "DIR.DAT" in the current directory: a header line ("Directory of"
// with the drive letter and colon at characters 14 and 15 after its leading
// blank), one row for every file matching the pattern ("*." for names without
// extension, "*.PER"), and volume and total lines. Host names that do not fit
// 8.3 are not listed.
void writeDirectoryListing(std::string_view pattern, std::string_view place);

// Writes "DIR1.DAT": the lines of "DIR.DAT" in descending order, whole lines
// compared byte by byte.
void writeSortedListing(std::string_view place);

// The header item of "DIR1.DAT", the first that begins with "Directory";
// a listing without one ends in the fatal stop "Input oltre la fine del file".
std::string listingHeader(std::string_view place);

// Deletes "DIR.DAT" and "DIR1.DAT" where they exist.
void deleteListingFiles(std::string_view place);

// The set-up form of the stored contest list: the current drive ("C:") from
// the listing's header. Leaves both listing files behind.
std::string findCurrentDrive();
