#pragma once

#include <stdexcept>
#include <string>

// A failing file or device operation. The dispatcher shows the text and the
// name of the screen it happened in, waits for a key and the program ends
// with a non-zero status; nothing else catches it.
struct FatalStop : std::runtime_error {
  FatalStop(std::string errorText, std::string errorPlace)
      : std::runtime_error(errorText + " " + errorPlace),
        text(std::move(errorText)),
        place(std::move(errorPlace)) {}
  std::string text;   // Italian, code page 437
  std::string place;  // the operation that failed, for the tests' diagnostics
};
