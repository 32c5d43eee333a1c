#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/operator_data.hpp"

// The ten fields of OperatorData in their fixed order, with the width each is
// filled to with blanks on the right and cut to.
inline constexpr std::array<std::size_t, 10> operatorFieldWidths = {24, 16, 20, 2, 20,
                                                                    2,  11, 10, 3, 8};
std::array<std::string*, 10> operatorFields(OperatorData& data);

// The lines of an operator data file: every field filled to its width, so a
// file is 116 characters and ten CR LF, 136 bytes.
std::vector<std::string> operatorFileLines(const OperatorData& data);

// Writes the whole ".PER" file in the current directory.
void saveOperatorFile(std::string_view fileName, const OperatorData& data, std::string_view place);

// Reads the ten items of a ".PER" file; values come back without their
// trailing blanks. A missing or short file is the fatal stop.
OperatorData loadOperatorFile(std::string_view fileName, std::string_view place);

// A typed name as a file name: upper-cased, its first eight characters and
// ".PER".
std::string operatorFileNameOf(std::string_view typedName);
