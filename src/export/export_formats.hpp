#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "export/export_header.hpp"
#include "export/exported_log.hpp"

// One format the export writes: the word that names it on the command line,
// the extension of the file beside the log, its writer and what it needs of
// the contest beyond what every format needs (none when nothing): the check
// stops the export where that is missing, or warns of it on `err`.
struct ExportFormat {
  std::string_view name;
  std::string_view extension;
  std::string (*writer)(const ExportHeader& header, const ExportedLog& log);
  void (*check)(const ExportHeader& header, std::ostream& err);
};

// The format a command-line word names; none for any other word.
const ExportFormat* exportFormatNamed(std::string_view name);

// The format words for the messages: "edi, adif, cabrillo o report".
std::string exportFormatNames();
