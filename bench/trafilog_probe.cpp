// Whole-program measurements of the built binary on a pseudo-terminal that
// this tool owns. Each command prints "name value" lines that bench/run.sh
// gathers into the table.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "pty_program.hpp"

namespace {

using namespace std::chrono_literals;
using Microseconds = std::chrono::duration<double, std::micro>;

constexpr auto stepTimeout = 10s;
const std::string contestFile = "V05'06'8";

double microsecondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
  return Microseconds(to - from).count();
}

// Nearest-rank percentile of the samples.
double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return NAN;
  std::sort(samples.begin(), samples.end());
  auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

void printSummary(const std::string& name, const std::vector<double>& samples) {
  std::printf("%s_count %zu\n%s_median_us %.1f\n%s_p99_us %.1f\n", name.c_str(), samples.size(),
              name.c_str(), percentile(samples, 0.5), name.c_str(), percentile(samples, 0.99));
}

void typeAndSettle(PtyProgram& program, const std::string& keys) {
  for (char key : keys) {
    program.type(std::string(1, key));
    program.settle(stepTimeout);
  }
}

// Types one character and returns the time until its echo reached the
// terminal at the cell where the cursor stood.
double typeWithEcho(PtyProgram& program, char key) {
  int row = program.screen().cursorRow();
  int column = program.screen().cursorColumn();
  auto sent = program.type(std::string(1, key));
  auto echoed = program.waitFor(
      [&](const TerminalModel& screen) {
        return screen.at(row, column) == static_cast<char32_t>(key);
      },
      "the echo of a typed key", stepTimeout);
  program.settle(stepTimeout);
  return microsecondsBetween(sent, echoed);
}

// Enter, then the cursor on the row of the next question.
void enterToRow(PtyProgram& program, int row) {
  program.type("\r");
  program.waitFor([row](const TerminalModel& screen) { return screen.cursorRow() == row; },
                  "the next question", stepTimeout);
  program.settle(stepTimeout);
}

void passPreface(PtyProgram& program) {
  program.settle(stepTimeout);
  for (int page = 0; page < 4; ++page) typeAndSettle(program, " ");
  if (!program.screen().contains("T R A F I L O G"))
    throw std::runtime_error("main menu not shown");
}

void reachTimeZoneQuestion(PtyProgram& program) {
  passPreface(program);
  typeAndSettle(program, "1");
  if (!program.screen().contains("Premi   S / L / N"))
    throw std::runtime_error("time-zone question not shown");
}

// Own call, own locator, 5 June 2008, VHF, drive A: the contest file V05'06'8.
void reachIndex(PtyProgram& program) {
  reachTimeZoneQuestion(program);
  typeAndSettle(program, "S");
  typeAndSettle(program, "I0PRF\r");
  typeAndSettle(program, "JN61FW\r");
  typeAndSettle(program, "05\r06\r2008\r");
  typeAndSettle(program, "VA");
  if (!program.screen().contains("I N D I C E")) throw std::runtime_error("index not shown");
}

std::string callOf(int contact) {
  std::string call = "IZ";
  call += static_cast<char>('0' + contact % 10);
  call += static_cast<char>('A' + (contact / 260) % 26);
  call += static_cast<char>('A' + (contact / 10) % 26);
  call += 'Q';
  return call;
}

std::string locatorOf(int contact) {
  std::string locator = "JN";
  locator += static_cast<char>('0' + (contact * 7) % 10);
  locator += static_cast<char>('0' + (contact * 3) % 10);
  locator += static_cast<char>('A' + (contact * 5) % 24);
  locator += static_cast<char>('A' + (contact * 11) % 24);
  return locator;
}

long long fileSize(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

bool recordHolds(const std::string& path, int contact, const std::string& call) {
  std::ifstream file(path, std::ios::binary);
  std::string record(37, '\0');
  file.seekg(static_cast<std::streamoff>(contact - 1) * 37);
  file.read(record.data(), 37);
  return file && record.compare(4, call.size(), call) == 0;
}

// 37-byte appends, each followed by fdatasync, in the given directory: what
// the disk allows for one durable record. A pause between the appends gives
// the disk the rest it has between contacts, which makes a sync slower.
std::vector<double> diskFloor(const std::string& directory, int count,
                              std::chrono::microseconds pause = std::chrono::microseconds(0)) {
  std::string path = directory + "/FLOOR.TMP";
  int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
  if (file < 0) throw std::runtime_error("cannot create " + path);
  const std::string record(37, 'F');
  std::vector<double> samples;
  for (int i = 0; i < count; ++i) {
    auto start = BenchClock::now();
    if (write(file, record.data(), record.size()) != 37 || fdatasync(file) != 0) {
      throw std::runtime_error("append to " + path + " failed");
    }
    samples.push_back(microsecondsBetween(start, BenchClock::now()));
    if (pause.count() > 0) std::this_thread::sleep_for(pause);
  }
  close(file);
  std::filesystem::remove(path);
  return samples;
}

// strace attached to the program, tracing the given calls into a file with
// the wall-clock time of each call, its duration (-T) and the file behind
// each descriptor (-y).
pid_t attachStrace(pid_t program, const std::string& calls, const std::string& output) {
  pid_t tracer = fork();
  if (tracer == 0) {
    std::string pid = std::to_string(program);
    execlp("strace", "strace", "-qq", "-ttt", "-T", "-y", "-e", calls.c_str(), "-o", output.c_str(),
           "-p", pid.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return tracer;
}

// A tracer that ended by itself never traced: no figure is better than zero.
void detachStrace(pid_t tracer) {
  int status = 0;
  if (waitpid(tracer, &status, WNOHANG) == tracer)
    throw std::runtime_error("strace could not trace the program");
  kill(tracer, SIGINT);
  waitpid(tracer, &status, 0);
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct TracedCall {
  double at;  // wall-clock seconds
  double durationMicroseconds;
  bool zeroTimeout;  // a look that cannot sleep: poll(..., 0) and the like
  bool onLog;        // on a descriptor of the contest log
};

std::vector<TracedCall> tracedCalls(const std::string& trace) {
  std::ifstream lines(trace);
  std::vector<TracedCall> calls;
  for (std::string line; std::getline(lines, line);) {
    std::size_t open = line.rfind('<');
    if (line.find('(') == std::string::npos || open == std::string::npos) continue;
    std::size_t close = line.rfind(')', line.rfind(" = "));
    bool zero = close != std::string::npos && close >= 3 &&
                (line.compare(close - 3, 3, ", 0") == 0 || line.compare(close - 3, 3, "=0}") == 0);
    bool onLog = line.find("/" + contestFile + ">") != std::string::npos;
    calls.push_back(
        {std::atof(line.c_str()), 1e6 * std::atof(line.c_str() + open + 1), zero, onLog});
  }
  std::filesystem::remove(trace);
  return calls;
}

void waitForText(PtyProgram& program, const std::string& text) {
  program.waitFor([&](const TerminalModel& screen) { return screen.contains(text); }, text.c_str(),
                  stepTimeout);
  program.settle(stepTimeout);
}

// From the next call question: back to the index, "Fine", the main menu.
void endWork(PtyProgram& program) {
  typeAndSettle(program, "M\r");
  waitForText(program, "[ ? ] QUALE");
  typeAndSettle(program, "4");
  waitForText(program, "CONFERMI FINE LAVORO");
  typeAndSettle(program, "S");
  waitForText(program, "PREMI UN TASTO:");
  typeAndSettle(program, "\r");
  waitForText(program, "SCEGLI L'OPZIONE");
}

// "STAMPA LOG" of the contest into its print file on the current drive:
// laser printer, fixed station, new operator data; timed from the "P" that
// starts the print run to the further-copies question, with the file whole.
void printLogToFile(PtyProgram& program, const std::string& directory) {
  typeAndSettle(program, "2");
  waitForText(program, "LASER O AD AGHI");
  typeAndSettle(program, "L");
  waitForText(program, "Call");
  typeAndSettle(program, "I0PRF\rJN61FW\rI05\r06\r2008\rVF1A\r/\r1\r");
  waitForText(program, "TUTTO OK");
  typeAndSettle(program, "S");
  waitForText(program, "2) DATI NUOVI");
  typeAndSettle(program, "2");
  waitForText(program, "Nome  e  Cognome");
  for (const char* answer : {"Mario Rossi", "Via Roma 12", "20100 Milano", "MI", "Monte Penice",
                             "PV", "IC-9700", "GS-35B", "500", "4X17EL", "bench"}) {
    typeAndSettle(program, std::string(answer) + "\r");
  }
  typeAndSettle(program, "S");
  waitForText(program, "DATI MEMORIZZATI : PREMI ENTER");
  typeAndSettle(program, std::string(11, '\r'));
  typeAndSettle(program, "SC2");
  waitForText(program, "STAMPA REINDIRIZZATA SU FILE :");
  const std::string printFile = directory + "/" + contestFile + ".CPY";
  auto sent = program.type("P");
  auto asked =
      program.waitFor([](const TerminalModel& screen) { return screen.contains("Un'altra copia"); },
                      "the further-copies question", stepTimeout);
  std::printf("print_run_us %.1f\n", microsecondsBetween(sent, asked));
  std::printf("print_file_bytes %lld\n", fileSize(printFile));
}

struct Paths {
  std::string program;
  std::string directory;
  Launch launch;
};

// Watches the program, by /proc/<pid>/syscall, for the moment its fdatasync
// on the contest log returns: the call is seen while the program sleeps in
// it, and its return at the first look after.
class LogSyncWatch {
 public:
  explicit LogSyncWatch(pid_t pid) : proc_("/proc/" + std::to_string(pid)) {}

  // Looks once; gives the moment of a return seen now.
  std::optional<BenchClock::time_point> look() {
    std::ifstream file(proc_ + "/syscall");
    long number = -1;
    std::string descriptor;
    if (!(file >> number >> descriptor)) number = -1;  // "running"
    bool inLogSync = number == fdatasyncNumber && isLog(descriptor);
    auto now = BenchClock::now();
    bool returned = syncing_ && !inLogSync;
    syncing_ = inLogSync;
    if (returned) return now;
    return std::nullopt;
  }

 private:
#if defined(__aarch64__)
  static constexpr long fdatasyncNumber = 83;
#else
  static constexpr long fdatasyncNumber = 75;
#endif

  bool isLog(const std::string& hexDescriptor) const {
    long fd = std::strtol(hexDescriptor.c_str(), nullptr, 16);
    std::error_code error;
    auto target = std::filesystem::read_symlink(proc_ + "/fd/" + std::to_string(fd), error);
    return !error && target.filename() == contestFile;
  }

  std::string proc_;
  bool syncing_ = false;
};

// Logs the contacts and returns the median time between two confirmations.
std::chrono::microseconds logContacts(PtyProgram& program, const Paths& paths, int contacts) {
  const std::string logPath = paths.directory + "/" + contestFile;
  std::vector<double> store, synced, echo, between, written;
  int unsynced = 0, syncsUnseen = 0;
  BenchClock::time_point lastSent;
  LogSyncWatch syncWatch(program.pid());
  typeAndSettle(program, "1");
  for (int contact = 1; contact <= contacts; ++contact) {
    for (char key : callOf(contact)) echo.push_back(typeWithEcho(program, key));
    for (int row : {11, 13, 14, 15}) enterToRow(program, row);  // time, both reports, locator
    for (char key : locatorOf(contact)) echo.push_back(typeWithEcho(program, key));
    typeAndSettle(program, "\r");
    program.waitFor([](const TerminalModel& screen) { return screen.contains("Ok  [ S/N ]"); },
                    "the confirmation question", stepTimeout);
    const std::string nextNumber = ":  " + std::to_string(contact + 1) + " ";
    auto sent = program.type("S");
    if (contact > 1) between.push_back(microsecondsBetween(lastSent, sent));
    lastSent = sent;
    // The moment the record's bytes reach the file, before its sync, and the
    // return of the sync: the program's own work, the sync, the redraw.
    std::optional<BenchClock::time_point> inFile, syncReturned;
    auto shown = program.waitFor(
        [&](const TerminalModel& screen) {
          // After the log's last record the question stays at its number.
          return screen.cursorRow() == 10 && (screen.row(8).find(nextNumber) != std::string::npos ||
                                              screen.contains("LOG PIENO"));
        },
        "the next contact's call question", stepTimeout,
        [&] {
          if (!inFile && fileSize(logPath) >= 37LL * contact) inFile = BenchClock::now();
          if (auto returned = syncWatch.look(); returned && !syncReturned) syncReturned = returned;
        });
    if (inFile) written.push_back(microsecondsBetween(sent, *inFile));
    if (syncReturned) {
      synced.push_back(microsecondsBetween(sent, *syncReturned));
    } else {
      ++syncsUnseen;
    }
    // The prompt is drawn after the sync, so the record must be there by now.
    if (fileSize(logPath) < 37LL * contact || !recordHolds(logPath, contact, callOf(contact)))
      ++unsynced;
    store.push_back(microsecondsBetween(sent, shown));
    program.settle(stepTimeout);
  }
  printSummary("store", store);
  printSummary("store_sync", synced);
  std::printf("store_syncs_unseen %d\n", syncsUnseen);
  printSummary("store_to_file", written);
  printSummary("echo", echo);
  std::printf("store_records_missing_at_prompt %d\n", unsynced);
  std::printf("log_file_bytes %lld\n", fileSize(logPath));
  return std::chrono::microseconds(static_cast<long long>(percentile(between, 0.5)));
}

// The whole session's peak, and what the resident memory is made of now:
// the program's own (anonymous) pages and those of its files and libraries.
void printMemory(const PtyProgram& program) {
  std::printf("peak_resident_kb %lld\n", program.statusKilobytes("VmHWM"));
  std::printf("resident_anonymous_kb %lld\n", program.statusKilobytes("RssAnon"));
  std::printf("resident_file_kb %lld\n", program.statusKilobytes("RssFile"));
}

// With traced, strace counts and times every fdatasync of the program on the
// log instead; the other figures of that run then carry strace's own cost.
int commandStore(const Paths& paths, int contacts, bool traced) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  printSummary("floor_before", diskFloor(paths.directory, contacts));
  std::chrono::microseconds pace{0};
  {
    PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
    reachIndex(program);
    std::string trace = paths.directory + "/strace.txt";
    pid_t tracer = traced ? attachStrace(program.pid(), "trace=fdatasync", trace) : 0;
    if (traced) program.drainFor(1s);  // let strace attach
    pace = logContacts(program, paths, contacts);
    if (!traced) {
      endWork(program);
      printLogToFile(program, paths.directory);
      printMemory(program);
    }
    if (traced) {
      detachStrace(tracer);
      std::vector<double> syncs;
      for (const TracedCall& call : tracedCalls(trace)) {
        if (call.onLog) syncs.push_back(call.durationMicroseconds);
      }
      std::printf("log_syncs %zu\n", syncs.size());
      printSummary("program_sync", syncs);
    }
  }
  printSummary("floor_after", diskFloor(paths.directory, contacts));
  if (!traced) {
    std::printf("contact_interval_us %lld\n", static_cast<long long>(pace.count()));
    printSummary("floor_paced", diskFloor(paths.directory, contacts, pace));
  }
  return 0;
}

// From the index: the restore of the log's records, timed from the "P" that
// starts the reading to their count on screen.
void restoreAndTime(PtyProgram& program, int records) {
  typeAndSettle(program, "3");
  waitForText(program, "Inserisci il disco nel drive");
  auto sent = program.type("P");
  const std::string count = std::to_string(records) + "   Nominativi in memoria";
  auto shown = program.waitFor([&](const TerminalModel& screen) { return screen.contains(count); },
                               count.c_str(), stepTimeout);
  std::printf("restore_us %.1f\n", microsecondsBetween(sent, shown));
  program.settle(stepTimeout);
  typeAndSettle(program, "\r");
  waitForText(program, "[ ? ] QUALE");
}

// A log of the first records of a longer one: restored, then printed.
int commandPrintRestore(const Paths& paths, int records, const std::string& longerLog) {
  std::filesystem::remove_all(paths.directory);
  std::filesystem::create_directories(paths.directory);
  const std::string logPath = paths.directory + "/" + contestFile;
  std::filesystem::copy_file(longerLog, logPath);
  std::filesystem::resize_file(logPath, 37ULL * static_cast<unsigned long long>(records));
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  reachIndex(program);
  restoreAndTime(program, records);
  typeAndSettle(program, "4");
  waitForText(program, "CONFERMI FINE LAVORO");
  typeAndSettle(program, "S");
  waitForText(program, "PREMI UN TASTO:");
  typeAndSettle(program, "\r");
  waitForText(program, "SCEGLI L'OPZIONE");
  printLogToFile(program, paths.directory);
  return 0;
}

int commandStartup(const Paths& paths, int runs) {
  std::vector<double> samples;
  for (int run = 0; run < runs; ++run) {
    PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
    auto shown = program.waitFor(
        [](const TerminalModel& screen) {
          return screen.contains("P R E F A Z I O N E") &&
                 screen.contains("Premi un tasto per proseguire");
        },
        "the first preface page", stepTimeout);
    samples.push_back(microsecondsBetween(program.started(), shown));
  }
  printSummary("startup", samples);
  return 0;
}

void reachScreen(PtyProgram& program, const std::string& screen) {
  if (screen == "menu") {
    passPreface(program);
  } else if (screen == "timezone") {
    reachTimeZoneQuestion(program);
  } else if (screen == "index") {
    reachIndex(program);
  } else {
    throw std::runtime_error("unknown screen " + screen);
  }
  program.drainFor(1500ms);  // past the first redraw of the clock after the last key
}

int commandIdle(const Paths& paths, const std::string& screen, int seconds) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  reachScreen(program, screen);
  ProcessCounters before = program.counters();
  long long bytesBefore = program.bytesRead();
  long long readsBefore = program.readsWithOutput();
  long long burstsBefore = program.bursts();
  program.forgetLargestBurst();
  auto start = BenchClock::now();
  program.drainFor(std::chrono::seconds(seconds));
  double elapsed = std::chrono::duration<double>(BenchClock::now() - start).count();
  ProcessCounters after = program.counters();
  double ticksSeconds = static_cast<double>(after.cpuTicks - before.cpuTicks) /
                        static_cast<double>(sysconf(_SC_CLK_TCK));
  double cpuSeconds = static_cast<double>(after.cpuNanoseconds - before.cpuNanoseconds) / 1e9;
  // Every sleep ends in a wakeup; a preemption is no wakeup.
  long long wakeups = after.voluntarySwitches - before.voluntarySwitches;
  long long preempted = after.involuntarySwitches - before.involuntarySwitches;
  std::printf("idle_seconds %.1f\n", elapsed);
  std::printf("idle_cpu_percent_stat %.4f\n", 100.0 * ticksSeconds / elapsed);
  std::printf("idle_cpu_percent_schedstat %.4f\n", 100.0 * cpuSeconds / elapsed);
  std::printf("idle_wakeups_per_second %.2f\n", static_cast<double>(wakeups) / elapsed);
  std::printf("idle_preempted_per_second %.2f\n", static_cast<double>(preempted) / elapsed);
  std::printf("idle_bytes_per_second %.2f\n",
              static_cast<double>(program.bytesRead() - bytesBefore) / elapsed);
  // Reads while the program sleeps: each is one write or a few in a row.
  std::printf("idle_writes_per_second %.2f\n",
              static_cast<double>(program.readsWithOutput() - readsBefore) / elapsed);
  std::printf("idle_updates %lld\n", program.bursts() - burstsBefore);
  std::printf("idle_largest_update_bytes %lld\n", program.largestBurstBytes());
  return 0;
}

// Counts the calls the program makes to wait (poll and its kin) while idle,
// by strace attached for the window.
int commandIdleStrace(const Paths& paths, const std::string& screen, int seconds) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  reachScreen(program, screen);
  std::string trace = paths.directory + "/strace.txt";
  pid_t tracer =
      attachStrace(program.pid(), "trace=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait", trace);
  program.drainFor(1s);  // let strace attach
  double start = wallSeconds();
  program.drainFor(std::chrono::seconds(seconds));
  double end = wallSeconds();
  detachStrace(tracer);
  long long calls = 0, blocking = 0;
  for (const TracedCall& call : tracedCalls(trace)) {
    if (call.at < start || call.at >= end) continue;
    ++calls;
    blocking += !call.zeroTimeout;
  }
  std::printf("strace_wait_calls_per_second %.2f\n", static_cast<double>(calls) / (end - start));
  std::printf("strace_blocking_waits_per_second %.2f\n",
              static_cast<double>(blocking) / (end - start));
  return 0;
}

int usage() {
  std::cerr << "usage: trafilog_probe [--term=NAME] [--preload=LIBRARY] PROGRAM DIRECTORY COMMAND\n"
               "  COMMAND: startup RUNS | idle menu|timezone|index SECONDS\n"
               "         | idle-strace menu|timezone|index SECONDS | store|store-strace CONTACTS\n"
               "         | print-restore RECORDS LONGER_LOG\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Launch launch;
  int first = 1;
  for (; first < argc && std::string(argv[first]).rfind("--", 0) == 0; ++first) {
    std::string option = argv[first];
    if (option.rfind("--term=", 0) == 0) {
      launch.term = option.substr(7);
    } else if (option.rfind("--preload=", 0) == 0) {
      launch.preload = std::filesystem::absolute(option.substr(10)).string();
    } else {
      return usage();
    }
  }
  if (argc - first < 4) return usage();
  Paths paths{std::filesystem::absolute(argv[first]).string(),
              std::filesystem::absolute(argv[first + 1]).string(), launch};
  std::string command = argv[first + 2];
  const char* count = argv[first + 3];
  const char* more = argc - first >= 5 ? argv[first + 4] : nullptr;
  std::filesystem::create_directories(paths.directory);
  signal(SIGPIPE, SIG_IGN);
  try {
    if (command == "startup") return commandStartup(paths, std::atoi(count));
    if (command == "store") return commandStore(paths, std::atoi(count), false);
    if (command == "store-strace") return commandStore(paths, std::atoi(count), true);
    if (more == nullptr) return usage();
    if (command == "idle") return commandIdle(paths, count, std::atoi(more));
    if (command == "idle-strace") return commandIdleStrace(paths, count, std::atoi(more));
    if (command == "print-restore") return commandPrintRestore(paths, std::atoi(count), more);
  } catch (const std::exception& error) {
    std::cerr << "trafilog_probe " << command << ": " << error.what() << "\n";
    return 1;
  }
  return usage();
}
