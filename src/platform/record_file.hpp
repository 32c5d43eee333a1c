#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// A file of fixed-length records, numbered from 1. Every write is durable
// before it returns: the record and the file length survive a power cut.
// Failures throw FatalStop with the system's Italian text.
class RecordFile {
 public:
  explicit RecordFile(int recordLength) : recordLength_(recordLength) {}
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  ~RecordFile();

  // Opens the file for reading and writing, creating it empty when missing.
  void open(std::string_view dosName);
  // Opens an existing file for reading only; a missing one is the fatal stop.
  void openForReading(std::string_view dosName);
  // Takes the one writer's lock on the open file (an advisory flock, held
  // until the file is closed). False when another open of the file holds
  // it; a file system that cannot lock gives true and no lock.
  bool takeWriterLock();
  void close();
  bool isOpen() const { return descriptor_ >= 0; }

  void write(long recordNumber, std::string_view record);
  // The record's bytes; a record past the end reads as blanks.
  std::string read(long recordNumber);
  long long byteLength() const;

 private:
  int recordLength_;
  int descriptor_ = -1;
  std::string name_;
};
