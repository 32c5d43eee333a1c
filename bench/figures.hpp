#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "pty_program.hpp"

inline double microsecondsBetween(BenchClock::time_point from, BenchClock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

// Nearest-rank percentile of the samples.
inline double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return NAN;
  std::sort(samples.begin(), samples.end());
  auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

// "name_count", "name_median_us" and "name_p99_us" lines; an empty list
// prints "nan", which the table reads as not measured.
inline void printSummary(const std::string& name, const std::vector<double>& samples) {
  std::printf("%s_count %zu\n%s_median_us %.1f\n%s_p99_us %.1f\n", name.c_str(), samples.size(),
              name.c_str(), percentile(samples, 0.5), name.c_str(), percentile(samples, 0.99));
}
