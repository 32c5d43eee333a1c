#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A started printer command: the write end of its input, its process id.
struct PrinterProcess {
  int input = -1;
  pid_t id = -1;
};

// Starts the words as a command in a process group of its own, its input a
// pipe (O_NONBLOCK on our end), its output and errors on `output`. The
// error number when it cannot be run.
[[nodiscard]] int startPrinterProcess(std::vector<std::string> words, int output,
                                      PrinterProcess& started);

// The wait status once the process has ended, or nothing when the bound
// passed first.
std::optional<int> awaitPrinterProcess(pid_t id, std::chrono::milliseconds bound);

// Waits until the command has read every byte sent (true, `unread` 0) or
// has ended with `unread` bytes left in its pipe (true); false when it did
// neither and took no byte for the bound.
[[nodiscard]] bool awaitReadOrEnded(const PrinterProcess& process, std::chrono::milliseconds bound,
                                    std::size_t& unread);

// Ends the command's whole process group and reaps it.
void killPrinterProcess(pid_t id);
