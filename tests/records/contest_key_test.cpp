/*
 * Checks how a contest's file names are formed from a band letter, day, month and year and taken
 * apart again. contestBaseName joins the texts and keeps only the last character of the year, the
 * companion names append an extension to that result, and contestKeyOfBaseName accepts a narrower
 * set of names than contestBaseName can produce.
 */
#include "records/contest_key.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ContestKey, OneRuleNamesTheContestFromEachDialogsTexts) {
  const std::pair<ContestKey, const char*> cases[] = {
      // the set-up: day and month padded, a four-digit year
      {{"V", "05", "06", "2028"}, "V05'06'8"},
      {{"S", "31", "12", "2029"}, "S31'12'9"},
      // the print set-up and the summary dialog keep what was typed
      {{"U", "5", "6", "2028"}, "U5'6'8"},
      {{"V", "AB", "x", "202Z"}, "VAB'x'Z"},
      {{"E", "12", "06", "2026"}, "E12'06'6"},
      {{"V", "12", "06", ""}, "V12'06'"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(contestBaseName(key), name) << name;
}

TEST(ContestKey, CompanionNamesFollowTheLogName) {
  EXPECT_EQ(contestTotalsName("V05'06'8"), "V05'06'8.DA1");
  EXPECT_EQ(contestTotalsName("A:V05'06'8"), "A:V05'06'8.DA1");
  EXPECT_EQ(logSummaryName("V05'06'8"), "V05'06'8.DA2");
  EXPECT_EQ(printCopyName(onDrive("A", "V05'06'8")), "A:V05'06'8.CPY");
  EXPECT_EQ(backupName("C:S31'12'9"), "C:S31'12'9.BAK");
}

TEST(ContestKey, OnlyANameTheSetUpFormsGivesAKeyBack) {
  const std::optional<ContestKey> key = contestKeyOfBaseName("U31'12'9");
  ASSERT_TRUE(key);
  EXPECT_EQ(key->bandLetter, "U");
  EXPECT_EQ(key->day, "31");
  EXPECT_EQ(key->month, "12");
  EXPECT_EQ(key->year, "9");
  EXPECT_EQ(contestBaseName(*key), "U31'12'9");
  // A one-digit day, a lower-case letter, a two-digit year and wrong separators are refused. So
  // are the letter E and a missing year, although contestBaseName itself forms such names from
  // typed texts.
  for (const char* refused : {"V5'06'8", "E12'06'6", "v05'06'8", "V05'06'88", "V05-06-8",
                              "V0A'06'8", "V05'06'/", "../'06'8", "", "V05'06'"}) {
    EXPECT_FALSE(contestKeyOfBaseName(refused)) << refused;
  }
}

}  // namespace
