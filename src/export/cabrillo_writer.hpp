#pragma once

#include <string>

#include "export/export_header.hpp"
#include "export/exported_log.hpp"

// The contest as a Cabrillo 3.0 log: the header tags, one QSO: line a
// contact in fixed columns (a kept duplicate as an unclaimed X-QSO: line),
// END-OF-LOG: last. 7-bit ASCII, CR LF line ends.
std::string cabrilloText(const ExportHeader& header, const ExportedLog& log);
