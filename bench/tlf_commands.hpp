#pragma once

#include <string>

// TLF, Debian's contest logger (a different program), measured the way the
// probe measures trafilog, in a directory of its own with a configuration
// for a general QSO log: its logging screen left alone, and QSOs logged.
int commandTlfIdle(const std::string& tlf, const std::string& directory, int seconds);

// QSOs typed one by one (call, Tab, locator, Enter), each timed from its
// Enter until its line is in the log file; strace on every thread counts the
// writes to the log and every kind of sync.
int commandTlfStore(const std::string& tlf, const std::string& directory, int qsos);
