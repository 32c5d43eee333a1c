/*
 * Works out, from a recorded list of disk operations, the directory contents a power cut could
 * leave. Each operation is first paired with the sync that covers it. Then, for each cut point,
 * the covered operations are replayed into a base disk and the rest are kept as pending, in their
 * order. The states handed to the visitor are the base itself and copies of it with some of the
 * pending operations added. All replaying goes through one function, which also serves the plain
 * replay without a cut.
 */
#include "drills/crash_states.hpp"

#include <algorithm>

namespace {

using Kind = DiskOperation::Kind;

// Names and bytes are held apart and joined by file number, so a rename moves no data, and bytes
// whose file has no name stay out of the image.
struct Disk {
  std::map<std::string, int> names;
  std::map<int, std::string> data;

  DiskImage image() const {
    DiskImage files;
    for (const auto& [name, file] : names) {
      auto found = data.find(file);
      files[name] = found == data.end() ? std::string() : found->second;
    }
    return files;
  }
};

// How much of a write persists: all of it, its first `kept` bytes, or its
// length with zeros for its bytes.
struct Persisted {
  enum class Part { whole, firstPart, sizeOnly } part = Part::whole;
  std::size_t kept = 0;
};

void apply(Disk& disk, const DiskOperation& operation, Persisted persisted = {}) {
  switch (operation.kind) {
    case Kind::create:
      disk.names[operation.name] = operation.file;
      // Keeps bytes already there: with create, write and file sync but no directory sync, the
      // write is replayed into the base before the pending create.
      disk.data.try_emplace(operation.file);
      break;
    case Kind::write: {
      std::string& bytes = disk.data[operation.file];
      std::string written = operation.bytes;
      if (persisted.part == Persisted::Part::firstPart) written.resize(persisted.kept);
      if (persisted.part == Persisted::Part::sizeOnly) written.assign(written.size(), '\0');
      std::size_t end = static_cast<std::size_t>(operation.offset) + written.size();
      // The string must reach the write's end before the replace, which throws if it starts past
      // the end. Ten bytes at offset 100 of an empty file give 110 bytes, the first 100 zero.
      if (bytes.size() < end) bytes.resize(end, '\0');
      bytes.replace(static_cast<std::size_t>(operation.offset), written.size(), written);
      break;
    }
    case Kind::truncate:
      disk.data[operation.file].resize(static_cast<std::size_t>(operation.offset), '\0');
      break;
    case Kind::rename: {
      auto old = disk.names.find(operation.name);
      // The old name goes only while it still stands for this file; a name now held by another
      // file is left alone.
      if (old != disk.names.end() && old->second == operation.file) disk.names.erase(old);
      disk.names[operation.target] = operation.file;
      break;
    }
    case Kind::unlink: {
      auto old = disk.names.find(operation.name);
      if (old != disk.names.end() && old->second == operation.file) disk.names.erase(old);
      break;
    }
    case Kind::syncFile:
    case Kind::syncDirectory:
      break;
  }
}

bool isData(const DiskOperation& operation) {
  return operation.kind == Kind::write || operation.kind == Kind::truncate;
}

bool isName(const DiskOperation& operation) {
  return operation.kind == Kind::create || operation.kind == Kind::rename ||
         operation.kind == Kind::unlink;
}

// The directory a name is in: its prefix up to the last slash.
std::string directoryOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// For each operation, the index of the sync that makes it durable (the
// operations' count when none does).
std::vector<std::size_t> durableAt(const std::vector<DiskOperation>& operations) {
  // The count lies beyond every index, so an operation without a sync never tests as durable, even
  // at the last cut point.
  std::vector<std::size_t> at(operations.size(), operations.size());
  for (std::size_t j = 0; j < operations.size(); ++j) {
    for (std::size_t k = j + 1; k < operations.size(); ++k) {
      const DiskOperation& sync = operations[k];
      bool makesDurable = (isData(operations[j]) && sync.kind == Kind::syncFile &&
                           sync.file == operations[j].file) ||
                          (isName(operations[j]) && sync.kind == Kind::syncDirectory &&
                           sync.name == directoryOf(operations[j].name));
      if (makesDurable) {
        at[j] = k;
        break;
      }
    }
  }
  return at;
}

// The size the file had before the operation, with the others applied.
std::size_t sizeOf(const Disk& disk, int file) {
  auto found = disk.data.find(file);
  return found == disk.data.end() ? 0 : found->second.size();
}

}  // namespace

void forEachCrashState(const std::vector<DiskOperation>& operations,
                       const std::function<void(const CrashState&)>& visit) {
  const std::vector<std::size_t> durable = durableAt(operations);
  for (std::size_t point = 0; point <= operations.size(); ++point) {
    Disk base;
    std::vector<const DiskOperation*> pending;
    for (std::size_t j = 0; j < point; ++j) {
      // A sync counts only once it lies before the cut: a write at 1 synced at 3 is pending at
      // point 3 and in the base at point 4.
      if (durable[j] < point) {
        apply(base, operations[j]);
      } else if (isData(operations[j]) || isName(operations[j])) {
        pending.push_back(&operations[j]);
      }
    }
    visit({point, "synced only", base.image()});
    Disk upTo = base;
    for (std::size_t m = 0; m < pending.size(); ++m) {
      const DiskOperation& last = *pending[m];
      if (last.kind == Kind::write) {
        std::size_t from = static_cast<std::size_t>(last.offset);
        // Starts at the first boundary past the write's start, so neither an empty nor a whole
        // write is repeated here. 600 bytes at offset 500 are cut at 512 and 1024, keeping 12 and
        // 524 bytes.
        for (std::size_t boundary = (from / sectorBytes + 1) * sectorBytes;
             boundary < from + last.bytes.size(); boundary += sectorBytes) {
          Disk torn = upTo;
          apply(torn, last, {Persisted::Part::firstPart, boundary - from});
          visit({point, "write torn at a sector boundary", torn.image()});
        }
        if (from + last.bytes.size() > sizeOf(upTo, last.file)) {
          Disk sized = upTo;
          apply(sized, last, {Persisted::Part::sizeOnly});
          visit({point, "size without data", sized.image()});
        }
      }
      apply(upTo, last);
      visit({point, "unsynced in order", upTo.image()});
    }
    std::vector<int> files;
    for (const DiskOperation* operation : pending)
      if (isData(*operation)) files.push_back(operation->file);
    // Sorted first because unique drops only neighbouring duplicates.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    bool names = std::any_of(pending.begin(), pending.end(),
                             [](const DiskOperation* operation) { return isName(*operation); });
    // With one file's data and no name operation pending, withholding that file would just give
    // the synced state again. One file and a rename make two, so the rename is shown without the
    // data.
    if (files.size() + (names ? 1 : 0) < 2) continue;
    for (int withheld : files) {
      Disk without = base;
      for (const DiskOperation* operation : pending)
        if (!(isData(*operation) && operation->file == withheld)) apply(without, *operation);
      visit({point, "another file's data or a name first", without.image()});
    }
  }
}

DiskImage imageAfter(const std::vector<DiskOperation>& operations, std::size_t point) {
  Disk disk;
  // A point past the end means all operations; syncs change nothing here.
  for (std::size_t j = 0; j < point && j < operations.size(); ++j) apply(disk, operations[j]);
  return disk.image();
}
