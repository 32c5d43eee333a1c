/*
 * Turns a contact into its 37 fixed-width bytes and back, and judges whether stored fields came
 * from a contact written whole. One set of width constants fixes the layout: 4 + 10 + 6 + 6 + 6 +
 * 5 must stay equal to qsoRecordLength. Writing, reading and the direct views into raw bytes each
 * spell out the field order, so a change of order has to reach all three.
 */
#include "records/qso_record.hpp"

#include "records/number_text.hpp"

namespace {

// Field widths in record order; the QRB is the one right-justified field.
constexpr std::size_t timeWidth = 4, callWidth = 10, rstWidth = 6, locatorWidth = 6, qrbWidth = 5;

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// No control byte; code page 437 letters are allowed, as a call stored by
// an earlier version may hold them.
bool printable(std::string_view text) {
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte == 0x7F) return false;
  }
  return true;
}

bool startsFilled(std::string_view text) { return !text.empty() && text[0] != ' '; }

}  // namespace

bool holdsWholeContact(const QsoRecord& record) {
  // The QRB is right-justified, so its leading blanks go before the digit test: "  123" passes,
  // while five blanks leave an empty text, which allDigits refuses.
  std::string_view qrb = record.qrb;
  while (!qrb.empty() && qrb.front() == ' ') qrb.remove_prefix(1);
  return allDigits(record.time) && printable(record.call) && startsFilled(record.call) &&
         allDigits(record.rstSent) && allDigits(record.rstReceived) && printable(record.locator) &&
         startsFilled(record.locator) && allDigits(qrb);
}

std::string formatQsoRecord(const QsoRecord& record) {
  return fitted(record.time, timeWidth) + fitted(record.call, callWidth) +
         fitted(record.rstSent, rstWidth) + fitted(record.rstReceived, rstWidth) +
         fitted(record.locator, locatorWidth) + lastCharacters(record.qrb, qrbWidth);
}

QsoRecord parseQsoRecord(std::string_view bytes) {
  // Filling short input to 37 characters keeps the start of each substr below in range, so a cut
  // record gives blank fields instead of an exception.
  std::string full = fitted(bytes, qsoRecordLength);
  std::size_t at = 0;
  auto take = [&](std::size_t width) {
    std::string field = full.substr(at, width);
    at += width;
    return field;
  };
  QsoRecord record;
  // Each call to take moves the position on, so these lines must stay in record order.
  record.time = take(timeWidth);
  record.call = take(callWidth);
  record.rstSent = take(rstWidth);
  record.rstReceived = take(rstWidth);
  record.locator = take(locatorWidth);
  record.qrb = take(qrbWidth);
  return record;
}

RecordStation recordStation(std::string_view record) {
  // The locator starts at 4 + 10 + 2 * 6 = 26. With fewer than 26 bytes the substr below throws
  // std::out_of_range, and the views returned last only as long as the caller's bytes.
  constexpr std::size_t locatorAt = timeWidth + callWidth + 2 * rstWidth;
  std::string_view whole = record.substr(0, qsoRecordLength);
  return {whole.substr(timeWidth, callWidth), whole.substr(locatorAt, locatorWidth)};
}

std::string qrbField(float qrb) { return lastCharacters(numberText(qrb), qrbWidth); }
