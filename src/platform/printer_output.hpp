#pragma once

#include <cstddef>
#include <thread>

// What a printer command writes on its output and errors: read from a pipe
// by a thread of its own, so that a talkative command never blocks on it,
// and appended to a file up to a bound a print run. The rest is read and
// dropped, and one line at the end says how much.
class PrinterOutput {
 public:
  // Takes the open file; 0 when the pipe was made, else its error number.
  int start(int file, std::size_t bound);
  // The end the command writes on; the caller closes its copy once the
  // command has it.
  int commandEnd() const { return commandEnd_; }
  void closeCommandEnd();
  // Reads what the pipe holds now, writes the line of what was dropped and
  // closes everything: called once the command has ended or been killed (a
  // child it left in the background must not hold the program).
  void finish();
  ~PrinterOutput() { finish(); }

 private:
  void drain();
  void keep(const char* bytes, std::size_t count);

  int file_ = -1;
  int ourEnd_ = -1;
  int commandEnd_ = -1;
  int stopRead_ = -1;
  int stopWrite_ = -1;
  std::size_t left_ = 0;
  unsigned long long dropped_ = 0;
  std::thread reader_;
};

// The bound of a print run: 64 KiB.
inline constexpr std::size_t printerOutputBound = 64 * 1024;
