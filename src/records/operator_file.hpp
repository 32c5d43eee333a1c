#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/operator_data.hpp"

// The ten fields of OperatorData in their fixed order, with the width each is
// filled to with blanks on the right and cut to.
inline constexpr std::array<std::size_t, 10> operatorFieldWidths = {24, 16, 20, 2, 20,
                                                                    2,  11, 10, 3, 8};
std::array<std::string*, 10> operatorFields(OperatorData& data);

// An operator data file (".PER"): every field filled to its width, so a file
// is 116 characters and ten CR LF, 136 bytes.
std::string encodeOperatorFile(const OperatorData& data);
// The first ten lines, each one value read from the whole line (see
// wholeLineItems), without its trailing blanks; fewer is a ShortFile.
OperatorData decodeOperatorFile(std::string_view bytes);

// A typed name as a file name: upper-cased, its first eight characters and
// ".PER".
std::string operatorFileNameOf(std::string_view typedName);
