#pragma once

#include <string>

#include "export/export_header.hpp"
#include "export/exported_log.hpp"

// The map drawn in a square viewBox of this many units, the own station at
// its middle.
inline constexpr double reportMapSize = 600;

// The worked area as an inline SVG element: an azimuthal equidistant map
// centred on the own locator, which must have passed checkLocator. The big
// squares as a grid with their names, each worked one shaded by its number
// of contacts, every station a dot at its sub-square centre, distance rings,
// the own station and the best contact marked.
std::string reportMapSvg(const ExportHeader& header, const ExportedLog& log);
