#include "platform/record_file.hpp"

#include <unistd.h>

#include <utility>

RecordFile::RecordFile(RecordFile&& other) noexcept
    : recordLength_(other.recordLength_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    recordLength_ = other.recordLength_;
    descriptor_ = std::exchange(other.descriptor_, -1);
    name_ = std::move(other.name_);
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}
