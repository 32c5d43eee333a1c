#include "memory/other_bands.hpp"

#include <chrono>

#include "records/qso_record.hpp"

namespace {

struct Band {
  char letter;
  const char* name;
};
constexpr Band bands[] = {{'V', "VHF"}, {'U', "UHF"}, {'S', "SHF"}};

// File times move by the kernel's clock tick, a few milliseconds.
constexpr std::int64_t racyWindowNanoseconds = 50'000'000;

std::int64_t nowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool sameState(const FileFacts& a, const FileFacts& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.changedNanoseconds == b.changedNanoseconds;
}

}  // namespace

OtherBandLogs::OtherBandLogs(const ThisContest& contest,
                             const std::vector<DriveDirectory>& directories)
    : contest_(contest) {
  for (const DriveDirectory& directory : directories) {
    for (const Band& band : bands) {
      ContestKey key = contest.key;
      key.bandLetter = std::string(1, band.letter);
      // Whether this is the own log is known by the file, at each refresh.
      logs_.push_back({band.name, directory.path, contestBaseName(key), std::nullopt, {}});
    }
  }
}

void OtherBandLogs::refresh() {
  for (Watched& log : logs_) {
    std::optional<DirectoryFile> file = readableFile(log.directory, log.name);
    if (!file || contest_.isOwnLog(file->facts)) {
      log.seen.reset();
      log.stations.clear();
    } else if (!log.seen || !sameState(*log.seen, file->facts)) {
      reread(log, *file);
    }
  }
}

void OtherBandLogs::reread(Watched& log, const DirectoryFile& file) {
  std::optional<std::string> bytes = frontBytes(file.path, storedLogCapacity * qsoRecordLength);
  log.stations = bytes ? loggedStations(*bytes) : std::vector<LoggedStation>();
  // A log of an earlier year under the same name, ended with its totals.
  std::optional<ContestKey> key = contestKeyOfBaseName(log.name);
  std::optional<std::string> totals = totalsFileBytes(log.directory, contestTotalsName(log.name));
  if (key && totals && !contest_.holdsThisDate(*key, totalsDate(*key, *totals))) {
    log.stations.clear();
  }
  // Facts taken before the read: a write during it moves them again, so
  // the next refresh reads it once more. A change time this close to now
  // may not move at the next write of the same clock tick: read it again.
  log.seen = file.facts;
  if (nowNanoseconds() - file.facts.changedNanoseconds < racyWindowNanoseconds) log.seen.reset();
}

std::vector<OtherBandContact> OtherBandLogs::find(std::string_view call) const {
  std::vector<OtherBandContact> found;
  for (const Watched& log : logs_) {
    const LoggedStation* latest = nullptr;
    for (const LoggedStation& station : log.stations) {
      if (station.call == call) latest = &station;
    }
    if (latest == nullptr) continue;
    bool bandListed = false;
    for (const OtherBandContact& contact : found) bandListed |= contact.bandName == log.bandName;
    if (!bandListed) found.push_back({log.bandName, latest->locator});
  }
  return found;
}
