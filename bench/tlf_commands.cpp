/*
 * Runs TLF on a pseudo-terminal in a freshly emptied directory and prints its figures as "name
 * value" lines. Both commands write the configuration, start the program and wait for the logging
 * screen before they measure. The store run combines two sources: log-file growth seen from
 * outside gives key-to-file times, and an strace file read after the last QSO gives writes and
 * syncs. Wall-clock Enter times tie the two together.
 */
#include "tlf_commands.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "figures.hpp"
#include "idle_window.hpp"
#include "pty_program.hpp"
#include "syscall_trace.hpp"

namespace {

using namespace std::chrono_literals;

const std::string tlfLog = "qso.log";

// A general QSO log (the "qso" rules TLF ships), Enter logs the QSO, no
// cluster and no radio.
Launch tlfLaunch(const std::string& directory) {
  std::filesystem::remove_all(directory);  // no log and no settings of an earlier run
  std::filesystem::create_directories(directory);
  std::ofstream(directory + "/logcfg.dat") << "CALL=I0PRF\nCONTEST=qso\nCTCOMPATIBLE\n";
  Launch launch;
  launch.arguments = {"-n", "-r"};
  return launch;
}

void reachLogging(PtyProgram& tlf) {
  tlf.waitFor([](const TerminalModel& screen) { return screen.contains("Press any key"); },
              "TLF's start-up page", 30s);
  tlf.type(" ");
  tlf.waitFor([](const TerminalModel& screen) { return screen.contains("== qso =="); },
              "TLF's logging screen", 10s);
  tlf.drainFor(1500ms);
}

// Gives -1 when stat fails, below any real size, so a log that first appears after Enter also
// counts as grown.
long long fileSize(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// QSO 1 gives IK1ABX and QSO 27 gives IK7BBX; digit and letters together repeat only after 3380
// QSOs.
std::string callOf(int qso) {
  return "IK" + std::to_string(qso % 10) + std::string(1, static_cast<char>('A' + qso / 26 % 26)) +
         std::string(1, static_cast<char>('A' + qso % 26)) + "X";
}

struct LoggedQso {
  double keyToFileMicroseconds = 0;
  double enterWallSeconds = 0;
};

// Enter, and the moment the log file has grown; a second Enter when the
// first was taken by a window TLF opened meanwhile.
LoggedQso logOne(PtyProgram& tlf, const std::string& logPath, int qso, int& extraEnters) {
  // The digits differ from one QSO to the next (12 gives JN21AA, 13 gives JN31AA), so the previous
  // QSO's locator still on screen cannot satisfy the wait below.
  std::string locator = "JN" + std::to_string(qso % 10) + std::to_string(qso / 10 % 10) + "AA";
  tlf.type(callOf(qso));
  tlf.type("\t");
  tlf.type(locator);
  tlf.waitFor([&](const TerminalModel& screen) { return screen.contains(locator); },
              "the QSO typed into TLF", 10s);
  long long before = fileSize(logPath);
  for (int attempt = 0;; ++attempt) {
    // Taken before the key is sent, on the clock strace stamps its calls with, so a sync caused by
    // this Enter cannot start earlier. A retry takes both times afresh, leaving the lost two
    // seconds out of the figure.
    double enterWall = wallSeconds();
    auto sent = tlf.type("\r");
    try {
      auto grown = tlf.waitFor([&](const TerminalModel&) { return fileSize(logPath) > before; },
                               "TLF's log line", 2s, [] {});
      return {microsecondsBetween(sent, grown), enterWall};
    } catch (const std::runtime_error&) {
      // Only one retry: a second timeout ends the whole run.
      if (attempt > 0) throw;
      ++extraEnters;
    }
  }
}

}  // namespace

int commandTlfIdle(const std::string& tlf, const std::string& directory, int seconds) {
  // tlfLaunch runs while the arguments are evaluated, so the directory is emptied and configured
  // before TLF starts in it.
  PtyProgram program(tlf, directory, directory, tlfLaunch(directory));
  reachLogging(program);
  watchIdle(program, seconds);
  std::printf("peak_resident_kb %lld\n", program.statusKilobytes("VmHWM"));
  return 0;
}

int commandTlfStore(const std::string& tlf, const std::string& directory, int qsos) {
  PtyProgram program(tlf, directory, directory, tlfLaunch(directory));
  reachLogging(program);
  const std::string logPath = directory + "/" + tlfLog;
  const std::string trace = directory + "/strace-tlf.txt";
  // Attached only once the logging screen is up, which keeps start-up writes and syncs out of the
  // counts.
  SyscallTrace traced(program.pid(),
                      "write,pwrite64,writev,fsync,fdatasync,sync,syncfs,sync_file_range,msync",
                      trace, true);
  program.drainFor(1s);  // let strace attach
  std::vector<LoggedQso> logged;
  int extraEnters = 0;
  for (int qso = 1; qso <= qsos; ++qso)
    logged.push_back(logOne(program, logPath, qso, extraEnters));
  // Syncs that come shortly after the last QSO still get into the trace.
  program.drainFor(1s);
  traced.stop();
  long long logWrites = 0;
  std::vector<TracedCall> syncs;
  for (const TracedCall& call : tracedCalls(trace)) {
    // Compares the end of the path, as strace gives it with its directories; the size check keeps
    // the subtraction from wrapping on shorter paths.
    bool onLog = call.path.size() >= tlfLog.size() &&
                 call.path.compare(call.path.size() - tlfLog.size(), tlfLog.size(), tlfLog) == 0;
    if (call.name.find("write") != std::string::npos && onLog) ++logWrites;
    if (call.name.find("sync") != std::string::npos) syncs.push_back(call);
  }
  // Each QSO's Enter to the return of the first sync of any kind after it.
  std::vector<double> keyToFile, keyToSync, syncDurations;
  for (const LoggedQso& qso : logged) {
    keyToFile.push_back(qso.keyToFileMicroseconds);
    for (const TracedCall& sync : syncs) {
      // Syncs are in call order, so the first one not skipped is the nearest. Enter at 100.000 and
      // a sync from 100.002 to 100.010 give 10000 microseconds. A QSO with no later sync adds no
      // sample, and one sync may serve several QSOs.
      if (sync.start < qso.enterWallSeconds) continue;
      keyToSync.push_back(1e6 * (sync.end - qso.enterWallSeconds));
      break;
    }
  }
  std::string syncNames;
  for (const TracedCall& sync : syncs) {
    syncDurations.push_back(1e6 * (sync.end - sync.start));
    if (syncNames.find(sync.name + "(") == std::string::npos) syncNames += sync.name + "()";
  }
  printSummary("tlf_key_to_file", keyToFile);
  std::printf("tlf_qsos %d\n", qsos);
  std::printf("tlf_extra_enters %d\n", extraEnters);
  std::printf("tlf_log_writes %lld\n", logWrites);
  std::printf("tlf_syncs %zu\n", syncs.size());
  std::printf("tlf_sync_calls %s\n", syncNames.empty() ? "none" : syncNames.c_str());
  printSummary("tlf_sync_duration", syncDurations);
  printSummary("tlf_key_to_sync", keyToSync);
  std::printf("peak_resident_kb %lld\n", program.statusKilobytes("VmHWM"));
  return 0;
}
