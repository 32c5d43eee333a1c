/*
 * Pins the fixed layout of a stored contact: time 4, call 10, two reports of 6, locator 6 and QRB
 * 5, which makes 37 bytes with no separators. Formatting fits the values to these widths, parsing
 * cuts them out again with their blanks, and recordStation must give the same call and locator as
 * a full parse.
 */
#include "records/qso_record.hpp"

#include <gtest/gtest.h>

#include "records/number_text.hpp"

namespace {

QsoRecord contact(std::string call, float qrb) {
  return {"0930", std::move(call), "590001", "590000", "JN45KK", numberText(qrb)};
}

TEST(QsoRecordLayout, FieldsAreFittedToTheirWidths) {
  // Long values lose their end and short ones are filled with blanks: the 11 characters of
  // IK2ABC/P123 become IK2ABC/P12, and a report of 5 gets five blanks. Without this, one odd value
  // would shift every field after it.
  const std::pair<QsoRecord, const char*> cases[] = {
      {contact("IK2ABC", 52), "0930IK2ABC    590001590000JN45KK   52"},
      {contact("IK2ABC/P123", 52), "0930IK2ABC/P12590001590000JN45KK   52"},
      {contact("I2X", 7), "0930I2X       590001590000JN45KK    7"},
      {contact("I2X", 0), "0930I2X       590001590000JN45KK    0"},
      {contact("I2X", 12345), "0930I2X       590001590000JN45KK12345"},
      {{"0005", "DL1AAA", "599123", "519999", "JO62", "  310"},
       "0005DL1AAA    599123519999JO62    310"},
      {{"12345", "", "5", "", "JN45KKX", ""},
       "1234"
       "          "
       "5     "
       "      "
       "JN45KK"
       "     "},
  };
  for (const auto& [record, bytes] : cases) {
    std::string formatted = formatQsoRecord(record);
    EXPECT_EQ(formatted, bytes);
    EXPECT_EQ(formatted.size(), 37u);
  }
}

TEST(QsoRecordLayout, ParsingKeepsTheFillingBlanks) {
  // The call keeps its seven blanks, so formatting the parsed record gives back the same bytes.
  QsoRecord record = parseQsoRecord("0930I2X       590001590000JN45KK    7");
  EXPECT_EQ(record.time, "0930");
  EXPECT_EQ(record.call, "I2X       ");
  EXPECT_EQ(record.rstSent, "590001");
  EXPECT_EQ(record.rstReceived, "590000");
  EXPECT_EQ(record.locator, "JN45KK");
  EXPECT_EQ(record.qrb, "    7");
  EXPECT_EQ(numberValue(record.qrb), 7.0f);
  EXPECT_EQ(formatQsoRecord(record), "0930I2X       590001590000JN45KK    7");
  EXPECT_FALSE(record.frequencyHz.has_value());
  EXPECT_EQ(record.mode, "");
}

// The record has no room for the radio's frequency and mode: a contact that
// carries them is stored as the same 37 bytes.
TEST(QsoRecordLayout, ValuesBeyondTheRecordAreNotStored) {
  QsoRecord record = contact("I2X", 7);
  const std::string bytes = formatQsoRecord(record);
  record.frequencyHz = 144300000;
  record.mode = "USB";
  EXPECT_EQ(formatQsoRecord(record), bytes);
}

// The call and the locator read in place agree with the whole record's.
TEST(QsoRecordLayout, TheStationFieldsAreTheRecordsOwn) {
  const std::string bytes = "0930IK2XYZ/P  590001590000JN45KK  367";
  RecordStation station = recordStation(bytes);
  EXPECT_EQ(station.call, parseQsoRecord(bytes).call);
  EXPECT_EQ(station.locator, parseQsoRecord(bytes).locator);
  // Bytes after the first 37 do not matter, so the text may run on into the next record.
  EXPECT_EQ(recordStation(bytes + "0931I2X").call, "IK2XYZ/P  ");
}

}  // namespace
