#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The whole export: reads the stored contest the arguments name and writes
// its electronic log, to its file or to `out`. Messages go to `err`, one line
// each. Returns the exit status: 0 done, 1 missing or damaged input or a
// failed write, 2 a wrong command line.
int runExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
