/*
 * Decodes the summary file and turns a wrong number of lines into an ExportError that names the
 * file; other exceptions pass through unchanged.
 */
#include "export/export_error.hpp"
#include "export/stored_contest.hpp"
#include "records/short_file.hpp"

LogSummary storedSummary(std::string_view bytes, std::string_view fileName) {
  try {
    return decodeLogSummary(bytes);
  } catch (const ExtraLines&) {
    throw ExportError(extraLinesText(std::string(fileName)), inputStatus);
  } catch (const ShortFile& shortFile) {
    throw ExportError(std::string(fileName) + ": file riepilogativo danneggiato, " +
                          std::to_string(shortFile.found) + " righe invece di 14",
                      inputStatus);
  }
}
