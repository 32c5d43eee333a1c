/*
 * Opens a record file for reading only: records come back by number, while a write or a missing
 * file ends in a FatalStop and changes nothing on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/fatal_stop.hpp"
#include "platform/record_file.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(RecordFileForReading, ReadsRecordsAndNeverWritesOrCreates) {
  TempDir dir;
  std::ofstream(dir / "V12'06'6", std::ios::binary) << "ABC"
                                                    << "DEF";
  RecordFile file(3);
  file.openForReading("A:V12'06'6");
  EXPECT_EQ(file.byteLength(), 6);
  // Records count from 1, so with a length of 3 number 2 starts at byte 3.
  EXPECT_EQ(file.read(2), "DEF");
  EXPECT_THROW(file.write(3, "GHI"), FatalStop);
  EXPECT_EQ(file.byteLength(), 6);

  RecordFile missing(3);
  EXPECT_THROW(missing.openForReading("A:V13'06'6"), FatalStop);
  EXPECT_FALSE(std::filesystem::exists(dir / "V13'06'6"));
}

}  // namespace
