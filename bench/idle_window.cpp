/*
 * Measures the program at rest: figures taken before and after a stretch of reading without typing
 * are subtracted, and the differences are printed as totals, percentages or rates per second. The
 * divisor is the time that really passed, not the time asked for. The start is kept on both the
 * steady and the wall clock, so the window can be matched with either.
 */
#include "idle_window.hpp"

#include <unistd.h>

#include <cstdio>

#include "syscall_trace.hpp"

IdleWindow watchIdle(PtyProgram& program, int seconds) {
  ProcessCounters before = program.counters();
  long long bytesBefore = program.bytesRead();
  long long readsBefore = program.readsWithOutput();
  long long burstsBefore = program.bursts();
  // These two clear only the largest size and the burst list; the totals of bytes, reads and
  // bursts run on, so they are noted above and subtracted below.
  program.forgetLargestBurst();
  program.forgetBursts();
  IdleWindow window{BenchClock::now(), wallSeconds(), 0};
  program.drainFor(std::chrono::seconds(seconds));
  window.seconds = std::chrono::duration<double>(BenchClock::now() - window.start).count();
  ProcessCounters after = program.counters();
  double elapsed = window.seconds;
  double ticksSeconds = static_cast<double>(after.cpuTicks - before.cpuTicks) /
                        static_cast<double>(sysconf(_SC_CLK_TCK));
  double cpuSeconds = static_cast<double>(after.cpuNanoseconds - before.cpuNanoseconds) / 1e9;
  // Every sleep ends in a wakeup; a preemption is no wakeup.
  long long wakeups = after.voluntarySwitches - before.voluntarySwitches;
  long long preempted = after.involuntarySwitches - before.involuntarySwitches;
  std::printf("idle_seconds %.1f\n", elapsed);
  // With 100 ticks a second, 3 ticks in 60 s give 100 * 0.03 / 60 = 0.05.
  std::printf("idle_cpu_percent_stat %.4f\n", 100.0 * ticksSeconds / elapsed);
  std::printf("idle_cpu_percent_schedstat %.4f\n", 100.0 * cpuSeconds / elapsed);
  std::printf("idle_wakeups %lld\n", wakeups);
  std::printf("idle_wakeups_per_second %.3f\n", static_cast<double>(wakeups) / elapsed);
  std::printf("idle_preempted_per_second %.2f\n", static_cast<double>(preempted) / elapsed);
  std::printf("idle_bytes_per_second %.2f\n",
              static_cast<double>(program.bytesRead() - bytesBefore) / elapsed);
  // Reads while the program sleeps: each is one write or a few in a row.
  std::printf("idle_writes_per_second %.2f\n",
              static_cast<double>(program.readsWithOutput() - readsBefore) / elapsed);
  std::printf("idle_updates %lld\n", program.bursts() - burstsBefore);
  std::printf("idle_largest_update_bytes %lld\n", program.largestBurstBytes());
  return window;
}
