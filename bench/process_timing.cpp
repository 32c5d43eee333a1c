/*
 * Times an external command run after run: each run forks a child, waits for it and keeps its CPU
 * time from the kernel and its wall time from the steady clock. One failed run ends the
 * measurement with an exception, so no summary rests on fewer runs than asked for.
 */
#include "process_timing.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "figures.hpp"

namespace {

double microseconds(const timeval& time) { return 1e6 * time.tv_sec + time.tv_usec; }

}  // namespace

int commandReport(const std::string& exporter, const std::string& directory, int runs,
                  const std::string& baseName) {
  std::vector<double> cpu, wall;
  for (int run = 0; run < runs; ++run) {
    auto start = BenchClock::now();
    pid_t child = fork();
    if (child == 0) {
      if (chdir(directory.c_str()) != 0) _exit(126);
      execl(exporter.c_str(), exporter.c_str(), "report", baseName.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child, not of the runs so far; a failed chdir or exec arrives
    // here as exit status 126 or 127.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
      throw std::runtime_error("the report export failed");
    wall.push_back(microsecondsBetween(start, BenchClock::now()));
    cpu.push_back(microseconds(usage.ru_utime) + microseconds(usage.ru_stime));
  }
  printSummary("report_cpu", cpu);
  printSummary("report_wall", wall);
  return 0;
}
