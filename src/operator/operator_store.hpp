#pragma once

#include <string_view>

#include "records/operator_file.hpp"

// Writes the whole ".PER" file in the current directory.
void saveOperatorFile(std::string_view fileName, const OperatorData& data);

// Reads a ".PER" file; values come back without their trailing blanks. A
// missing or short file is the fatal stop.
OperatorData loadOperatorFile(std::string_view fileName);
