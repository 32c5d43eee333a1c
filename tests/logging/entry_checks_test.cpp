#include "logging/entry_checks.hpp"

#include <gtest/gtest.h>

TEST(AcceptedTimeText, FourCharactersWithinTheDay) {
  struct Case {
    const char* typed;
    const char* stored;  // nullptr: refused
  } cases[] = {
      {"930", "0930"},
      {"0", "0000"},
      {"2359", "2359"},
      {"1275", "1275"},
      {"2400", nullptr},
      {"-1", nullptr},
      {"5", "0005"},
      // Anything but digits would be stored as typed and spoil the record.
      {"c", nullptr},
      {"14.30", nullptr},
      {"9 30", nullptr},
      {"12345", nullptr},
  };
  for (const Case& c : cases) {
    auto time = acceptedTimeText(c.typed);
    if (c.stored == nullptr) {
      EXPECT_FALSE(time.has_value()) << c.typed;
    } else {
      EXPECT_EQ(time.value_or("refused"), c.stored) << c.typed;
    }
  }
}

TEST(AcceptedReports, SentAndReceivedRanges) {
  struct Case {
    float value;
    bool sent, received;
  } cases[] = {
      {310000, false, true},
      {310001, true, true},
      {599999, true, true},
      {600000, false, false},
      {590001, true, true},
      {0, false, false},
      // A fraction would leave the point in the six stored characters.
      {590001.5F, false, false},
      {310000.5F, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(acceptedRstSent(c.value).has_value(), c.sent) << c.value;
    EXPECT_EQ(acceptedRstReceived(c.value).has_value(), c.received) << c.value;
  }
  EXPECT_EQ(acceptedRstSent(599999).value_or(""), "599999");
  EXPECT_EQ(acceptedRstReceived(310000).value_or(""), "310000");
}

// Only letters, digits and "/": a comma would split in the totals file, and
// the exports and printed sheets take nothing else.
TEST(IsAcceptableCall, LettersDigitsAndSlashOnly) {
  for (const char* call : {"I1ABC/P", "", "IK2X", "i1abc", "DL/I1ABC/MM", "9A1A"}) {
    EXPECT_TRUE(isAcceptableCall(call)) << call;
  }
  for (const char* call : {"I1,ABC", ",", "IK2X;5;", "I1\"AB", "I1 AB", " I1AB", "IK\x85X",
                           "IK\x8AX", "I1-AB", "I1'AB", "I1AB\t", "I1.AB"}) {
    EXPECT_FALSE(isAcceptableCall(call)) << call;
  }
}
