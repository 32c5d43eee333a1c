/*
 * Fills a station memory by hand through its builder and checks the answers it gives while a call
 * is being typed: similar calls, calls that contain the typed text, and the facts about one
 * station. Contacts go in with a contest number and a date, and finish turns them into the memory
 * that is searched. Both lists rank by number of contests, then by the latest date, then by the
 * alphabet. The last test covers the two functions that tidy a call and strip its portable parts.
 */
#include <gtest/gtest.h>

#include "memory/station_call.hpp"
#include "memory/station_memory.hpp"

namespace {

using Calls = std::vector<std::string>;

// Each call worked in `contests` contests, the last on `lastDay` of June 2008.
struct Known {
  const char* call;
  int contests;
  int lastDay;
};

StationMemory memoryOf(std::initializer_list<Known> known) {
  StationMemoryBuilder builder;
  // Five is the ceiling: a station given more contests than that would still get five.
  for (int contest = 1; contest <= 5; ++contest) {
    for (const Known& station : known) {
      if (contest > station.contests) continue;
      // The later contests of a call end on its last day.
      int day = station.lastDay - (station.contests - contest);
      builder.addContact(station.call, "JN45OT", 20080600 + day, ContestDate{2008, 6, day, true});
    }
  }
  return builder.finish();
}

TEST(SimilarCalls, OneCharacterAwayRankedByContestsThenRecencyThenName) {
  const StationMemory memory = memoryOf({{"IK2XYZ", 1, 10},
                                         {"IK2XZY", 1, 10},
                                         {"IK2XY", 1, 10},
                                         {"IK2XYZA", 1, 10},
                                         {"IK2AYZ", 3, 12},
                                         {"IK2XYW", 1, 20},
                                         {"I2XYZ", 2, 5},
                                         {"IK2XYZ/P", 1, 10},
                                         {"DL1ABC", 1, 10},
                                         {"IW2XYZ", 1, 10}});
  // For IK2XYQ the three hits have one contest each. IK2XYW leads with day 20, then IK2XY and
  // IK2XYZ share day 10 and go by the alphabet. A call already in the memory is not listed as
  // similar to itself: IK2XYZ gives three of its neighbours, led by IK2AYZ with three contests.
  const std::pair<const char*, Calls> cases[] = {
      // changed: one letter or digit; ranked by contests, then the latest
      {"IK2XYQ", {"IK2XYW", "IK2XY", "IK2XYZ"}},
      {"IK3XYZ", {"IK2XYZ"}},
      // removed and added
      {"IK2XYZB", {"IK2XYZ", "IK2XYZA"}},
      {"IK2X", {"IK2XY"}},
      // two neighbours swapped
      {"IK2YXZ", {"IK2XYZ"}},
      // ties of contests and date fall back to the alphabet; three at most
      {"IK2XYZ", {"IK2AYZ", "I2XYZ", "IK2XYW"}},
      {"IW2XYW", {"IK2XYW", "IW2XYZ"}},
      // a portable call: the base call and its neighbours count too
      {"F/IK2XYW/P", {"IK2XYW", "IK2XY", "IK2XYZ"}},
      {"DL1ABC/P", {"DL1ABC"}},
      {"IK2XYZ/M", {"IK2AYZ", "I2XYZ", "IK2XYW"}},
      // none: two characters away, or nothing alike
      {"IK2ZZZ", {}},
      {"OK1ABC", {}},
      {"", {}},
  };
  for (const auto& [typed, similar] : cases) {
    EXPECT_EQ(memory.similarCalls(typed), similar) << typed;
  }
}

TEST(SimilarCalls, ALowerCaseCallIsTheSameCall) {
  // The memory holds capitals, so the typed text has to be raised before it is compared.
  const StationMemory memory = memoryOf({{"IK2XYZ", 1, 10}});
  EXPECT_EQ(memory.similarCalls("ik2xyw"), Calls{"IK2XYZ"});
}

TEST(PartialCheck, CallsHoldingTheTypedTextRanked) {
  const StationMemory memory = memoryOf({{"IK2XYZ", 2, 10},
                                         {"IK2XZY", 1, 10},
                                         {"I2XYZ", 3, 10},
                                         {"I/IK2XYZ/P", 1, 20},
                                         {"IK2ABC", 1, 9},
                                         {"9A2XY", 1, 1},
                                         {"AAAAA", 1, 1}});
  // Two characters give no list and three do. For 2XY the order is I2XYZ with three contests,
  // IK2XYZ with two, then I/IK2XYZ/P of day 20 before 9A2XY of day 1. AAA occurs at three places
  // in AAAAA, which is still listed once.
  const std::pair<const char*, Calls> cases[] = {
      {"IK", {}},
      {"IK2", {"IK2XYZ", "I/IK2XYZ/P", "IK2XZY", "IK2ABC"}},
      {"2XY", {"I2XYZ", "IK2XYZ", "I/IK2XYZ/P", "9A2XY"}},
      {"ik2x", {"IK2XYZ", "I/IK2XYZ/P", "IK2XZY"}},
      {"XYZ/P", {"I/IK2XYZ/P"}},
      {"AAA", {"AAAAA"}},
      {"QQQ", {}},
      {"IK2-", {}},
  };
  for (const auto& [typed, holding] : cases) {
    EXPECT_EQ(memory.callsHolding(typed), holding) << typed;
  }
}

TEST(PartialCheck, SixCallsAtMostTheBestRankedOnes) {
  StationMemoryBuilder builder;
  for (int n = 0; n < 9; ++n) {
    std::string call = "IK2AA" + std::to_string(n);
    // The higher the digit, the more contests.
    for (int contest = 0; contest <= n; ++contest) {
      // The loop variable is both the contest number and the offset of the year, so IK2AA0 gets
      // one contest and IK2AA8 nine. The six best are then 8 down to 3.
      builder.addContact(call, "", contest, ContestDate{2000 + contest, 1, 1, true});
    }
  }
  const StationMemory memory = builder.finish();
  EXPECT_EQ(memory.callsHolding("IK2AA"),
            (Calls{"IK2AA8", "IK2AA7", "IK2AA6", "IK2AA5", "IK2AA4", "IK2AA3"}));
}

TEST(StationFactsFromContests, MostRecentLocatorWithContestsAndLastDate) {
  StationMemoryBuilder builder;
  // The archived entry goes in before the contacts, and a locator from a contest must still win
  // over it.
  builder.addArchived("IK2XYZ", "JN45");
  builder.addArchived("I1ARC", "JN35");
  // Two bands of one contest count once; the older contest comes later.
  builder.addContact("IK2XYZ", "JN45OT", 20080612, ContestDate{2008, 6, 12, true});
  builder.addContact("IK2XYZ", "JN45OS", 20080612, ContestDate{2008, 6, 12, true});
  // This contest is added last but is older than the one of 2008, so its locator must not be
  // taken. The false in its date marks a year that is not to be shown.
  builder.addContact("IK2XYZ", "JN45AA", 20070501, ContestDate{2007, 5, 1, false});
  builder.addContact("I1NOL", "", 20070501, ContestDate{2007, 5, 1, false});
  const StationMemory memory = builder.finish();

  std::optional<StationFacts> worked = memory.find("IK2XYZ");
  ASSERT_TRUE(worked);
  // Both locators belong to the same contest, and the one added later is kept.
  EXPECT_EQ(worked->locator, "JN45OS");
  EXPECT_EQ(worked->contests, 2);
  EXPECT_EQ(contestDateText(worked->lastDate), "12/06/2008");

  std::optional<StationFacts> archived = memory.find("I1ARC");
  ASSERT_TRUE(archived);
  EXPECT_EQ(archived->locator, "JN35");
  EXPECT_EQ(archived->contests, 0);

  std::optional<StationFacts> yearless = memory.find("I1NOL");
  ASSERT_TRUE(yearless);
  EXPECT_EQ(yearless->locator, "");
  // The date is printed as day and month alone because its year is not marked as known.
  EXPECT_EQ(contestDateText(yearless->lastDate), "01/05");

  // The search wants the whole call; the beginning of a known one is not enough.
  EXPECT_FALSE(memory.find("IK2XY"));
}

TEST(StationCall, KeptAsTheMemoryComparesIt) {
  // Blanks around the call are dropped and letters raised. DL/IK2XYZ/P has 11 characters and is
  // refused, while a call filled with blanks to 10 is accepted. A semicolon, a byte outside ASCII
  // and a field of blanks give no call.
  const std::pair<const char*, std::optional<std::string>> calls[] = {
      {"IK2XYZ    ", "IK2XYZ"},    {" ik2xyz", "IK2XYZ"},   {"DL/IK2XYZ/P", std::nullopt},
      {"IK2/P", "IK2/P"},          {"IK2;X", std::nullopt}, {"IK2\xE0", std::nullopt},
      {"          ", std::nullopt}};
  for (const auto& [text, call] : calls) EXPECT_EQ(stationCall(text), call) << text;

  // In these rows the base is the longest part between the slashes, whether it stands first, in
  // the middle or last. A text such as /P, with nothing before its slash, comes back unchanged.
  const std::pair<const char*, const char*> bases[] = {
      {"DL/IK2XYZ/P", "IK2XYZ"}, {"IK2XYZ/P", "IK2XYZ"}, {"IK2XYZ", "IK2XYZ"},
      {"F/DL1A/M", "DL1A"},      {"/P", "/P"},           {"EA8/DL1ABC", "DL1ABC"}};
  for (const auto& [call, base] : bases) EXPECT_EQ(baseCall(call), base) << call;
}

}  // namespace
