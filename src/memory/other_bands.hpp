#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/drive_directories.hpp"
#include "memory/stored_logs.hpp"
#include "memory/this_contest.hpp"

// The call on another band of this contest, with the locator of its latest
// contact there.
struct OtherBandContact {
  std::string bandName;  // "VHF", "UHF", "SHF"
  std::string locator;
};

// The logs the other copies of this contest write while this one runs: the
// same start date with another band letter in every drive directory, and
// this contest's own name in another directory (a second SHF copy). Each is
// watched by its name, so one made after the set-up is found too.
class OtherBandLogs {
 public:
  OtherBandLogs() = default;
  OtherBandLogs(const ThisContest& contest, const std::vector<DriveDirectory>& directories);

  // Reads again, whole, every log whose size or change time moved.
  void refresh();
  // In the order the logs are watched, once a band.
  std::vector<OtherBandContact> find(std::string_view call) const;

 private:
  struct Watched {
    std::string bandName;
    std::filesystem::path directory;
    std::string name;
    std::optional<FileFacts> seen;
    std::vector<LoggedStation> stations;
  };

  void reread(Watched& log, const DirectoryFile& file);

  ThisContest contest_;
  std::vector<Watched> logs_;
};
