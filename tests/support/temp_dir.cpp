/*
 * Gives a test a directory of its own as the current one, then goes back and deletes it when the
 * object dies.
 */
#include "support/temp_dir.hpp"

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void clearProgramVariables() {
  // Names are gathered first because unsetenv changes the list that the loop walks.
  std::vector<std::string> names;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text = *entry;
    if (text.rfind("TRAFILOG_", 0) == 0) names.push_back(text.substr(0, text.find('=')));
  }
  for (const std::string& name : names) unsetenv(name.c_str());
}

}  // namespace

TempDir::TempDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "trafilog-test-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
  std::filesystem::current_path(path_);
  clearProgramVariables();
}

TempDir::~TempDir() {
  std::filesystem::current_path(previous_);
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
