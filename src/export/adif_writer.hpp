#pragma once

#include <string>

#include "export/export_header.hpp"
#include "export/exported_log.hpp"

// The contacts as an ADIF 3.1 file, one record a line, CR LF line ends.
std::string adifText(const ExportHeader& header, const ExportedLog& log);
