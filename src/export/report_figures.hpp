#pragma once

#include <cstddef>
#include <optional>

#include "export/exported_log.hpp"

// The report's distances are the stored QRBs, as on the printed log, whatever
// rule the claimed points follow.

// The sum of the stored QRBs; kept duplicates add 0.
long totalQrb(const ExportedLog& log);

// The first contact of the largest stored QRB; none when every QRB is 0.
std::optional<std::size_t> farthestContact(const ExportedLog& log);
