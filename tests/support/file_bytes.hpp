#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string fileBytes(const std::filesystem::path& path);

// A fixture file written by hand for an area: tests/fixtures/<area>/<name>.
std::string fixtureBytes(const std::string& area, const std::string& name);

// Waits, looking about every 20 ms, until the file holds at least `size`
// bytes; false when it still holds fewer after the limit.
bool waitForSize(const std::filesystem::path& path, std::size_t size,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));
