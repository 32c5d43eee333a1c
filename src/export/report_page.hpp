#pragma once

#include <string>

#include "export/export_header.hpp"
#include "export/exported_log.hpp"

// The contest report: one self-contained XHTML page (no script, no external
// file) with the map, the contacts per hour, the distances and a summary
// table, in Italian, laid out for one A4 page. UTF-8; the own locator must
// have passed checkLocator.
std::string reportHtml(const ExportHeader& header, const ExportedLog& log);
