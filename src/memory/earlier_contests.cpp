/*
 * Builds the station memory in two passes. The scan lists logs and EDI files with their start
 * dates; logs stay as paths, while EDI files are parsed at once because their date comes from
 * their content. Then the EDI files that repeat a log are dropped, both lists are sorted, and
 * archived calls, logs and EDI contacts go into one builder. The feeding order matters, since the
 * builder counts a contest when the start date changes from one contact of a call to the next.
 */
#include "memory/earlier_contests.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "memory/edi_contacts.hpp"
#include "memory/stored_logs.hpp"
#include "records/number_text.hpp"
#include "records/qso_record.hpp"

namespace {

// An EDI file of a club's contest is larger than any one station logs.
constexpr std::size_t largestEdiFile = 8 * 1024 * 1024;

// Each source with the start date of its contest.
struct EarlierLog {
  ContestDate date;
  std::filesystem::path path;
};

struct EarlierEdi {
  ContestDate date;
  EdiContacts contacts;
};

struct Sources {
  std::vector<EarlierLog> logs;
  std::vector<EarlierEdi> edis;
};

bool isEdiName(std::string_view name) {
  return name.size() > 4 && upperCased(name.substr(name.size() - 4)) == ".EDI";
}

class SourceScan {
 public:
  SourceScan(const ThisContest& contest, Sources& sources) : contest_(contest), sources_(sources) {}

  void scan(const std::filesystem::path& directory) {
    std::vector<std::string> names = directoryNames(directory);
    std::unordered_map<std::string, std::string> byUpperName;
    // Names keyed in upper case, for takeLog's search for the totals file; of two names that
    // differ by case alone, emplace keeps the first.
    for (const std::string& name : names) byUpperName.emplace(upperCased(name), name);
    for (const std::string& name : names) {
      if (std::optional<ContestKey> key = contestKeyOfBaseName(name)) {
        takeLog(directory, name, *key, byUpperName);
      } else if (isEdiName(name)) {
        takeEdi(directory, name);
      }
    }
  }

 private:
  bool seenBefore(const FileFacts& facts) {
    return !files_.insert({facts.device, facts.inode}).second;
  }

  void takeLog(const std::filesystem::path& directory, const std::string& name,
               const ContestKey& key,
               const std::unordered_map<std::string, std::string>& byUpperName) {
    std::optional<DirectoryFile> log = readableFile(directory, name);
    // seenBefore comes last because it also records the file: from here on, another name or
    // directory that leads to the same inode is passed over.
    if (!log || contest_.isOwnLog(log->facts) || seenBefore(log->facts)) return;
    std::optional<ContestDate> totalsStart;
    auto totalsName = byUpperName.find(contestTotalsName(name));
    if (totalsName != byUpperName.end()) {
      if (std::optional<std::string> totals = totalsFileBytes(directory, totalsName->second)) {
        totalsStart = totalsDate(key, *totals);
      }
    }
    if (contest_.holdsThisDate(key, totalsStart)) return;
    ContestDate date = storedLogDate(key, totalsStart, log->facts.modifiedNanoseconds);
    // A log that starts on this contest's date belongs to it, whatever its band, and must not
    // count as an earlier one.
    if (date == contest_.startDate) return;
    sources_.logs.push_back({date, log->path});
  }

  void takeEdi(const std::filesystem::path& directory, const std::string& name) {
    std::optional<DirectoryFile> file = readableFile(directory, name);
    // A larger file is dropped whole, as frontBytes would cut it and leave only part of the
    // contest.
    if (!file || file->facts.size > largestEdiFile || seenBefore(file->facts)) return;
    std::optional<std::string> bytes = frontBytes(file->path, largestEdiFile);
    if (!bytes) return;
    EdiContacts contacts = parseEdiContacts(*bytes);
    if (contacts.contacts.empty()) return;
    ContestDate start = contacts.startDate.value_or(contacts.contacts.front().date);
    // Without a start date the earliest contact stands in for it; the contacts need not be in date
    // order.
    if (!contacts.startDate) {
      for (const EdiContact& contact : contacts.contacts) {
        if (contact.date.ordinal() < start.ordinal()) start = contact.date;
      }
    }
    sources_.edis.push_back({start, std::move(contacts)});
  }

  const ThisContest& contest_;
  Sources& sources_;
  std::set<std::pair<dev_t, ino_t>> files_;
};

void addLog(StationMemoryBuilder& builder, const EarlierLog& log) {
  std::optional<std::string> bytes = frontBytes(log.path, storedLogCapacity * qsoRecordLength);
  if (!bytes) return;
  for (const LoggedStation& station : loggedStations(*bytes)) {
    // The start date doubles as the contest's number, so two logs of one date count as one contest
    // for a call found in both.
    builder.addContact(station.call, station.locator, log.date.ordinal(), log.date);
  }
}

void addEdi(StationMemoryBuilder& builder, const EarlierEdi& edi) {
  for (const EdiContact& contact : edi.contacts.contacts) {
    // The start date still marks the contest, but the contact's own date goes along, so a later
    // day can supply the newer locator.
    builder.addContact(contact.call, contact.locator, edi.date.ordinal(), contact.date);
  }
}

}  // namespace

StationMemory buildEarlierContests(const ThisContest& contest,
                                   const std::vector<DriveDirectory>& directories,
                                   const CallHistory& history, std::stop_token stop) {
  Sources sources;
  SourceScan scan(contest, sources);
  for (const DriveDirectory& directory : directories) scan.scan(directory.path);
  // An EDI file of a start date that a log of ours holds, or of this
  // contest, is that contest written out again.
  std::set<int> logDates;
  for (const EarlierLog& log : sources.logs) logDates.insert(log.date.ordinal());
  std::erase_if(sources.edis, [&](const EarlierEdi& edi) {
    return logDates.count(edi.date.ordinal()) > 0 || edi.date == contest.startDate;
  });
  // One contest after another, oldest first, so each call counts a contest
  // once and the latest locator is kept.
  auto byStart = [](const auto& a, const auto& b) { return a.date.ordinal() < b.date.ordinal(); };
  std::stable_sort(sources.logs.begin(), sources.logs.end(), byStart);
  std::stable_sort(sources.edis.begin(), sources.edis.end(), byStart);
  StationMemoryBuilder builder;
  // The call-history file's calls and one log's more, before the first growth.
  builder.reserve(history.stations.size() + storedLogCapacity);
  // Archived calls come first because addArchived leaves a call that already has a contest alone.
  // This way a call logged without a locator still keeps the archived one.
  for (const ArchivedStation& station : history.stations) {
    builder.addArchived(station.call, station.locator);
  }
  auto edi = sources.edis.begin();
  for (const EarlierLog& log : sources.logs) {
    if (stop.stop_requested()) break;
    // A merge by date: with logs of 2006 and 2008 and an EDI file of 2007, the file goes in
    // between them. Equal dates cannot occur, as those EDI files were erased above.
    for (; edi != sources.edis.end() && edi->date.ordinal() < log.date.ordinal(); ++edi) {
      addEdi(builder, *edi);
    }
    addLog(builder, log);
  }
  // The EDI files newer than the last log; after a stop this loop adds none.
  for (; edi != sources.edis.end() && !stop.stop_requested(); ++edi) addEdi(builder, *edi);
  return builder.finish();
}
