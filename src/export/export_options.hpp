#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/claimed_points.hpp"
#include "export/export_formats.hpp"

// What the command line asks for. Texts are as typed (UTF-8).
struct ExportOptions {
  bool help = false;
  bool version = false;
  const ExportFormat* format = nullptr;
  std::string baseName;  // upper case, for example V24'12'6
  std::string directory = ".";
  std::optional<std::string> output;  // "-" is standard output
  std::string contestName;
  std::optional<std::string> section;
  std::optional<std::string> band;
  PointsRule points = PointsRule::handbook;
  std::string club;
  std::optional<std::string> power;  // HIGH, LOW or QRP
  std::string antennaHeight;
};

// The options of the arguments after the program name. A wrong command line
// is an ExportError with the usage status.
ExportOptions parseExportOptions(const std::vector<std::string>& arguments);

std::string exportHelpText();
