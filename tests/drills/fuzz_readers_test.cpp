// Random bytes through the readers of typed and stored text: the text-file
// item reader, numberValue, the contest record reader and line input. Each
// runs for a bounded time (TRAFILOG_FUZZ_SECONDS, default 2) from a fixed
// seed, so a failure repeats; under the sanitizers a read past a buffer
// stops the run.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

#include "contest/contest_log.hpp"
#include "memory/call_history.hpp"
#include "memory/edi_contacts.hpp"
#include "memory/station_memory.hpp"
#include "memory/stored_logs.hpp"
#include "records/number_text.hpp"
#include "records/text_items.hpp"
#include "shell/line_entry.hpp"
#include "support/ui_fixture.hpp"

namespace {

class Budget {
 public:
  Budget() {
    const char* seconds = std::getenv("TRAFILOG_FUZZ_SECONDS");
    end_ = std::chrono::steady_clock::now() +
           std::chrono::milliseconds(seconds ? std::atoi(seconds) * 1000 : 2000);
  }
  bool more() {
    ++rounds;
    return std::chrono::steady_clock::now() < end_;
  }
  void report(const char* test) const {
    std::cout << "fuzz " << test << ": " << rounds << " random inputs, no fault\n";
  }
  long rounds = 0;

 private:
  std::chrono::steady_clock::time_point end_;
};

// Bytes drawn mostly from the characters the readers treat specially.
constexpr std::string_view numberSpecials = " \t,\"\r\n0123456789.+-EeDd";
// What calls, locators and the separators of the memory's files are made of.
constexpr std::string_view callSpecials = "IK2XYZJN45OT/;,\"#\r\n 0123456789abc";

std::string randomBytes(std::mt19937& random, std::size_t maxLength,
                        std::string_view special = numberSpecials) {
  std::string bytes(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), '\0');
  for (char& byte : bytes) {
    if (random() % 2)
      byte = special[random() % special.size()];
    else
      byte = static_cast<char>(random() % 256);
  }
  return bytes;
}

bool isPartOf(const std::string& item, const std::string& content) {
  return content.find(item) != std::string::npos;
}

}  // namespace

TEST(FuzzReaders, TextItemsAreAlwaysPiecesOfTheFile) {
  std::mt19937 random(1);
  Budget budget;
  while (budget.more()) {
    std::string content = randomBytes(random, 300);
    for (const std::string& item : textItems(content)) {
      ASSERT_TRUE(isPartOf(item, content)) << "item not in the file: " << item;
      if (content.find('"') != std::string::npos) continue;
      // Without quotes an item never holds a separator nor blanks at its ends.
      ASSERT_EQ(item.find_first_of(",\r\n"), std::string::npos) << item;
      ASSERT_TRUE(item.empty() || (item.front() != ' ' && item.back() != ' ')) << item;
    }
    // Read a line at a time, no value ever reaches into the next line.
    for (const std::string& value : lineItems(content)) {
      ASSERT_TRUE(isPartOf(value, content)) << "value not in the file: " << value;
      ASSERT_EQ(value.find_first_of("\r\n"), std::string::npos) << value;
    }
  }
  budget.report(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

TEST(FuzzReaders, NumberValueReadsTheNumberInFrontOfAnyTail) {
  std::mt19937 random(2);
  Budget budget;
  while (budget.more()) {
    // A plain decimal number: blanks, sign, digits, point, digits.
    std::string number(random() % 3, ' ');
    if (random() % 2) number += (random() % 2) ? '-' : '+';
    int digits = 1 + static_cast<int>(random() % 7);
    for (int i = 0; i < digits; ++i) number += static_cast<char>('0' + random() % 10);
    if (random() % 2) {
      number += '.';
      for (int i = random() % 4; i > 0; --i) number += static_cast<char>('0' + random() % 10);
    }
    // A tail that cannot continue it.
    std::string tail = randomBytes(random, 20);
    if (!tail.empty() && (std::strchr("0123456789.EeDd", tail[0]) || tail[0] == '\0'))
      tail[0] = 'X';
    float expected = std::strtof(number.c_str(), nullptr);
    ASSERT_EQ(numberValue(number + tail), expected) << number << tail;
    // Whatever the bytes, a number comes back and nothing breaks.
    std::string junk = randomBytes(random, 40);
    float any = numberValue(junk);
    ASSERT_FALSE(std::isnan(any)) << junk;
  }
  budget.report(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

TEST(FuzzReaders, NumberTextReadsBackAsTheSameFloat) {
  // Texts hold seven significant digits: every float that seven digits name
  // must come back from its text unchanged, in fixed and exponent form.
  std::mt19937 random(3);
  Budget budget;
  while (budget.more()) {
    char decimal[40];
    std::snprintf(decimal, sizeof decimal, "%s%d.%06de%d", random() % 2 ? "-" : "",
                  1 + static_cast<int>(random() % 9), static_cast<int>(random() % 1000000),
                  static_cast<int>(random() % 60) - 30);
    float value = std::strtof(decimal, nullptr);
    std::string text = numberText(value);
    ASSERT_EQ(numberValue(text), value) << decimal << " as " << text;
    ASSERT_EQ(text[0] == '-', value < 0) << text;
    ASSERT_NE(text.back(), ' ') << text;
  }
  budget.report(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

TEST(FuzzReaders, AnyRecordBytesGiveSixFieldsOfTheirWidths) {
  std::mt19937 random(4);
  Budget budget;
  while (budget.more()) {
    std::string bytes = randomBytes(random, 60);
    QsoRecord record = parseQsoRecord(bytes);
    ASSERT_EQ(record.time.size(), 4u);
    ASSERT_EQ(record.call.size(), 10u);
    ASSERT_EQ(record.rstSent.size(), 6u);
    ASSERT_EQ(record.rstReceived.size(), 6u);
    ASSERT_EQ(record.locator.size(), 6u);
    ASSERT_EQ(record.qrb.size(), 5u);
    std::string again = formatQsoRecord(record);
    ASSERT_EQ(again.size(), 37u);
    if (bytes.size() >= 37) {
      ASSERT_EQ(again, bytes.substr(0, 37));
    }
    ASSERT_FALSE(std::isnan(numberValue(record.qrb)));
  }
  budget.report(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

TEST(FuzzReaders, TypedLinesGiveAPieceOfTheLineOrARefusal) {
  std::mt19937 random(5);
  Budget budget;
  while (budget.more()) {
    std::string line = randomBytes(random, 120);
    if (std::optional<std::string> entry = parseLineEntry(line)) {
      ASSERT_TRUE(isPartOf(*entry, line)) << line;
    }
    if (std::optional<float> value = parseNumberEntry(line)) {
      ASSERT_FALSE(std::isnan(*value));
    }
  }
  budget.report(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

TEST(FuzzReaders, LineInputTakesRandomKeysWithoutLeavingTheScreen) {
  std::mt19937 random(6);
  Budget budget;
  static const Key specialKeys[] = {keys::escape,
                                    keys::enter,
                                    keys::backspace,
                                    keys::up,
                                    keys::f1,
                                    std::string("\0K", 2),
                                    std::string("\0M", 2),
                                    std::string("\0S", 2),
                                    std::string("\0G", 2),
                                    std::string("\0O", 2)};
  while (budget.more()) {
    UiFixture fixture;
    int column = 1 + static_cast<int>(random() % 80);
    fixture.ui.locate(1 + static_cast<int>(random() % 25), column);
    for (int i = random() % 200; i > 0; --i) {
      if (random() % 4 == 0)
        fixture.console.press(specialKeys[random() % std::size(specialKeys)]);
      else
        fixture.console.press(std::string(1, static_cast<char>(1 + random() % 255)));
    }
    fixture.console.enter();
    try {
      std::string entry = fixture.ui.readLine(random() % 2 ? "" : "NOMINATIVO      : ");
      ASSERT_LE(entry.size(), 255u);
    } catch (const ScriptExhausted&) {
      // A refused entry asks again; the script ended first.
    }
  }
  budget.report(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The station memory's readers over random files: a call-history file after
// its order line, an EDI file's QSO section and a contest log. Whatever they
// take is a call a log can hold and a locator of four or six characters; the
// memory built of it answers any typed text within its limits.
TEST(FuzzReaders, TheStationMemoryTakesOnlyWholeCallsFromAnyBytes) {
  std::mt19937 random(20240611);
  Budget budget;
  while (budget.more()) {
    StationMemoryBuilder builder;
    CallHistory history =
        parseCallHistory("!!Order!!,Call,Loc1\n" + randomBytes(random, 400, callSpecials));
    for (const ArchivedStation& station : history.stations) {
      ASSERT_EQ(stationCall(station.call), station.call);
      ASSERT_TRUE(station.locator.empty() || station.locator.size() == 4 ||
                  station.locator.size() == 6);
      builder.addArchived(station.call, station.locator);
    }
    EdiContacts edi = parseEdiContacts("[QSORecords;9]\n" + randomBytes(random, 400, callSpecials));
    for (const EdiContact& contact : edi.contacts) {
      ASSERT_EQ(stationCall(contact.call), contact.call);
      builder.addContact(contact.call, contact.locator, 1, contact.date);
    }
    const std::string log = randomBytes(random, 800, callSpecials);
    std::vector<LoggedStation> logged = loggedStations(log);
    ASSERT_LE(logged.size(), log.size() / qsoRecordLength);
    for (const LoggedStation& station : logged) {
      ASSERT_EQ(stationCall(station.call), station.call);
      builder.addContact(station.call, station.locator, 2, ContestDate{2008, 6, 12, true});
    }
    StationMemory memory = builder.finish();
    const std::string typed = randomBytes(random, 12, callSpecials);
    ASSERT_LE(memory.similarCalls(typed).size(), 3u);
    for (const std::string& call : memory.callsHolding(typed)) {
      ASSERT_NE(call.find(upperCased(typed)), std::string::npos) << call;
    }
  }
  budget.report(::testing::UnitTest::GetInstance()->current_test_info()->name());
}
