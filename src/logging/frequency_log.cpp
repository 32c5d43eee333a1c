/*
 * Appends lines to the contest's frequency file when a contact is stored or corrected. Existing
 * lines are not rewritten here: a correction adds a second line under the same record number.
 * Without a radio both entry points return before touching the file.
 */
#include "logging/frequency_log.hpp"

#include <string>

#include "platform/appended_file.hpp"
#include "platform/drives.hpp"
#include "platform/file_io.hpp"
#include "records/frequency_file.hpp"

namespace {

bool radioSet(const Ui& ui) { return ui.station != nullptr && ui.station->radio != nullptr; }

std::filesystem::path frequencyPath(const Ui& ui) {
  return hostPath(frequencyFileName(ui.state.contest.contestFileName));
}

// The frequencies are an addition to the log: a line that cannot be written
// costs the contact nothing, so it is not a stop.
void appendLine(const Ui& ui, const FrequencyLine& line) {
  [[maybe_unused]] int error = appendAndSync(frequencyPath(ui), formatFrequencyLine(line));
}

}  // namespace

void recordFrequency(Ui& ui, long number, const QsoRecord& contact) {
  if (!radioSet(ui) || !contact.frequencyHz) return;
  appendLine(ui, {static_cast<int>(number), contact.time, contact.call, *contact.frequencyHz,
                  contact.mode});
}

void carryFrequency(Ui& ui, long number, const QsoRecord& before, const QsoRecord& after) {
  if (!radioSet(ui) || (before.time == after.time && before.call == after.call)) return;
  std::string bytes;
  if (readAllBytes(frequencyPath(ui), bytes) != 0) return;
  // The search uses the record as it was before the correction, since the line in the file still
  // carries the old time and call.
  std::optional<FrequencyLine> line = frequencyOfContact(bytes, static_cast<int>(number), before);
  if (!line) return;
  // Only time and call change; the number, frequency and mode come from the line found.
  line->time = after.time;
  line->call = after.call;
  appendLine(ui, *line);
}
