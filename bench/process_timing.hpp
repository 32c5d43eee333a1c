#pragma once

#include <string>

// Runs `trafilog-export report BASE_NAME` in the directory the given number
// of times and prints the median CPU time of the process (user and system,
// its start included) and its median wall time, which also carries the
// syncs of the page and of its directory.
int commandReport(const std::string& exporter, const std::string& directory, int runs,
                  const std::string& baseName);
