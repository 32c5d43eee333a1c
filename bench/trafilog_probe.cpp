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

#include "figures.hpp"
#include "idle_window.hpp"
#include "process_timing.hpp"
#include "pty_program.hpp"
#include "store_trace.hpp"
#include "syscall_trace.hpp"
#include "tlf_commands.hpp"

namespace {

using namespace std::chrono_literals;

constexpr auto stepTimeout = 10s;
const std::string contestFile = "V05'06'8";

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

std::string recordAt(const std::string& path, int contact) {
  std::ifstream file(path, std::ios::binary);
  std::string record(37, '\0');
  file.seekg(static_cast<std::streamoff>(contact - 1) * 37);
  file.read(record.data(), 37);
  return file ? record : std::string();
}

// The record's call at bytes 5-14 and its locator at 27-32.
bool recordHolds(const std::string& path, int contact, const std::string& call) {
  std::string record = recordAt(path, contact);
  return !record.empty() && record.compare(4, call.size(), call) == 0;
}

bool recordHoldsLocator(const std::string& path, int contact, const std::string& locator) {
  std::string record = recordAt(path, contact);
  return !record.empty() && record.compare(26, locator.size(), locator) == 0;
}

const std::string floorFile = "FLOOR.TMP";

// The disk's floor for one durable record, traced as the program is: a child
// that, for every byte it reads from a pipe, appends 37 bytes to a file of
// its own beside the log and syncs it, then answers.
class FloorChild {
 public:
  explicit FloorChild(const std::string& directory) : path_(directory + "/" + floorFile) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      close(toChild[1]);
      close(fromChild[0]);
      appendOnEachByte(toChild[0], fromChild[1]);
    }
    close(toChild[0]);
    close(fromChild[1]);
    ask_ = toChild[1];
    answer_ = fromChild[0];
  }
  ~FloorChild() {
    close(ask_);
    close(answer_);
    waitpid(pid_, nullptr, 0);
    std::filesystem::remove(path_);
  }
  FloorChild(const FloorChild&) = delete;
  FloorChild& operator=(const FloorChild&) = delete;

  pid_t pid() const { return pid_; }
  // One record, waited for.
  void append() {
    char byte = 'k';
    if (write(ask_, &byte, 1) != 1 || read(answer_, &byte, 1) != 1)
      throw std::runtime_error("the floor's child failed");
  }

 private:
  [[noreturn]] void appendOnEachByte(int asked, int answer) {
    int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    const std::string record(37, 'F');
    char byte = 0;
    while (file >= 0 && read(asked, &byte, 1) == 1) {
      if (write(file, record.data(), record.size()) != 37 || fdatasync(file) != 0) _exit(1);
      if (write(answer, &byte, 1) != 1) _exit(1);
    }
    _exit(file >= 0 ? 0 : 1);
  }

  std::string path_;
  pid_t pid_ = -1;
  int ask_ = -1;
  int answer_ = -1;
};

void waitForText(PtyProgram& program, const std::string& text) {
  program.waitFor([&](const TerminalModel& screen) { return screen.contains(text); }, text.c_str(),
                  stepTimeout);
  program.settle(stepTimeout);
}

// From the index: "Fine", its key, the main menu.
void endWorkAtIndex(PtyProgram& program) {
  typeAndSettle(program, "4");
  waitForText(program, "CONFERMI FINE LAVORO");
  typeAndSettle(program, "S");
  waitForText(program, "PREMI UN TASTO:");
  typeAndSettle(program, "\r");
  waitForText(program, "SCEGLI L'OPZIONE");
}

// From the next call question: back to the index, then "Fine".
void endWork(PtyProgram& program) {
  typeAndSettle(program, "M\r");
  waitForText(program, "[ ? ] QUALE");
  endWorkAtIndex(program);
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

// In fdatasync, or in the wait a slowing preload puts before it.
bool isSyncOrItsDelay(long systemCall) {
#if defined(__aarch64__)
  return systemCall == 83 || systemCall == 101 || systemCall == 115;
#else
  return systemCall == 75 || systemCall == 35 || systemCall == 230;
#endif
}

// Types one contact up to its confirmation question.
void typeContact(PtyProgram& program, int contact, std::vector<double>& echo) {
  for (char key : callOf(contact)) echo.push_back(typeWithEcho(program, key));
  for (int row : {11, 13, 14, 15}) enterToRow(program, row);  // time, both reports, locator
  for (char key : locatorOf(contact)) echo.push_back(typeWithEcho(program, key));
  typeAndSettle(program, "\r");
  program.waitFor([](const TerminalModel& screen) { return screen.contains("Ok  [ S/N ]"); },
                  "the confirmation question", stepTimeout);
}

bool showsCallQuestion(const TerminalModel& screen, int contact) {
  // After the log's last record the question stays at its number.
  return screen.cursorRow() == 10 &&
         (screen.row(8).find(":  " + std::to_string(contact) + " ") != std::string::npos ||
          screen.contains("LOG PIENO"));
}

// Logs the contacts, with `afterContact` called once each is stored and
// the program waits for the next key.
void logContacts(PtyProgram& program, const Paths& paths, int contacts,
                 const std::function<void()>& afterContact = {}) {
  const std::string logPath = paths.directory + "/" + contestFile;
  std::vector<double> store, echo, written, bytes;
  int unsynced = 0;
  // While the station memory is built the index wakes every 20 ms, so the
  // program can look settled before it has read the "1": wait for the form.
  program.type("1");
  program.waitFor([](const TerminalModel& screen) { return showsCallQuestion(screen, 1); },
                  "the first contact's call question", stepTimeout);
  program.settle(stepTimeout);
  for (int contact = 1; contact <= contacts; ++contact) {
    typeContact(program, contact, echo);
    long long bytesBefore = program.bytesRead();
    auto sent = program.type("S");
    // The moment the record's bytes reach the file, before its sync.
    std::optional<BenchClock::time_point> inFile;
    auto shown = program.waitFor(
        [&](const TerminalModel& screen) { return showsCallQuestion(screen, contact + 1); },
        "the next contact's call question", stepTimeout,
        [&] {
          if (!inFile && fileSize(logPath) >= 37LL * contact) inFile = BenchClock::now();
        });
    if (inFile) written.push_back(microsecondsBetween(sent, *inFile));
    // The prompt is drawn after the sync, so the record must be there by now.
    if (fileSize(logPath) < 37LL * contact || !recordHolds(logPath, contact, callOf(contact)))
      ++unsynced;
    store.push_back(microsecondsBetween(sent, shown));
    program.settle(stepTimeout);
    bytes.push_back(static_cast<double>(program.bytesRead() - bytesBefore));
    if (afterContact) afterContact();
  }
  printSummary("store", store);
  printSummary("store_to_file", written);
  printSummary("echo", echo);
  double total = 0;
  for (double count : bytes) total += count;
  std::printf("store_bytes_mean %.1f\n", bytes.empty() ? NAN : total / bytes.size());
  std::printf("store_bytes_first %.0f\n", bytes.empty() ? NAN : bytes.front());
  std::printf("store_bytes_largest %.0f\n",
              bytes.empty() ? NAN : *std::max_element(bytes.begin(), bytes.end()));
  std::printf("store_records_missing_at_prompt %d\n", unsynced);
  std::printf("log_file_bytes %lld\n", fileSize(logPath));
}

// The whole session's peak, and what the resident memory is made of now:
// the program's own (anonymous) pages and those of its files and libraries.
void printMemory(const PtyProgram& program) {
  std::printf("peak_resident_kb %lld\n", program.statusKilobytes("VmHWM"));
  std::printf("resident_anonymous_kb %lld\n", program.statusKilobytes("RssAnon"));
  std::printf("resident_file_kb %lld\n", program.statusKilobytes("RssFile"));
}

// The contacts as the terminal sees them, then "Fine" and the print run.
int commandStore(const Paths& paths, int contacts) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  reachIndex(program);
  logContacts(program, paths, contacts);
  endWork(program);
  printLogToFile(program, paths.directory);
  printMemory(program);
  return 0;
}

// The contacts with strace on the program's key reads, log writes and syncs,
// and on the floor's child, which appends and syncs one record after each
// contact: both timed the same way, at the same moments of the disk.
int commandStoreTrace(const Paths& paths, int contacts) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  FloorChild floor(paths.directory);
  reachIndex(program);
  const std::string programTrace = paths.directory + "/strace-program.txt";
  const std::string floorTrace = paths.directory + "/strace-floor.txt";
  SyscallTrace tracedProgram(program.pid(), "read,write,pwrite64,fdatasync,fsync", programTrace);
  SyscallTrace tracedFloor(floor.pid(), "read,write,fdatasync", floorTrace);
  program.drainFor(1s);  // let strace attach
  logContacts(program, paths, contacts, [&] { floor.append(); });
  tracedProgram.stop();
  tracedFloor.stop();
  StoreTrace trace = storeTrace(tracedCalls(programTrace), contestFile);
  std::printf("log_syncs %d\n", trace.syncs);
  std::printf("log_syncs_after_s %d\n", trace.syncsAfterS);
  std::printf("contacts_written_before_sync %d\n", trace.writtenBeforeSync);
  printSummary("key_to_sync", trace.keyToSyncMicroseconds);
  printSummary("floor_key_to_sync", floorKeyToSync(tracedCalls(floorTrace), floorFile));
  return 0;
}

// Every fdatasync slowed (the preload) and each contact typed whole while
// the last one is being synced: every record must hold what was typed after
// the "S", in order.
int commandTypeAhead(const Paths& paths, int contacts) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  reachIndex(program);
  const std::string logPath = paths.directory + "/" + contestFile;
  std::vector<double> echo, store;
  int typedDuringSync = 0;
  typeAndSettle(program, "1");
  typeContact(program, 1, echo);
  for (int contact = 1; contact <= contacts; ++contact) {
    auto sent = program.type("S");
    if (contact < contacts) {
      program.type(callOf(contact + 1) + "\r\r\r\r" + locatorOf(contact + 1) + "\r");
      // Typed before the record was even in the file: inside the slow sync.
      typedDuringSync +=
          fileSize(logPath) < 37LL * contact || isSyncOrItsDelay(program.systemCall());
    }
    auto shown = program.waitFor(
        [&](const TerminalModel& screen) {
          return contact < contacts
                     ? screen.contains("Ok  [ S/N ]") && screen.contains(locatorOf(contact + 1))
                     : showsCallQuestion(screen, contact + 1);
        },
        "the next contact typed ahead", stepTimeout);
    store.push_back(microsecondsBetween(sent, shown));
  }
  program.settle(stepTimeout);
  int asTyped = 0;
  for (int contact = 1; contact <= contacts; ++contact)
    asTyped += recordHolds(logPath, contact, callOf(contact)) &&
               recordHoldsLocator(logPath, contact, locatorOf(contact));
  std::printf("typed_ahead_contacts %d\n", contacts);
  std::printf("typed_ahead_during_sync %d\n", typedDuringSync);
  std::printf("typed_ahead_records_as_typed %d\n", asTyped);
  printSummary("typed_ahead_store", store);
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
  endWorkAtIndex(program);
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

// The index's UTC clock as the program draws it after the time-zone answer
// "S": the local hour less one, and the minutes.
std::string indexClockAt(double wall) {
  auto seconds = static_cast<std::time_t>(wall);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", (local.tm_hour + 23) % 24, local.tm_min);
  return text;
}

std::string shownIndexClock(const TerminalModel& screen) {
  std::string text;
  for (int column = 8; column <= 12; ++column)
    text += static_cast<char>(screen.at(9, column) < 128 ? screen.at(9, column) : '?');
  return text;
}

// Every update of the index in the window judged against the minute that
// changed: one update within a second of each change and none between, each
// no larger than its changed digits and one cursor move (4 bytes for one
// digit), and the clock true at the end.
void judgeIndexUpdates(const PtyProgram& program, const IdleWindow& window) {
  auto wallOf = [&](BenchClock::time_point at) {
    return window.startWallSeconds + std::chrono::duration<double>(at - window.start).count();
  };
  double end = window.startWallSeconds + window.seconds;
  int changes = 0, onTime = 0, overBound = 0;
  std::vector<bool> matched(program.burstList().size(), false);
  for (double minute = std::ceil(window.startWallSeconds / 60) * 60; minute < end; minute += 60) {
    ++changes;
    std::string before = indexClockAt(minute - 1), after = indexClockAt(minute);
    int digits = 0;
    for (std::size_t i = 0; i < before.size(); ++i) digits += before[i] != after[i];
    long long bound = digits == 1 ? 4 : digits + 8;
    int found = 0;
    for (std::size_t i = 0; i < matched.size(); ++i) {
      double at = wallOf(program.burstList()[i].start);
      if (at < minute || at >= minute + 1) continue;
      matched[i] = true;
      ++found;
      overBound += program.burstList()[i].bytes > bound;
    }
    onTime += found == 1;
  }
  long long extra = std::count(matched.begin(), matched.end(), false);
  std::string shown = shownIndexClock(program.screen());
  // Just after a change the screen may still show the minute before.
  bool clockTrue = shown == indexClockAt(end) || shown == indexClockAt(end - 1.5);
  std::printf("index_minute_changes %d\n", changes);
  std::printf("index_updates_on_time %d\n", onTime);
  std::printf("index_updates_between_changes %lld\n", extra);
  std::printf("index_updates_over_bound %d\n", overBound);
  std::printf("index_clock_true %d\n", clockTrue ? 1 : 0);
}

int commandIdle(const Paths& paths, const std::string& screen, int seconds) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  reachScreen(program, screen);
  IdleWindow window = watchIdle(program, seconds);
  if (screen == "index") judgeIndexUpdates(program, window);
  return 0;
}

// Counts the calls the program makes to wait (poll and its kin) while idle,
// by strace attached for the window.
int commandIdleStrace(const Paths& paths, const std::string& screen, int seconds) {
  std::filesystem::remove(paths.directory + "/" + contestFile);
  PtyProgram program(paths.program, paths.directory, paths.directory, paths.launch);
  reachScreen(program, screen);
  std::string trace = paths.directory + "/strace.txt";
  SyscallTrace traced(program.pid(), "poll,ppoll,select,pselect6,epoll_wait,epoll_pwait", trace);
  program.drainFor(1s);  // let strace attach
  double start = wallSeconds();
  program.drainFor(std::chrono::seconds(seconds));
  double end = wallSeconds();
  traced.stop();
  long long calls = 0, blocking = 0;
  for (const TracedCall& call : tracedCalls(trace)) {
    if (call.start < start || call.start >= end) continue;
    ++calls;
    blocking += !call.zeroTimeout;
  }
  std::printf("strace_wait_calls_per_second %.3f\n", static_cast<double>(calls) / (end - start));
  std::printf("strace_blocking_waits_per_second %.3f\n",
              static_cast<double>(blocking) / (end - start));
  return 0;
}

int usage() {
  std::cerr
      << "usage: trafilog_probe [--term=NAME] [--preload=LIBRARY] [--env=NAME=VALUE]\n"
         "                      PROGRAM DIRECTORY COMMAND\n"
         "  COMMAND: startup RUNS | idle menu|timezone|index SECONDS\n"
         "         | idle-strace menu|timezone|index SECONDS\n"
         "         | store|store-strace|type-ahead CONTACTS | print-restore RECORDS LONGER_LOG\n"
         "         | report RUNS BASE_NAME (PROGRAM is trafilog-export)\n"
         "         | tlf-idle SECONDS | tlf-store QSOS (PROGRAM is tlf)\n";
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
    } else if (option.rfind("--env=", 0) == 0) {
      launch.environment.push_back(option.substr(6));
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
    if (command == "store") return commandStore(paths, std::atoi(count));
    if (command == "store-strace") return commandStoreTrace(paths, std::atoi(count));
    if (command == "type-ahead") return commandTypeAhead(paths, std::atoi(count));
    if (command == "tlf-idle")
      return commandTlfIdle(paths.program, paths.directory, std::atoi(count));
    if (command == "tlf-store")
      return commandTlfStore(paths.program, paths.directory, std::atoi(count));
    if (more == nullptr) return usage();
    if (command == "idle") return commandIdle(paths, count, std::atoi(more));
    if (command == "idle-strace") return commandIdleStrace(paths, count, std::atoi(more));
    if (command == "print-restore") return commandPrintRestore(paths, std::atoi(count), more);
    if (command == "report")
      return commandReport(paths.program, paths.directory, std::atoi(count), more);
  } catch (const std::exception& error) {
    std::cerr << "trafilog_probe " << command << ": " << error.what() << "\n";
    return 1;
  }
  return usage();
}
