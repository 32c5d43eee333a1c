#include "records/qso_record.hpp"

#include "records/number_text.hpp"

namespace {

// Field widths in record order; the QRB is the one right-justified field.
constexpr std::size_t timeWidth = 4, callWidth = 10, rstWidth = 6, locatorWidth = 6, qrbWidth = 5;

}  // namespace

std::string formatQsoRecord(const QsoRecord& record) {
  return fitted(record.time, timeWidth) + fitted(record.call, callWidth) +
         fitted(record.rstSent, rstWidth) + fitted(record.rstReceived, rstWidth) +
         fitted(record.locator, locatorWidth) + lastCharacters(record.qrb, qrbWidth);
}

QsoRecord parseQsoRecord(std::string_view bytes) {
  std::string full = fitted(bytes, qsoRecordLength);
  std::size_t at = 0;
  auto take = [&](std::size_t width) {
    std::string field = full.substr(at, width);
    at += width;
    return field;
  };
  QsoRecord record;
  record.time = take(timeWidth);
  record.call = take(callWidth);
  record.rstSent = take(rstWidth);
  record.rstReceived = take(rstWidth);
  record.locator = take(locatorWidth);
  record.qrb = take(qrbWidth);
  return record;
}

std::string qrbField(float qrb) { return lastCharacters(numberText(qrb), qrbWidth); }
