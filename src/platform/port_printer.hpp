#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/printer.hpp"

// A printer device, FIFO or file standing in for the port. It is opened at
// the first line and closed at close(); a later line opens it again. A path
// outside /dev is created when missing and appended to. Neither the open
// nor a write waits longer than the printer bound without progress.
std::unique_ptr<LineSink> portPrinter(std::filesystem::path path);
