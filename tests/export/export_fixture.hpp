/*
 * Shared helpers for the export tests: they copy the stored contest into a temporary directory,
 * run the exporter inside the test process and read back what it wrote. A test creates its TempDir
 * first, then copies the files, then calls exportWith with names relative to the current
 * directory.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_run.hpp"
#include "support/temp_dir.hpp"

// The stored fixture contest V30'06'8 copied into a fresh current directory.
inline const std::filesystem::path exportFixtures =
    std::filesystem::path(TRAFILOG_FIXTURES) / "export";

// A file that cannot be opened gives an empty text, not an error.
inline std::string fileText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

inline void copyFixtureContest(const TempDir& dir) {
  for (const char* name : {"V30'06'8", "V30'06'8.DA1", "V30'06'8.DA2"}) {
    std::filesystem::copy_file(exportFixtures / "contest" / name, dir / name);
  }
}

// Sorted, because a directory is walked in no set order; subdirectories are listed too.
inline std::vector<std::string> fileNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct ExportResult {
  int status;
  std::string out;
  std::string err;
};

inline ExportResult exportWith(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  int status = runExport(arguments, out, err);
  return {status, out.str(), err.str()};
}
