#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// A stored text file with fewer values than its format has: the program
// makes it the fatal stop "Input oltre la fine del file", the export a
// message that says how many there are.
struct ShortFile : std::runtime_error {
  ShortFile(std::size_t foundCount, std::size_t wantedCount)
      : std::runtime_error(std::to_string(foundCount) + " of " + std::to_string(wantedCount)),
        found(foundCount),
        wanted(wantedCount) {}
  std::size_t found;
  std::size_t wanted;
};

// A stored text file with more lines than its format (an extra line in the
// middle, a lone CR inside a line); empty lines at its end, as a hand edit
// leaves them, do not count. Every reader that refuses a short file refuses
// it too; the program and the export name it "File NOME danneggiato: righe
// in piu'".
struct ExtraLines : ShortFile {
  using ShortFile::ShortFile;
};

inline std::string extraLinesText(const std::string& fileName) {
  return "File " + fileName + " danneggiato: righe in piu'";
}
