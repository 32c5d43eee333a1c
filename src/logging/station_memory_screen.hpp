#pragma once

#include <string_view>

#include "shell/screen.hpp"

// What QSO entry and the index show of the station memory, in cells the
// screens leave empty: QSO entry's row 9, row 13 from column 43 and the
// index's row 15. Nothing is filled in for the operator.

// Starts the build of the memory on its own thread, at the end of the
// set-up and after a restore (which repeats no call-history notice).
void startStationMemory(ProgramState& state, bool noticeWanted);

// QSO entry's row 9 blank from column 3 to 78.
void blankStationRow(Ui& ui);
// While the call is typed: the known calls that hold it, from its third
// character on; blank below that.
void showCallsHolding(Ui& ui, std::string_view typed);
// Once the duplicate check lets the call go on: the known call with its
// locator and the other bands where it is logged, or else similar calls.
void showStationFacts(Ui& ui);
// At row 13, column 43, blinking, when the accepted locator differs from the
// one logged on another band or the known one.
void showLocatorWarning(Ui& ui);

// While the index waits: whether the build still runs, so the wait looks
// again soon for its notice.
bool stationMemoryBuilding(const ProgramState& state);
// The call-history file's notice at row 15 of the index, with a beep, once
// the build that found it is done; blanked by the first key after it.
void showCallHistoryNotice(Ui& ui);
void blankCallHistoryNotice(Ui& ui);
