// The power-cut drill: every file operation of a whole contest, with a
// mirror drive set, is recorded through the host-call seam, every state a
// power cut could leave the disks in is built from the record, and on each
// one the restore must bring back every contact whose log sync had
// returned, take the longer of the log and its mirror, and count no record
// that was not written whole; each companion file, the mirror's too, must
// be whole old or whole new; the
// print run and the export must read the files or refuse them with their
// texts; the station memory must take no part of a record as a station.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/screen_table.hpp"
#include "drills/crash_recorder.hpp"
#include "drills/crash_states.hpp"
#include "memory/stored_logs.hpp"
#include "platform/fatal_stop.hpp"
#include "records/qso_record.hpp"
#include "support/scripted_console.hpp"
#include "support/temp_dir.hpp"

namespace {

const std::string logName = "V05'06'8";
const std::string mirrorLogName = CrashRecorder::mirrorPrefix + logName;
const std::vector<std::string> companions = {logName + ".DA1",       logName + ".BAK",
                                             logName + ".CPY",       logName + ".DA2",
                                             mirrorLogName + ".DA1", mirrorLogName + ".BAK"};
constexpr std::size_t recordBytes = qsoRecordLength;
// Its record crosses the first sector boundary, so the drill tears it.
constexpr int correctedContact = 14;

// From the main menu to the index of the VHF contest of 5 June 2008.
std::string setUpKeys() {
  return "1N"
         "I1AB\rJN63GM\r05\r06\r2008\r"
         "VC";
}

std::string contactKeys(const std::string& call) { return call + "\r\r\r\r" + "JN53GM\r" + "S"; }

std::string callOf(int number) {
  return "I2" + std::string(1, 'A' + number / 26 % 26) + std::string(1, 'A' + number % 26) + "Z";
}

// From the main menu: the print set-up, new operator data and the print run
// into the print file, up to the further-copies question.
std::string printKeys() {
  std::string keys =
      "2L"
      "I1AB\rJN63GM\r"
      "I"
      "05\r06\r2008\r"
      "VF"
      "1A\r/\r1\r"
      "S"
      "2";
  for (const char* answer : {"Mario Rossi", "Via Roma 12", "20100 Milano", "MI", "Monte Penice",
                             "PV", "IC-9700", "GS-35B", "500", "4X17EL", "rossi"})
    keys += std::string(answer) + "\r";
  keys += "S\r" + std::string(10, '\r') + "SC" + "2P";
  return keys;
}

// The whole contest: 40 contacts, a kept duplicate, a correction, the end
// of work, the print run into its file; then a second session's restore and
// 5 contacts more.
std::string contestKeys() {
  std::string keys = setUpKeys() + "1";
  for (int n = 1; n <= 40; ++n) keys += contactKeys(callOf(n));
  keys += callOf(5) + "\r" + "S" + "\r\r\r" + "JN53GM\r" + "S" + "X";  // the kept duplicate
  keys += "M\r";
  // The call and the locator change, on both sides of the sector boundary.
  keys += "2C" + std::to_string(correctedContact) + "\r" + "\r" + "I9ZZZ\r" + "\r\r" + "JN45AA\r" +
          "S ";
  keys += "4S ";
  keys += printKeys() + "N" + "\r\r\r\r";  // back through the preface
  keys += setUpKeys() + "3 " + "1";
  for (int n = 42; n <= 46; ++n) keys += contactKeys(callOf(n));
  return keys;
}

struct ProgramRun {
  std::string stop;  // the fatal stop's text, empty when there was none
  ProgramState state;
};

// Runs the screens from the main menu until the keys run out.
void runKeys(const std::string& keys, ProgramRun& run) {
  ScriptedConsole console;
  console.type(keys);
  FakeClock clock("06-05-2008", "14:30:00");
  Ui ui(console, clock, run.state);
  Next next{Screen::mainMenu};
  try {
    while (next.screen != Screen::exitProgram)
      next = screenEntry(next.screen).function(ui, next.stage);
  } catch (const ScriptExhausted&) {
  } catch (const FatalStop& stop) {
    run.stop = stop.text;
  }
}

// The bytes a record held over the run, in the order they were written.
struct RecordVersion {
  std::size_t at;
  std::string bytes;
};

struct Expected {
  std::vector<std::vector<RecordVersion>> records;  // by record number - 1
  std::map<std::string, std::vector<RecordVersion>> companions;
  // Where each of the mirror's writes was seen to have returned, and the
  // records the mirror's log held synced then.
  std::vector<std::pair<std::size_t, long>> mirrorSyncs;

  long mirrorSyncedBefore(std::size_t point) const {
    long synced = 0;
    for (const auto& [at, held] : mirrorSyncs)
      if (at < point) synced = std::max(synced, held);
    return synced;
  }
};

Expected expectedFrom(const std::vector<DiskOperation>& operations) {
  Expected expected;
  int log = -1;
  int mirror = -1;
  long mirrorWritten = 0;
  long mirrorSynced = 0;
  for (std::size_t at = 0; at < operations.size(); ++at) {
    const DiskOperation& operation = operations[at];
    if (operation.kind == DiskOperation::Kind::create && operation.name == logName)
      log = operation.file;
    if (operation.kind == DiskOperation::Kind::create && operation.name == mirrorLogName)
      mirror = operation.file;
    if (operation.kind == DiskOperation::Kind::write && operation.file == mirror)
      mirrorWritten =
          std::max(mirrorWritten,
                   static_cast<long>((operation.offset + operation.bytes.size()) / recordBytes));
    // The worker's next sync shows that the write before it had returned,
    // the mirror's directory synced with it where the log was new there.
    if (operation.kind == DiskOperation::Kind::syncFile && operation.file == mirror) {
      expected.mirrorSyncs.emplace_back(at, mirrorSynced);
      mirrorSynced = mirrorWritten;
    }
    if (operation.kind == DiskOperation::Kind::write && operation.file == log) {
      std::size_t number = static_cast<std::size_t>(operation.offset) / recordBytes;
      if (expected.records.size() <= number) expected.records.resize(number + 1);
      expected.records[number].push_back({at, operation.bytes});
    }
    if (operation.kind == DiskOperation::Kind::rename) {
      DiskImage now = imageAfter(operations, at + 1);
      expected.companions[operation.target].push_back({at, now[operation.target]});
    }
  }
  return expected;
}

// The latest version written before the point that equals the bytes; -1
// when none does.
long versionAt(const std::vector<RecordVersion>& versions, const std::string& bytes,
               std::size_t point) {
  long found = -1;
  for (std::size_t v = 0; v < versions.size(); ++v)
    if (versions[v].at < point && versions[v].bytes == bytes) found = static_cast<long>(v);
  return found;
}

// Two versions joined at a sector boundary of the file.
bool isTornMix(const std::vector<RecordVersion>& versions, const std::string& bytes,
               std::size_t number, std::size_t point) {
  std::size_t start = number * recordBytes;
  std::size_t split = (start / sectorBytes + 1) * sectorBytes - start;
  if (split >= recordBytes) return false;
  for (const RecordVersion& first : versions)
    for (const RecordVersion& second : versions)
      if (first.at < point && second.at < point &&
          bytes == first.bytes.substr(0, split) + second.bytes.substr(split))
        return true;
  return false;
}

struct Tally {
  long states = 0;
  long distinct = 0;
  long lost = 0;
  long notWhole = 0;
  long tornCorrections = 0;
  long companionsNeitherOldNorNew = 0;
  long printRefusals = 0;
  long exportRefusals = 0;
  long memoryPartRecords = 0;
  long mirrorTaken = 0;
  long mirrorLost = 0;
  std::vector<std::string> faults;

  void fault(const CrashState& state, const std::string& what) {
    if (faults.size() < 10)
      faults.push_back("point " + std::to_string(state.point) + " (" + state.how + "): " + what);
  }
};

// The contest's directory with the mirror drive inside it, set for the
// program while it lives.
struct MirroredDirectory {
  TempDir directory;
  std::filesystem::path mirror = directory / CrashRecorder::mirrorPrefix;
  MirroredDirectory() {
    std::filesystem::create_directory(mirror);
    setenv("TRAFILOG_MIRROR_DRIVE", mirror.c_str(), 1);
  }
  ~MirroredDirectory() { unsetenv("TRAFILOG_MIRROR_DRIVE"); }
};

void putImage(const MirroredDirectory& disks, const DiskImage& image) {
  for (const auto& entry : std::filesystem::directory_iterator(disks.directory.path()))
    std::filesystem::remove_all(entry.path());
  std::filesystem::create_directory(disks.mirror);
  for (const auto& [name, bytes] : image)
    std::ofstream(disks.directory / name, std::ios::binary) << bytes;
}

std::string bytesOf(const DiskImage& image, const std::string& name) {
  auto found = image.find(name);
  return found == image.end() ? std::string() : found->second;
}

bool isWritten(const std::vector<RecordVersion>& versions, const std::string& record,
               std::size_t number, std::size_t point) {
  return versionAt(versions, record, point) >= 0 || isTornMix(versions, record, number, point);
}

// How many records from the first are each one a version written before
// the point, or two of them torn at a sector boundary.
long writtenRecords(const std::string& bytes, const Expected& expected, std::size_t point) {
  long count = 0;
  for (std::size_t number = 0;
       number < expected.records.size() && (number + 1) * recordBytes <= bytes.size() &&
       isWritten(expected.records[number], bytes.substr(number * recordBytes, recordBytes), number,
                 point);
       ++number)
    ++count;
  return count;
}

void checkRestore(const CrashState& state, const Expected& expected,
                  const std::string& confirmedLog, Tally& tally) {
  ProgramRun run;
  runKeys(setUpKeys() + "3", run);
  if (!run.stop.empty()) return tally.fault(state, "the restore stopped: " + run.stop);
  // Records the log lacks are the mirror's: the restore took the mirror.
  const bool tookMirror = !run.state.recordsTheLogLacks.empty();
  tally.mirrorTaken += tookMirror;
  const std::string bytes = bytesOf(state.image, tookMirror ? mirrorLogName : logName);
  const long taken = static_cast<long>(run.state.contest.qsoNumber);
  const long confirmed = static_cast<long>(confirmedLog.size() / recordBytes);
  const long mirrored = writtenRecords(bytesOf(state.image, mirrorLogName), expected, state.point);
  const long mirrorSynced = expected.mirrorSyncedBefore(state.point);
  if (mirrored < mirrorSynced) {
    ++tally.mirrorLost;
    tally.fault(state, std::to_string(mirrorSynced) + " synced on the mirror, " +
                           std::to_string(mirrored) + " there");
  }
  if (taken < confirmed || taken < mirrored) {
    ++tally.lost;
    tally.fault(state, std::to_string(confirmed) + " confirmed, " + std::to_string(mirrored) +
                           " whole on the mirror, " + std::to_string(taken) + " restored");
  }
  bool torn = false;
  for (long n = 0; n < taken; ++n) {
    const std::size_t number = static_cast<std::size_t>(n);
    if (number >= expected.records.size() || (number + 1) * recordBytes > bytes.size()) {
      ++tally.notWhole;
      return tally.fault(state, "record " + std::to_string(n + 1) + " was never written whole");
    }
    const std::string record = bytes.substr(number * recordBytes, recordBytes);
    const auto& versions = expected.records[number];
    long version = versionAt(versions, record, state.point);
    if (version < 0 && isTornMix(versions, record, number, state.point)) {
      torn = true;
      continue;
    }
    if (version < 0) {
      ++tally.notWhole;
      return tally.fault(state, "record " + std::to_string(n + 1) + " counted, never written");
    }
    if (n < confirmed &&
        version < versionAt(versions, confirmedLog.substr(number * recordBytes, recordBytes),
                            state.point)) {
      ++tally.lost;
      return tally.fault(state, "record " + std::to_string(n + 1) + " older than confirmed");
    }
  }
  tally.tornCorrections += torn;
}

// The station memory takes each state's log too: never a station that no
// stored contact named.
void checkMemory(const CrashState& state, const std::set<std::string>& storedCalls, Tally& tally) {
  auto log = state.image.find(logName);
  if (log == state.image.end()) return;
  for (const LoggedStation& station : loggedStations(log->second)) {
    std::string call = station.call.substr(0, station.call.find_last_not_of(' ') + 1);
    if (!storedCalls.count(call)) {
      ++tally.memoryPartRecords;
      tally.fault(state, "the station memory took \"" + station.call + "\"");
    }
  }
}

void checkCompanions(const CrashState& state, const Expected& expected, const DiskImage& synced,
                     Tally& tally) {
  for (const std::string& name : companions) {
    auto found = state.image.find(name);
    auto before = synced.find(name);
    auto versions = expected.companions.find(name);
    if (found == state.image.end()) {
      if (before != synced.end()) {
        ++tally.companionsNeitherOldNorNew;
        tally.fault(state, name + " synced, then gone");
      }
      continue;
    }
    long version = versions == expected.companions.end()
                       ? -1
                       : versionAt(versions->second, found->second, state.point);
    long syncedVersion = before == synced.end() || versions == expected.companions.end()
                             ? -1
                             : versionAt(versions->second, before->second, state.point);
    if (version < 0 || version < syncedVersion) {
      ++tally.companionsNeitherOldNorNew;
      tally.fault(state, name + " is neither a whole old nor the whole new file (" +
                             std::to_string(found->second.size()) + " bytes)");
    }
  }
}

void checkReaders(const CrashState& state, const std::filesystem::path& directory, Tally& tally) {
  // The built program, so that a crash in it is a crash of its own.
  const std::filesystem::path output = directory.parent_path() / "export-output";
  const std::string command = "'" TRAFILOG_EXPORT_BINARY "' edi \"" + logName + "\" --dir '" +
                              directory.string() + "' -o - >'" + output.string() + "' 2>&1";
  int status = std::system(command.c_str());
  status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (status == 1) ++tally.exportRefusals;
  if (status != 0 && status != 1) tally.fault(state, "export status " + std::to_string(status));
  ProgramRun print;
  try {
    runKeys(printKeys(), print);
  } catch (const std::exception& error) {
    tally.fault(state, std::string("the print run threw ") + error.what());
  }
  if (!print.stop.empty()) ++tally.printRefusals;
}

TEST(CrashStates, NoPowerCutLosesAConfirmedContactOrCountsAHalfOne) {
  std::vector<DiskOperation> operations;
  {
    MirroredDirectory contest;
    CrashRecorder recorder(contest.directory.path(), contest.mirror);
    HostCallsOverride seam(recorder);
    {
      ProgramRun run;  // its end waits for the mirror's worker
      runKeys(contestKeys(), run);
      ASSERT_EQ(run.stop, "");
    }
    operations = recorder.operations();
  }
  const Expected expected = expectedFrom(operations);
  ASSERT_EQ(expected.records.size(), 46u) << "the second session went on from 41";
  ASSERT_GE(expected.records[correctedContact - 1].size(), 2u) << "the correction was stored";
  for (const std::string& name : companions)
    ASSERT_TRUE(expected.companions.count(name)) << name << " was never written";
  // Else no state could show a record lost on the mirror. Each sync shows
  // the write before it had returned, so the last record is not counted.
  ASSERT_GE(expected.mirrorSyncedBefore(operations.size()),
            static_cast<long>(expected.records.size()) - 1)
      << "the mirror's log was not seen synced with the records";

  std::set<std::string> storedCalls;
  for (const auto& versions : expected.records)
    for (const RecordVersion& version : versions) {
      std::string call = parseQsoRecord(version.bytes).call;
      storedCalls.insert(call.substr(0, call.find_last_not_of(' ') + 1));
    }
  MirroredDirectory states;
  Tally tally;
  std::set<std::size_t> seen;
  std::string confirmedLog;
  DiskImage synced;
  forEachCrashState(operations, [&](const CrashState& state) {
    ++tally.states;
    if (state.how == "synced only") {
      synced = state.image;
      auto log = state.image.find(logName);
      confirmedLog = log == state.image.end() ? std::string() : log->second;
    }
    std::string key = std::to_string(state.point);
    for (const auto& [name, bytes] : state.image) key += "|" + name + "=" + bytes;
    if (!seen.insert(std::hash<std::string>{}(key)).second) return;
    ++tally.distinct;
    checkCompanions(state, expected, synced, tally);
    checkMemory(state, storedCalls, tally);
    putImage(states, state.image);
    checkRestore(state, expected, confirmedLog, tally);
    putImage(states, state.image);
    checkReaders(state, states.directory.path(), tally);
  });

  std::cout << "crash states: " << tally.states << " built at " << operations.size() + 1
            << " points of " << operations.size() << " file operations, " << tally.distinct
            << " distinct, every one tried (under 100000: nothing sampled)\n"
            << "contacts lost: " << tally.lost
            << "; records counted that were not written whole: " << tally.notWhole
            << "; states with a correction torn at a sector boundary, both "
            << "halves valid text and counted: " << tally.tornCorrections
            << "; companion files neither whole old nor whole new: "
            << tally.companionsNeitherOldNorNew
            << "; print runs refused with their text: " << tally.printRefusals
            << "; exports refused: " << tally.exportRefusals
            << "; part records the station memory took: " << tally.memoryPartRecords
            << "; restores that took the mirror: " << tally.mirrorTaken
            << "; states that lost a record the mirror had synced: " << tally.mirrorLost << "\n";
  for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
  EXPECT_EQ(tally.lost, 0);
  EXPECT_EQ(tally.notWhole, 0);
  EXPECT_EQ(tally.companionsNeitherOldNorNew, 0);
  EXPECT_EQ(tally.memoryPartRecords, 0);
  EXPECT_EQ(tally.mirrorLost, 0);
}

}  // namespace
