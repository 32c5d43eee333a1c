#pragma once

#include <string_view>

// A byte-for-byte copy, written under a temporary name, synced and renamed,
// so a crash never leaves a half copy under the real name.
void copyFile(std::string_view fromDosName, std::string_view toDosName);
