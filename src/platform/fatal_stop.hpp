#pragma once

#include <stdexcept>
#include <string>

// A failing file or device operation. The dispatcher shows the text and the
// name of the screen it happened in, waits for a key and the program ends
// with a non-zero status; nothing else catches it.
struct FatalStop : std::runtime_error {
  explicit FatalStop(std::string errorText)
      : std::runtime_error(errorText), text(std::move(errorText)) {}
  std::string text;  // Italian, code page 437
};
