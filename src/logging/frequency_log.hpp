#pragma once

#include "records/qso_record.hpp"
#include "shell/screen.hpp"

// The contest's .FRQ file beside the log, kept only while a radio is set.

// After the contact's record is on disk: its frequency line, appended and
// synced before the next key, when the radio gave a frequency.
void recordFrequency(Ui& ui, long number, const QsoRecord& contact);

// After a correction of record `number` that changed its call or time: the
// frequency the old record had, appended again under the new call and time,
// so that the line still matches its record.
void carryFrequency(Ui& ui, long number, const QsoRecord& before, const QsoRecord& after);
