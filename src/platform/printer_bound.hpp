#pragma once

#include <chrono>
#include <string_view>

// How long a printer may go without taking a byte, and a printer command
// may take to end once its input is closed, before the fatal stop
// "Timeout di periferica": TRAFILOG_PRINTER_TIMEOUT seconds (a fraction is
// allowed), 30 when it is unset or not a positive number.
std::chrono::milliseconds printerBound();

// Writes all bytes to a descriptor opened with O_NONBLOCK, waiting while it
// takes none. The error number of a failed write, ETIMEDOUT when the bound
// passed with no byte taken, or 0. A printer that is slow but keeps taking
// bytes is waited for: each byte taken starts the bound again.
[[nodiscard]] int writeAllWithin(int descriptor, std::string_view bytes,
                                 std::chrono::milliseconds bound);
