// The station memory's figures: the resident memory its build adds, the
// build over 300 stored logs of 600 contacts and a 50,000-line call-history
// file (60,000 distinct calls in all) with the files in the page cache and
// out of it, the lookup at a call, the partial check at a key and the
// refresh of two other bands' logs. The fixture lies in a temporary directory made at
// the start and removed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "memory/earlier_contests.hpp"
#include "memory/memory_build.hpp"
#include "memory/other_bands.hpp"
#include "records/qso_record.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int logCount = 300;
constexpr int contactsPerLog = 600;
constexpr int distinctCalls = 60000;
constexpr int archivedLines = 50000;

std::string callOf(int n) {
  static const char* const prefixes[] = {"I",  "IK", "IW", "IZ", "DL", "OE", "HB9",
                                         "S5", "9A", "F",  "OK", "SP", "YU", "HA"};
  std::string call = prefixes[n % 14];
  call += static_cast<char>('0' + n / 14 % 10);
  int suffix = n / 140;
  for (int i = 0; i < 3; ++i, suffix /= 26) call += static_cast<char>('A' + suffix % 26);
  return call;
}

std::string locatorOf(std::mt19937& random) {
  std::uniform_int_distribution<int> field(0, 17), digit(0, 9), square(0, 23);
  return {static_cast<char>('A' + field(random)),  static_cast<char>('A' + field(random)),
          static_cast<char>('0' + digit(random)),  static_cast<char>('0' + digit(random)),
          static_cast<char>('A' + square(random)), static_cast<char>('A' + square(random))};
}

std::string logOf(std::mt19937& random, int firstCall, int count) {
  std::string bytes;
  std::uniform_int_distribution<int> call(firstCall, firstCall + count - 1);
  for (int n = 1; n <= contactsPerLog; ++n) {
    bytes += formatQsoRecord({"1200", callOf(call(random)), std::to_string(590000 + n), "590001",
                              locatorOf(random), " 100"});
  }
  return bytes;
}

// The fixture: logs V dd'mm'y of 300 dates with the first 40,000 calls, the
// call-history file with calls 10,000 to 59,999, and two logs of this
// contest's other bands.
struct Fixture {
  fs::path directory;
  fs::path callHistory;
  ThisContest contest = thisContest({"V", "05", "06", "2028"}, std::nullopt);

  Fixture() {
    std::string pattern = (fs::temp_directory_path() / "trafilog-memory-bench-XXXXXX").string();
    directory = mkdtemp(pattern.data());
    std::mt19937 random(20240601);
    for (int n = 0; n < logCount; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "%c%02d'%02d'%d", "VUS"[n % 3], n % 28 + 1, n / 28 % 12 + 1,
                    n / 100);
      std::ofstream(directory / name, std::ios::binary) << logOf(random, 0, 40000);
    }
    callHistory = directory / "history.csv";
    std::ofstream history(callHistory, std::ios::binary);
    history << "# bench\r\n!!Order!!,Call,Name,Loc1,Exch1\r\n";
    for (int n = 10000; n < 10000 + archivedLines; ++n) {
      history << callOf(n) << ",Nome," << locatorOf(random) << ",001\r\n";
    }
    history.close();
    for (const char* other : {"U05'06'8", "S05'06'8"}) {
      std::ofstream(directory / other, std::ios::binary) << logOf(random, 0, distinctCalls);
    }
  }
  ~Fixture() {
    std::error_code ignored;
    fs::remove_all(directory, ignored);
  }
  std::vector<DriveDirectory> directories() const { return {{directory, 0, 0}}; }
  StationMemory build() const {
    return buildEarlierContests(contest, directories(), readCallHistoryFile(callHistory));
  }
};

const Fixture& fixture() {
  static const Fixture made;
  return made;
}

const StationMemory& builtMemory() {
  static const StationMemory memory = fixture().build();
  return memory;
}

// Resident memory the program's build adds: the build on its own thread as
// the set-up starts it, read from /proc/self/status before and after. Run
// first, before the other rounds have grown the heap.
long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void memoryResident(benchmark::State& state) {
  const Fixture& made = fixture();
  for (auto _ : state) {
    const long before = residentKilobytes();
    MemoryBuild build;
    build.start({made.contest, made.directories(), made.callHistory});
    while (build.ready() == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.counters["rss_growth_kB"] = static_cast<double>(residentKilobytes() - before);
    state.counters["memory_bytes"] = static_cast<double>(build.ready()->bytes());
  }
}
BENCHMARK(memoryResident)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole build, the files in the page cache after the first round.
void memoryBuildWarm(benchmark::State& state) {
  std::size_t calls = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    StationMemory memory = fixture().build();
    calls = memory.stationCount();
    bytes = memory.bytes();
    benchmark::DoNotOptimize(calls);
  }
  state.counters["calls"] = static_cast<double>(calls);
  state.counters["memory_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(memoryBuildWarm)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same with the fixture's pages dropped from the page cache before each
// round (posix_fadvise, no privilege needed): the figure of a cold start.
void memoryBuildCold(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    for (const fs::directory_entry& entry : fs::directory_iterator(fixture().directory)) {
      int descriptor = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
      if (descriptor < 0) continue;
      fdatasync(descriptor);
      posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
      close(descriptor);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(fixture().build().stationCount());
  }
}
BENCHMARK(memoryBuildCold)->Unit(benchmark::kMillisecond)->Iterations(5);

// Typed calls, every other one unknown (one character changed from a known
// call): the lookup of its facts and, for the unknown, its similar calls.
std::vector<std::string> typedCalls() {
  std::vector<std::string> calls;
  for (int n = 0; n < 1000; ++n) {
    std::string call = callOf(n * 59 % distinctCalls);
    if (n % 2 == 1) call.back() = call.back() == 'Z' ? 'A' : static_cast<char>(call.back() + 1);
    if (n % 4 == 3) call += "/P";
    calls.push_back(call);
  }
  return calls;
}

void lookupAtCall(benchmark::State& state) {
  const StationMemory& memory = builtMemory();
  const std::vector<std::string> calls = typedCalls();
  std::size_t at = 0;
  for (auto _ : state) {
    const std::string& call = calls[at++ % calls.size()];
    auto facts = memory.find(call);
    if (!facts) benchmark::DoNotOptimize(memory.similarCalls(call));
    benchmark::DoNotOptimize(facts);
  }
}
BENCHMARK(lookupAtCall)->Unit(benchmark::kMicrosecond);

// The partial check at each key of a call, from its third character.
void partialCheckPerKey(benchmark::State& state) {
  const StationMemory& memory = builtMemory();
  const std::vector<std::string> calls = typedCalls();
  std::size_t at = 0;
  std::size_t length = 3;
  for (auto _ : state) {
    const std::string& call = calls[at % calls.size()];
    benchmark::DoNotOptimize(memory.callsHolding(std::string_view(call).substr(0, length)));
    if (++length > call.size()) {
      length = 3;
      ++at;
    }
  }
}
BENCHMARK(partialCheckPerKey)->Unit(benchmark::kMicrosecond);

// The refresh before the time is asked: two other bands' logs of 600
// contacts; in the "moved" form one of them changed since the last call.
void otherBandsRefresh(benchmark::State& state) {
  const bool moved = state.range(0) == 1;
  OtherBandLogs logs(fixture().contest, fixture().directories());
  logs.refresh();
  const fs::path changed = fixture().directory / "U05'06'8";
  for (auto _ : state) {
    if (moved) {
      state.PauseTiming();
      std::fstream log(changed, std::ios::binary | std::ios::in | std::ios::out);
      log.seekp(0);
      log << "1201";
      log.close();
      state.ResumeTiming();
    }
    logs.refresh();
    benchmark::DoNotOptimize(logs.find("IK2XYZ"));
  }
}
BENCHMARK(otherBandsRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
