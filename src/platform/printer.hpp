#pragma once

#include <memory>
#include <string>
#include <string_view>

// Where printed lines go: the printer or a print file. Each line is sent as
// its CP437 bytes followed by CR LF, nothing else; several lines joined by
// CR LF go out in one write.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void writeLine(std::string_view cp437Line) = 0;
  // Ends the output: a print file is synced and renamed into place, a
  // printer port is closed, a printer command is waited for and its exit
  // status checked. A printer takes lines again after it; it opens anew.
  // Destroying a printer that was not closed ends it without a fatal stop;
  // destroying a print file that was not closed drops it, and the old file
  // keeps its content.
  virtual void close() = 0;
};

// The printer: by default the file LPT1.PRN in the current directory
// (appended to); TRAFILOG_PRINTER may name a device, FIFO or file, or
// "|command" that receives the bytes on its standard input. Nothing is
// opened or started before the first line; a printer that takes no bytes for
// the bound of TRAFILOG_PRINTER_TIMEOUT ends in "Timeout di periferica". A
// command is split into words at blanks (quotes group words) and run
// without a shell, its output appended to LPT1.ERR (64 KiB a print run).
std::unique_ptr<LineSink> openPrinter();

// A print file on a data drive, created or emptied; it is filled under a
// temporary name and renamed into place when closed.
std::unique_ptr<LineSink> createPrintFile(std::string_view dosName);
