#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drills/crash_recorder.hpp"

// What a directory holds after a power cut: each name and its bytes.
using DiskImage = std::map<std::string, std::string>;

struct CrashState {
  std::size_t point;  // operations that had been issued
  std::string how;    // which of the unsynced operations persisted, and how
  DiskImage image;
};

// The disk sector a write may be torn at.
inline constexpr std::size_t sectorBytes = 512;

// Every state a power cut at each point of the operations could leave: what
// the syncs before it made durable (a file's data by its fsync or
// fdatasync, a directory's names by that directory's fsync), plus the
// unsynced operations since then persisted in order up to each one, or
// none; the last of them torn at a sector boundary, or, where it grew a
// file, its new size with zeros for its bytes; and all of them but the data
// of one file (other files' operations persisted first, a rename before the
// data of the file it names).
void forEachCrashState(const std::vector<DiskOperation>& operations,
                       const std::function<void(const CrashState&)>& visit);

// The files as the operations up to `point` left them, all of them done.
DiskImage imageAfter(const std::vector<DiskOperation>& operations, std::size_t point);
