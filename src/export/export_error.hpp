#pragma once

#include <stdexcept>
#include <string>

// A missing or damaged input, a bad command line or a failed write: one line
// for the operator, and the program ends with a non-zero status.
struct ExportError : std::runtime_error {
  ExportError(std::string message, int exitStatus)
      : std::runtime_error(std::move(message)), status(exitStatus) {}
  int status;
};

inline constexpr int usageStatus = 2;
inline constexpr int inputStatus = 1;
