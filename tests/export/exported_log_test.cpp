/*
 * Checks how a list of stored contact records and a start date become an exported log: the day of
 * each contact, the mode codes and reports, and the totals. Each test builds records in memory,
 * passes them to exportedLog and reads the result, with no disk access. Records carry only a time
 * of day, so dates depend on their order and on the first contact's time.
 */
#include "export/exported_log.hpp"

#include <gtest/gtest.h>

namespace {

// Values keep the padding of stored fields: the call is filled with spaces to ten characters and
// the distance is right-aligned in five.
QsoRecord record(const char* time, const char* call, const char* sent, const char* received,
                 const char* locator, const char* qrb) {
  return {time, call, sent, received, locator, qrb};
}

// Only the time varies, so a date test depends on nothing but the times and their order.
std::vector<QsoRecord> recordsAt(std::initializer_list<const char*> times) {
  std::vector<QsoRecord> records;
  for (const char* time : times) {
    records.push_back(record(time, "I1AAA     ", "590001", "590001", "JN45AA", "  100"));
  }
  return records;
}

std::vector<std::string> datesOf(const ExportedLog& log) {
  std::vector<std::string> dates;
  for (const ExportedContact& contact : log.contacts) dates.push_back(dateText8(contact.date));
  return dates;
}

}  // namespace

TEST(ContactDays, PassMidnightOnceAsOnThePrintedLog) {
  // 0005 is earlier than the first time, 1400, and starts the 13th. 1359 is earlier too, but the
  // day has already advanced, so it must not start the 14th.
  ExportedLog log =
      exportedLog(recordsAt({"1400", "1830", "2359", "0005", "1359", "2010"}), {2008, 6, 12});
  EXPECT_EQ(datesOf(log), (std::vector<std::string>{"20080612", "20080612", "20080612", "20080613",
                                                    "20080613", "20080613"}));
  EXPECT_EQ(dateText8(log.endDate), "20080613");
}

TEST(ContactDays, AContactInTheSameMinuteAsTheFirstIsTheSameDay) {
  // Only a time strictly before the first one may change the day; an equal 1400 must not.
  ExportedLog log = exportedLog(recordsAt({"1400", "1400", "1830"}), {2008, 6, 12});
  EXPECT_EQ(datesOf(log), (std::vector<std::string>{"20080612", "20080612", "20080612"}));
  EXPECT_EQ(dateText8(log.endDate), "20080612");
}

TEST(ContactDays, AnEarlyTimeAfterNineteenIsStillTheFirstDay) {
  // 2000 lies before the first time but not before 19:00: no new day.
  ExportedLog log = exportedLog(recordsAt({"2100", "2000", "0100"}), {2008, 6, 12});
  EXPECT_EQ(datesOf(log), (std::vector<std::string>{"20080612", "20080612", "20080613"}));
}

TEST(ContactDays, FollowTheCalendarAcrossMonthAndYearEnds) {
  struct Case {
    CalendarDate start;
    const char* nextDate;
  } cases[] = {
      {{2008, 5, 31}, "20080601"}, {{2008, 2, 28}, "20080229"}, {{2007, 2, 28}, "20070301"},
      {{2000, 2, 29}, "20000301"}, {{1900, 2, 28}, "19000301"}, {{2009, 12, 31}, "20100101"},
      {{2008, 4, 30}, "20080501"}, {{2008, 6, 12}, "20080613"},
  };
  for (const Case& c : cases) {
    // 2300 followed by 0030 forces exactly one step to the next day, whatever the start date.
    ExportedLog log = exportedLog(recordsAt({"2300", "0030"}), c.start);
    EXPECT_EQ(dateText8(log.contacts[0].date), dateText8(c.start));
    EXPECT_EQ(dateText8(log.contacts[1].date), c.nextDate) << dateText8(c.start);
    // The short form drops the century: 20080601 becomes 080601.
    EXPECT_EQ(dateText6(log.contacts[1].date), std::string(c.nextDate).substr(2));
  }
}

TEST(ContactDays, AnEmptyLogEndsOnItsStartDay) {
  ExportedLog log = exportedLog({}, {2008, 6, 12});
  EXPECT_EQ(dateText8(log.endDate), "20080612");
  EXPECT_FALSE(log.longest.has_value());
  EXPECT_EQ(log.points, 0);
}

TEST(ExportedModes, ToneDigitsGiveTheModeCodeAndTheReports) {
  struct Case {
    const char* sent;
    const char* received;
    int mode;
    const char* rstSent;
    const char* rstReceived;
  } cases[] = {
      {"590001", "570012", 1, "59", "57"},  {"599002", "579013", 2, "599", "579"},
      {"590003", "599014", 3, "59", "599"}, {"599004", "550015", 4, "599", "55"},
      {"597005", "590016", 4, "597", "59"}, {"590006", "577017", 3, "59", "577"},
  };
  // The third digit is the tone, and zero means none: 590001 gives report 59 and serial 001, while
  // 599002 gives 599 and 002. Modes 1 and 2 have no tone or a tone on both sides; 3 has it only in
  // the received report, 4 only in the sent one.
  for (const Case& c : cases) {
    std::vector<QsoRecord> records = {
        record("1200", "I1AAA     ", c.sent, c.received, "JN45AA", "  100")};
    ExportedLog log = exportedLog(records, {2008, 6, 12});
    const ExportedContact& contact = log.contacts[0];
    EXPECT_EQ(ediModeCode(contact.toneSent(), contact.toneReceived()), c.mode) << c.sent;
    EXPECT_EQ(contact.rstSent(), c.rstSent);
    EXPECT_EQ(contact.rstReceived(), c.rstReceived);
    EXPECT_EQ(contact.serialSent(), std::string(c.sent).substr(3));
    EXPECT_EQ(contact.serialReceived(), std::string(c.received).substr(3));
  }
}

TEST(ExportedFigures, DuplicatesSquaresAndTheLongestContact) {
  std::vector<QsoRecord> records = {
      record("1400", "I1AAA     ", "590001", "590011", "JN45AA", "  120"),
      record("1410", "I2BBB     ", "590002", "590021", "JN45ZZ", "  300"),
      record("1420", "I1AAA     ", "590003", "590012", "JN45AA", "    0"),
      record("1430", "I3CCC     ", "590004", "590031", "JN55AB", "  300"),
      record("1440", "I4DDD     ", "590005", "590041", "JN33XX", "   80"),
  };
  // The repeated I1AAA leaves four valid contacts, and 120 + 300 + 0 + 300 + 80 gives 800 points.
  // Squares count by the first four locator characters, so JN45ZZ adds nothing to JN45AA.
  ExportedLog log = exportedLog(records, {2008, 6, 12});
  EXPECT_EQ(log.validContacts, 4);
  EXPECT_EQ(log.points, 800);
  EXPECT_EQ(log.squares, 3);
  // Stops the test here if there is no longest contact, since the next line dereferences it.
  ASSERT_TRUE(log.longest.has_value());
  EXPECT_EQ(*log.longest, 1u);  // the first of the two 300 km contacts
  bool newSquares[] = {true, false, false, true, true};
  for (std::size_t at = 0; at < records.size(); ++at) {
    EXPECT_EQ(log.contacts[at].newSquare, newSquares[at]) << at;
    EXPECT_EQ(log.contacts[at].duplicate(), at == 2) << at;
  }
  // The padding is trimmed from the exported call.
  EXPECT_EQ(log.contacts[0].call(), "I1AAA");
}
