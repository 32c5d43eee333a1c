/*
 * Reads a call-history file into a list of calls and locators, with a notice when some or all of
 * it could not be taken. The file arrives in pieces; CallHistoryReader joins them into lines,
 * takes the column positions from the order line and then one station from each later line. A
 * false from the line methods means that nothing more is wanted, and it travels back through take
 * to stop the reading. finish must come last, as it handles a final line without a newline and
 * moves the result out.
 */
#include "memory/call_history.hpp"

#include <cerrno>

#include "locator/locator.hpp"
#include "memory/station_call.hpp"
#include "platform/directory_scan.hpp"
#include "records/number_text.hpp"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view orderMarker = "!!Order!!";

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Tabs and other control characters fail too, so a tab inside a value drops that value.
bool isAscii(std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E) return false;
  }
  return true;
}

// A value as it stands between commas: blanks around it and its quotes
// dropped; a value with a byte outside printable ASCII is dropped (empty).
std::string_view valueOf(std::string_view raw) {
  // Blanks go first, so a quote behind them is found; blanks inside the quotes stay.
  std::string_view value = trimmed(raw);
  if (!value.empty() && value.front() == '"') value.remove_prefix(1);
  if (!value.empty() && value.back() == '"') value.remove_suffix(1);
  return isAscii(value) ? value : std::string_view();
}

// The comma-separated values of a line, into `values` as views of it; a
// value in double quotes may hold commas.
void lineValues(std::string_view line, std::vector<std::string_view>& values) {
  values.clear();
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') {
      // Commas count only outside quotes: A,"B,C",D gives the three values A then B,C then D.
      quoted = !quoted;
    } else if (line[at] == ',' && !quoted) {
      values.push_back(valueOf(line.substr(start, at - start)));
      start = at + 1;
    }
  }
  // Runs for every line, so there is always at least one value and takeHeader may call front().
  values.push_back(valueOf(line.substr(start)));
}

// A Loc1 of six characters that passes the locator check, or of four that
// make a big square; upper-cased. Empty for anything else.
std::string archivedLocator(std::string_view text) {
  std::string locator = upperCased(text);
  if (locator.size() == 6 && checkLocator(locator) == LocatorCheck::valid) return locator;
  // A big square passes as the first sub-square inside it.
  if (locator.size() == 4 && checkLocator(locator + "AA") == LocatorCheck::valid) return locator;
  return {};
}

}  // namespace

bool CallHistoryReader::take(std::string_view bytes) {
  // Pieces may break anywhere: "AB\nCD" followed by "E\n" gives the lines "AB" and "CDE", with
  // "CD" kept in pending_ in between.
  while (!done_ && !bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view piece = bytes.substr(0, end);
    if (!overlong_) {
      // Tested before appending, so pending_ never grows past the limit, even in a file without
      // newlines. The rest of such a line is ignored up to its newline, where the flag is cleared.
      if (pending_.size() + piece.size() > longestCallHistoryLine) {
        overlong_ = true;
        pending_.clear();
      } else {
        pending_.append(piece);
      }
    }
    if (end == std::string_view::npos) break;
    if (!overlong_ && !takeLine(pending_)) done_ = true;
    pending_.clear();
    overlong_ = false;
    bytes.remove_prefix(end + 1);
  }
  return !done_;
}

CallHistory CallHistoryReader::finish() {
  if (!done_ && !overlong_ && !pending_.empty()) takeLine(pending_);
  // Also covers an empty file and one that holds only comments.
  if (!headerSeen_ && history_.notice == CallHistoryNotice::none) {
    history_.notice = CallHistoryNotice::noOrderOrCall;
  }
  return std::move(history_);
}

bool CallHistoryReader::takeLine(std::string_view line) {
  if (!started_) {
    started_ = true;
    if (line.substr(0, byteOrderMark.size()) == byteOrderMark) {
      line.remove_prefix(byteOrderMark.size());
    }
  }
  // Lines are split at the newline alone, so a file with CR LF endings leaves the CR here; kept,
  // it would spoil the last value.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (trimmed(line).empty() || line.front() == '#') return true;
  return headerSeen_ ? takeStation(line) : takeHeader(line);
}

bool CallHistoryReader::takeHeader(std::string_view line) {
  std::vector<std::string_view>& names = values_;
  lineValues(line, names);
  // The first line that is neither blank nor a comment must be the order line; anything else ends
  // the reading.
  if (names.front() != orderMarker) return false;
  bool hasCall = false;
  for (std::size_t column = 1; column < names.size(); ++column) {
    const std::string name = upperCased(names[column]);
    if (name == "CALL" && !hasCall) {
      // The marker takes the first place only in this line, hence the minus one:
      // "!!Order!!,Call,Name,Loc1" gives call column 0 and locator column 2. For a repeated name
      // the first column holds.
      callColumn_ = column - 1;
      hasCall = true;
    } else if (name == "LOC1" && !hasLocatorColumn_) {
      locatorColumn_ = column - 1;
      hasLocatorColumn_ = true;
    }
  }
  headerSeen_ = hasCall;
  return hasCall;
}

bool CallHistoryReader::takeStation(std::string_view line) {
  std::vector<std::string_view>& values = values_;
  lineValues(line, values);
  // A line too short to reach the call column is skipped and the reading goes on, as with an
  // unusable call below.
  if (callColumn_ >= values.size()) return true;
  std::optional<std::string> call = stationCall(values[callColumn_]);
  if (!call) return true;
  // Tested only once a usable call is in hand: a file with exactly 200000 gives no notice, and the
  // next usable call does.
  if (history_.stations.size() == callHistoryCapacity) {
    history_.notice = CallHistoryNotice::capped;
    return false;
  }
  std::string locator;
  if (hasLocatorColumn_ && locatorColumn_ < values.size()) {
    locator = archivedLocator(values[locatorColumn_]);
  }
  // A call listed twice is stored twice; repeats are not merged here.
  history_.stations.push_back({std::move(*call), std::move(locator)});
  return true;
}

CallHistory parseCallHistory(std::string_view bytes) {
  CallHistoryReader reader;
  reader.take(bytes);
  return reader.finish();
}

CallHistory readCallHistoryFile(const std::filesystem::path& path, std::stop_token stop) {
  CallHistory failed;
  int error = 0;
  std::optional<FileFacts> facts = fileFacts(path, &error);
  if (!facts) {
    failed.notice = error == ENOENT || error == ENOTDIR ? CallHistoryNotice::missing
                                                        : CallHistoryNotice::unreadable;
    return failed;
  }
  if (!facts->regular) {
    failed.notice = CallHistoryNotice::notRegularFile;
    return failed;
  }
  CallHistoryReader reader;
  error = readInPieces(path, 64 * 1024, [&](std::string_view piece) {
    // Tested once per piece, so a stop request takes effect within 64 KiB of reading.
    return !stop.stop_requested() && reader.take(piece);
  });
  // The path may change between the check above and the reading, so the errors are sorted again
  // here. Stations read before an error are dropped with the reader.
  if (error == EINVAL) {
    failed.notice = CallHistoryNotice::notRegularFile;
    return failed;
  }
  if (error != 0) {
    failed.notice = error == ENOENT ? CallHistoryNotice::missing : CallHistoryNotice::unreadable;
    return failed;
  }
  return reader.finish();
}

std::string callHistoryNoticeText(CallHistoryNotice notice) {
  switch (notice) {
    case CallHistoryNotice::missing:
      return "Archivio nominativi non trovato";
    case CallHistoryNotice::unreadable:
      return "Archivio nominativi non leggibile";
    case CallHistoryNotice::notRegularFile:
      return "Archivio nominativi: non e' un file normale";
    case CallHistoryNotice::noOrderOrCall:
      return "Archivio nominativi senza riga !!Order!! o colonna Call";
    case CallHistoryNotice::capped:
      // The number is written out and must follow callHistoryCapacity if that changes.
      return "Archivio nominativi: letti i primi 200000";
    case CallHistoryNotice::none:
      break;
  }
  return {};
}
