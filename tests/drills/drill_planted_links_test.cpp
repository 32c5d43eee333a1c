// Symbolic links planted in the drive directory, as on a shared station
// machine: at every name the program writes, and at the temporary names
// earlier versions filled (the export's too). None of them is written through.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace fs = std::filesystem;
using steps::logName;

namespace {

// Every name a contest writes in the drive directory, from the set-up to the
// summary sheet and the export.
const std::vector<std::string> writtenNames = {logName + ".BAK", logName + ".DA1", logName + ".DA2",
                                               logName + ".CPY", "ROSSI.PER",      "DIR.DAT",
                                               "DIR1.DAT",       logName + ".EDI"};

// Files outside the drive directory that links lead to.
class Outside {
 public:
  explicit Outside(const fs::path& directory) : directory_(directory) {
    fs::create_directory(directory);
  }
  // A link at `at` to a new outside file with content of its own.
  void plantLinkToFile(const fs::path& at) {
    fs::path target = directory_ / ("file-" + at.filename().string());
    std::ofstream(target, std::ios::binary) << "outside " << at.filename().string() << "\n";
    fs::create_symlink(target, at);
    files_.push_back(target);
  }
  // A link at `at` to an outside name where nothing stands yet.
  void plantDanglingLink(const fs::path& at) {
    fs::path target = directory_ / ("none-" + at.filename().string());
    fs::create_symlink(target, at);
    absent_.push_back(target);
  }
  void expectUnchanged() const {
    for (const fs::path& file : files_) {
      EXPECT_EQ(fileBytes(file), "outside " + file.filename().string().substr(5) + "\n") << file;
    }
    for (const fs::path& file : absent_) EXPECT_FALSE(fs::exists(file)) << file;
  }

 private:
  fs::path directory_;
  std::vector<fs::path> files_;
  std::vector<fs::path> absent_;
};

void logThreeContactsAndEnd(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session, 'C'));
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
  session.type("1");
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 1, "I2AAA", "1400"));
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 2, "I3BBB", "1410"));
  ASSERT_NO_FATAL_FAILURE(steps::logContact(session, 3, "I4CCC", "1420"));
  ASSERT_NO_FATAL_FAILURE(steps::backToIndex(session));
  ASSERT_NO_FATAL_FAILURE(steps::endOfWork(session));
}

int runExport(const fs::path& directory) {
  std::string command = std::string("'") + TRAFILOG_EXPORT_BINARY + "' edi \"" + logName +
                        "\" --dir '" + directory.string() + "' >'" +
                        (directory.parent_path() / "export.txt").string() + "' 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// A whole contest, its print run, its summary sheet and its export, with a
// link planted at each name the program writes and at the old fixed temporary
// names:
// every outside file is unchanged, and each name ends as a file of the drive.
TEST(DrillPlantedLinks, NoLinkAtAWrittenNameIsWrittenThrough) {
  TempDir dir;
  fs::path drive = dir / "drive";
  fs::create_directory(drive);
  Outside outside(dir / "outside");
  for (const std::string& name : writtenNames) {
    outside.plantLinkToFile(drive / name);
    fs::path temporary = drive / ("." + name + ".tmp");
    if (name.rfind("DIR", 0) == 0) {
      outside.plantDanglingLink(temporary);
    } else {
      outside.plantLinkToFile(temporary);
    }
  }
  {
    TmuxSession session(drive);
    steps::passPreface(session);
    ASSERT_NO_FATAL_FAILURE(logThreeContactsAndEnd(session));
    ASSERT_NO_FATAL_FAILURE(steps::printLogToFile(session));
    session.type("N");
    ASSERT_NO_FATAL_FAILURE(steps::passPreface(session));
    ASSERT_NO_FATAL_FAILURE(steps::printSummary(session));
    session.type("0");
    ASSERT_EQ(session.waitForExit(), 0) << session.screen();
  }
  ASSERT_EQ(runExport(drive), 0);
  outside.expectUnchanged();
  EXPECT_EQ(fileBytes(drive / (logName + ".CPY")),
            fixtureBytes("printing", "e2e_three_contacts.CPY"));
  for (const std::string& name : writtenNames) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(drive / name))) << name;
  }
  std::cout << "planted links: " << 2 * writtenNames.size() << " links, no outside file written\n";
}

// A contest log name that is a link out of the drive, or to nowhere, is
// refused at the set-up with a text that says so; nothing is written there.
TEST(DrillPlantedLinks, ALinkAtTheContestLogIsRefused) {
  struct Case {
    const char* label;
    bool dangling;
    const char* text;
  };
  for (const Case& planted : {Case{"to an outside file", false, "collegamento fuori dal drive"},
                              Case{"to nowhere", true, "collegamento a un file che non c'"}}) {
    SCOPED_TRACE(planted.label);
    TempDir dir;
    fs::path drive = dir / "drive";
    fs::create_directory(drive);
    Outside outside(dir / "outside");
    if (planted.dangling) {
      outside.plantDanglingLink(drive / logName);
    } else {
      outside.plantLinkToFile(drive / logName);
    }
    TmuxSession session(drive);
    steps::passPreface(session);
    ASSERT_NO_FATAL_FAILURE(steps::setUpContest(session, 'C'));
    ASSERT_NO_FATAL_FAILURE(steps::expectFatalStop(session, planted.text));
    outside.expectUnchanged();
  }
}
