#pragma once

#include <memory>
#include <string>

#include "platform/printer.hpp"

// A command that receives the printed bytes on its standard input, run
// without a shell. It is started at the first line and ended at close():
// its input closed, its end awaited within the printer bound and its exit
// status checked; a later line starts it again. Its standard output and
// error are appended to LPT1.ERR in the current directory, never the
// screen.
std::unique_ptr<LineSink> commandPrinter(std::string command);
