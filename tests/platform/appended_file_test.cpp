// Appending a line that must survive: created when missing, synced before
// the call returns, never written through a planted link.
#include "platform/appended_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/recording_host_calls.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(AppendedFile, LinesGoToTheEndOfANewOrOldFileAndAreSynced) {
  const TempDir directory;
  const auto path = directory / "U05'06'8.FRQ";
  RecordingHostCalls calls;
  {
    const HostCallsOverride override(calls);
    EXPECT_EQ(appendAndSync(path, "001;0930;I4XYZ;432200000;USB\r\n"), 0);
    EXPECT_EQ(appendAndSync(path, "002;0931;IK2AAA;432100000;CW\r\n"), 0);
  }
  EXPECT_EQ(fileBytes(path), "001;0930;I4XYZ;432200000;USB\r\n002;0931;IK2AAA;432100000;CW\r\n");
  EXPECT_EQ(calls.count("fdatasync", "U05'06'8.FRQ"), 2);
  // The new name's entry once, when the first line made the file.
  EXPECT_EQ(calls.count("fsync", directory.path().filename().string()), 1);
}

TEST(AppendedFile, APlantedLinkIsNotWrittenThrough) {
  const TempDir directory;
  const auto outside = directory / "outside";
  std::ofstream(outside) << "keep";
  std::filesystem::create_symlink(outside, directory / "U05'06'8.FRQ");
  EXPECT_EQ(appendAndSync(directory / "U05'06'8.FRQ", "001;0930;I4XYZ;432200000;USB\r\n"), ELOOP);
  EXPECT_EQ(fileBytes(outside), "keep");
}

}  // namespace
