/*
 * Reads whole files into strings for tests, and waits for a file to grow by reading it again at
 * intervals.
 */
#include "support/file_bytes.hpp"

#include <fstream>
#include <iterator>
#include <thread>

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fixtureBytes(const std::string& area, const std::string& name) {
  return fileBytes(std::filesystem::path(TRAFILOG_FIXTURES) / area / name);
}

bool waitForSize(const std::filesystem::path& path, std::size_t size,
                 std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    // A file that is not there yet reads as empty, so it counts as 0 bytes and not as an error.
    if (fileBytes(path).size() >= size) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}
