#pragma once

#include <string>

#include "export/export_header.hpp"
#include "export/exported_log.hpp"

// The contest as a REG1TEST file: 7-bit ASCII, every line ended by CR LF.
std::string ediText(const ExportHeader& header, const ExportedLog& log);
