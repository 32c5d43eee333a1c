/*
 * Builds a DOS-style listing of the host directory that stands for drive C, sorts its lines, and
 * reads the current drive letter back out of the sorted text. Host entries pass through the name
 * form, the pattern and the file type before they become fixed-width rows. The listing text is
 * itself the input of the later steps, so the header's wording and column positions are a contract
 * between the function that writes it and those that search and cut it. The work is done on
 * strings in memory; the disk is written only when the caller asks for the files to be left.
 */
#include "shell/directory_listing.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>

#include "platform/drives.hpp"
#include "platform/text_file.hpp"
#include "records/number_text.hpp"
#include "records/text_items.hpp"
#include "shell/text_item_reader.hpp"

namespace {

const char* const listingFile = "DIR.DAT";
const char* const sortedListingFile = "DIR1.DAT";
constexpr std::size_t headerPathWidth = 40;

struct DosName {
  std::string name;
  std::string extension;
};

// The host name as an 8.3 name in upper case; false when it has no such form.
bool dosNameOf(const std::string& hostName, DosName& dos) {
  // The split is at the first dot, so anything after it, further dots included, counts as
  // extension.
  std::size_t dot = hostName.find('.');
  dos.name = upperCased(hostName.substr(0, dot));
  dos.extension = dot == std::string::npos ? "" : upperCased(hostName.substr(dot + 1));
  // A name longer than eight characters is refused and not shortened, so no made-up short name
  // enters a listing.
  bool nameFits = dos.name.size() <= 8 && isSafeNamePart(dos.name);
  bool extensionFits =
      dot == std::string::npos || (dos.extension.size() <= 3 && isSafeNamePart(dos.extension));
  return nameFits && extensionFits;
}

// DOS wildcards: "*" for any rest, "?" for any one character or none.
bool matches(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  // Characters after a "*" in the same part are ignored: "A*Z" matches whatever "A*" does.
  if (pattern[0] == '*') return true;
  if (pattern[0] == '?') {
    // Tries the "?" as no character first, then as one: "AB?" matches both "AB" and "ABC", but not
    // "ABCD".
    return matches(pattern.substr(1), text) ||
           (!text.empty() && matches(pattern.substr(1), text.substr(1)));
  }
  return !text.empty() && pattern[0] == text[0] && matches(pattern.substr(1), text.substr(1));
}

bool matchesPattern(std::string_view pattern, const DosName& dos) {
  std::size_t dot = pattern.find('.');
  std::string_view namePattern = pattern.substr(0, dot);
  // A pattern without a dot gets an empty extension pattern, so "*" acts like "*." and finds only
  // names without extension.
  std::string_view extensionPattern = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
  return matches(namePattern, dos.name) && matches(extensionPattern, dos.extension);
}

std::string rightAligned(long long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, value);
  return text;
}

std::string fileRow(const DosName& dos, const struct stat& status) {
  std::tm local{};
  localtime_r(&status.st_mtime, &local);
  char stamp[32];
  // The stamp is the modification time in the host's local zone, month first.
  std::strftime(stamp, sizeof stamp, "%m-%d-%y  %H:%M", &local);
  return fitted(dos.name, 8) + " " + fitted(dos.extension, 3) + " " +
         rightAligned(static_cast<long long>(status.st_size), 13) + " " + stamp;
}

// "C:\" and the last name of the current directory's host path, in upper
// case, with every character a DOS name cannot hold shown as "_": the host
// path above it stays out of the listing, and no comma or quote can cut the
// header item short.
std::string headerPath(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::weakly_canonical(directory, error);
  // If the path cannot be resolved on disk, it is made absolute and tidied as text alone, so the
  // header still gets a last name where there is one.
  if (error) full = std::filesystem::absolute(directory, error).lexically_normal();
  std::string last = upperCased(full.filename().string());
  for (char& c : last) {
    if (!isSafeNamePart(std::string(1, c))) c = '_';
  }
  return "C:\\" + last.substr(0, headerPathWidth);
}

// Adds the sizes of the listed files to byteTotal without resetting it, so the caller passes it in
// as 0. A directory that cannot be opened gives no rows, and an error on the way ends the walk
// with the rows found so far.
std::vector<std::string> sortedRows(const std::filesystem::path& directory,
                                    std::string_view pattern, long long& byteTotal) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    DosName dos;
    struct stat status {};
    // The name tests come before stat, so the file system is asked only about entries that could
    // be listed.
    if (!dosNameOf(entry->path().filename().string(), dos) || !matchesPattern(pattern, dos))
      continue;
    // stat follows symbolic links: a link to a regular file is listed with its target's size,
    // while directories and broken links are left out.
    if (::stat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    byteTotal += static_cast<long long>(status.st_size);
    // The name is kept beside its row as sort key. Two host names that differ only in case share a
    // key, and then the row text decides, so the order does not depend on how the host returns
    // them.
    rows.emplace_back(dos.name + "." + dos.extension, fileRow(dos, status));
  }
  std::sort(rows.begin(), rows.end());
  std::vector<std::string> lines;
  for (auto& row : rows) lines.push_back(std::move(row.second));
  return lines;
}

std::vector<std::string> splitLines(std::string_view content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line(content.substr(start, end - start));
    // The CR is removed here because crLfText adds CR LF again when the sorted lines are joined.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // When the last line has no LF, end is the content size, and this step passes it and ends the
    // loop.
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string directoryListing(std::string_view pattern) {
  std::filesystem::path directory = driveDirectory('C');
  long long byteTotal = 0;
  // Matching compares characters exactly and the DOS names are in upper case, so the pattern must
  // be too.
  std::vector<std::string> rows = sortedRows(directory, upperCased(pattern), byteTotal);
  std::error_code error;
  std::filesystem::space_info space = std::filesystem::space(directory, error);
  // If the free space cannot be read, 0 is used and the listing is still made.
  long long freeBytes = error ? 0 : static_cast<long long>(space.available);

  std::vector<std::string> lines = {" Volume in drive C has no label",
                                    " Directory of " + headerPath(directory)};
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.push_back(rightAligned(static_cast<long long>(rows.size()), 9) + " file(s) " +
                  rightAligned(byteTotal, 14) + " bytes");
  lines.push_back(rightAligned(freeBytes, 32) + " bytes free");
  return crLfText(lines);
}

std::string sortedListing(std::string_view listing) {
  std::vector<std::string> lines = splitLines(listing);
  // A blank sorts below letters and digits, so in descending order the file rows come first and
  // the volume, header and total lines, which begin with a blank, follow.
  std::sort(lines.begin(), lines.end(), std::greater<>());
  return crLfText(lines);
}

void deleteListingFiles() {
  for (const char* name : {listingFile, sortedListingFile}) deleteFileIfPresent(name);
}

std::string listingHeader(std::string_view sortedListing) {
  TextItemReader reader(textItems(sortedListing));
  for (;;) {
    std::string item = reader.next();
    // Item reading has removed the leading blank, so the word stands at position 0. The comparison
    // heeds case, and file names are listed in upper case, so a file row cannot be taken for the
    // header. The loop has no end test of its own: running out of items is left to the reader.
    if (item.rfind("Directory", 0) == 0) return item;
  }
}

CurrentDrive findCurrentDrive() {
  CurrentDrive current;
  DirectoryListing& listings = current.listings;
  // The header does not depend on the pattern; "*." limits the rows to names without extension.
  listings.listing = directoryListing("*.");
  listings.sorted = sortedListing(listings.listing);
  std::string header = listingHeader(listings.sorted);
  // "Directory of " has 13 characters, so "Directory of C:\LOG" gives "C:" from position 13. The
  // minimum keeps substr in range for a shorter item, and fitted then returns two blanks.
  current.letter = fitted(header.substr(std::min<std::size_t>(13, header.size())), 2);
  return current;
}

void leaveListingFiles(const DirectoryListing& listings) {
  // Both names are relative, so the files go to the process's current directory and share their
  // names with what deleteListingFiles removes.
  writeWholeFile(listingFile, listings.listing);
  writeWholeFile(sortedListingFile, listings.sorted);
}
