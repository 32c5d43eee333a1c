/*
 * Turns the bytes of a stored log into records and refuses the whole file at the first fault.
 * storedLogRecords checks the length and the number of records before it parses anything, then
 * passes each parsed record to faultyField. A caller gets either the complete list in file order
 * or an ExportError, never a partial list.
 */
#include <algorithm>
#include <cctype>

#include "export/export_error.hpp"
#include "export/stored_contest.hpp"
#include "locator/locator.hpp"
#include "records/blanks.hpp"

namespace {

// The program's table of worked calls; a longer log is no log it wrote.
constexpr std::size_t maximumContacts = 600;

// The empty case needs its own test because all_of is true for an empty range. The cast matters
// for bytes above 127, which isdigit may not be given as negative values.
bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// The digit and length tests come first so that the conversions below always get two digits.
// "2359" passes, "2400" and "1260" do not.
bool validTime(std::string_view time) {
  if (!allDigits(time) || time.size() != 4) return false;
  return std::stoi(std::string(time.substr(0, 2))) < 24 &&
         std::stoi(std::string(time.substr(2, 2))) < 60;
}

// The first faulty field of a record, or nothing.
const char* faultyField(const QsoRecord& record) {
  if (!validTime(withoutBlanksAround(record.time))) return "ora";
  if (withoutBlanksAround(record.call).empty()) return "nominativo";
  // The reports are tested with their blanks, so all six characters must be digits: "599001"
  // passes, "599  1" does not.
  if (!allDigits(record.rstSent)) return "rapporto inviato";
  if (!allDigits(record.rstReceived)) return "rapporto ricevuto";
  if (checkLocator(record.locator) != LocatorCheck::valid) return "locatore";
  if (!allDigits(withoutBlanksAround(record.qrb))) return "QRB";
  return nullptr;
}

}  // namespace

// An empty file passes both checks and gives an empty list.
std::vector<QsoRecord> storedLogRecords(std::string_view bytes, std::string_view fileName) {
  std::string name(fileName);
  if (bytes.size() % qsoRecordLength != 0) {
    throw ExportError(name + ": log danneggiato, " + std::to_string(bytes.size()) +
                          " byte non sono un multiplo di 37",
                      inputStatus);
  }
  if (bytes.size() / qsoRecordLength > maximumContacts) {
    throw ExportError(name + ": log danneggiato, " +
                          std::to_string(bytes.size() / qsoRecordLength) +
                          " QSO, un contest ne ha al massimo " + std::to_string(maximumContacts),
                      inputStatus);
  }
  std::vector<QsoRecord> records;
  for (std::size_t at = 0; at < bytes.size(); at += qsoRecordLength) {
    QsoRecord record = parseQsoRecord(bytes.substr(at, qsoRecordLength));
    // The record is not yet in the list, so its size plus one is the faulty record's number
    // counted from 1.
    if (const char* field = faultyField(record)) {
      throw ExportError(name + ": log danneggiato, record " + std::to_string(records.size() + 1) +
                            " (" + field + ")",
                        inputStatus);
    }
    records.push_back(record);
  }
  return records;
}
