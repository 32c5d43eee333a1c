/*
 * Stands in for the host calls in tests: it passes each call on to the real HostCalls, keeps a
 * readable list of them in order, and can refuse chosen ones. Calls on a descriptor carry no path,
 * so open remembers the name for each descriptor and close forgets it. A test fills `failures`
 * with a call's name and an errno value, runs the code, and then reads `calls`.
 */
#pragma once

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/host_calls.hpp"

// Host calls that record each call as "call name" (the file's last path
// part, with the unguessable part of a temporary name shown as "*") and make
// the calls named in `failures` fail with their error.
class RecordingHostCalls : public HostCalls {
 public:
  std::vector<std::string> calls;
  std::map<std::string, int> failures;

  int open(const char* path, int flags, mode_t mode) override {
    std::string name = shown(path);
    if (name.empty() || name == ".") name = "<dir>";
    // Returns before anything is recorded, so an injected open failure leaves no entry, while an
    // open that the system refuses does. The other calls are noted first and appear even when they
    // are made to fail.
    if (int error = failing("open")) return fail(error);
    int descriptor = HostCalls::open(path, flags, mode);
    if (descriptor >= 0) names_[descriptor] = name;
    calls.push_back(std::string("open") + ((flags & O_CREAT) != 0 ? "+create " : " ") + name);
    return descriptor;
  }
  ssize_t read(int descriptor, void* buffer, size_t size) override {
    note("read", descriptor);
    if (int error = failing("read")) return fail(error);
    return HostCalls::read(descriptor, buffer, size);
  }
  ssize_t pread(int descriptor, void* buffer, size_t size, off_t offset) override {
    note("pread", descriptor);
    if (int error = failing("pread")) return fail(error);
    return HostCalls::pread(descriptor, buffer, size, offset);
  }
  // How many calls were `call` on the file named `name`.
  long count(const std::string& call, const std::string& name) const {
    // Compares whole entries, so an "open+create" is not counted under "open".
    return std::count(calls.begin(), calls.end(), call + " " + name);
  }
  ssize_t write(int descriptor, const void* data, size_t size) override {
    note("write", descriptor);
    if (int error = failing("write")) return fail(error);
    return HostCalls::write(descriptor, data, size);
  }
  ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset) override {
    note("pwrite", descriptor);
    if (int error = failing("pwrite")) return fail(error);
    return HostCalls::pwrite(descriptor, data, size, offset);
  }
  int fdatasync(int descriptor) override {
    note("fdatasync", descriptor);
    if (int error = failing("fdatasync")) return fail(error);
    return HostCalls::fdatasync(descriptor);
  }
  int fsync(int descriptor) override {
    note("fsync", descriptor);
    if (int error = failing("fsync")) return fail(error);
    return HostCalls::fsync(descriptor);
  }
  int rename(const char* from, const char* to) override {
    calls.push_back("rename " + shown(from) + " " + shown(to));
    if (int error = failing("rename")) return fail(error);
    return HostCalls::rename(from, to);
  }
  int flock(int descriptor, int operation) override {
    note("flock", descriptor);
    if (int error = failing("flock")) return fail(error);
    return HostCalls::flock(descriptor, operation);
  }
  int close(int descriptor) override {
    note("close", descriptor);
    // The system hands out descriptor numbers again, so an old name must not stay behind. An entry
    // for close in `failures` has no effect.
    names_.erase(descriptor);
    return HostCalls::close(descriptor);
  }

 private:
  static std::string shown(const char* path) {
    // Only a hidden name with twelve letters or digits before .tmp is changed:
    // ".A.a1B2c3D4e5F6.tmp" is shown as ".A.*.tmp".
    static const std::regex unguessable(R"(^(\..*)\.[A-Za-z0-9]{12}\.tmp$)");
    return std::regex_replace(std::filesystem::path(path).filename().string(), unguessable,
                              "$1.*.tmp");
  }
  void note(const std::string& call, int descriptor) {
    // A descriptor opened before this object was in place has no name here, and its entry ends
    // after the blank.
    calls.push_back(call + " " + names_[descriptor]);
  }
  int failing(const std::string& call) const {
    // 0 means no failure, so 0 itself cannot be injected.
    auto found = failures.find(call);
    return found == failures.end() ? 0 : found->second;
  }
  // Fails as a system call does, with -1 and errno set.
  static int fail(int error) {
    errno = error;
    return -1;
  }
  std::map<int, std::string> names_;
};
