#pragma once

#include <optional>
#include <string>

#include "shell/screen.hpp"

// The rotator's and the radio's cells beside QSO entry and the QRB query.
// The screens ask the devices' links and never wait on a device longer than
// the radio's bound; without the settings none of this draws or waits.

// A new contact or query: a device that failed in the last one is asked
// again.
void startStationContact(Ui& ui);

// Reads the radio, when one is set, into the contact in hand (the frequency
// with the offset, and the mode) and gives the radio cell's text: empty in
// the contest's bands, "Radio 145.000 fuori banda" outside them, "Radio non
// risponde" on a fault. A reading that failed keeps an earlier one.
std::string readRadioIntoContact(Ui& ui);

// The radio cell, row 11 from column 50, in the warning colour; blanked when
// the text is empty. The cursor and colours stay as they were.
void showRadioCell(Ui& ui, const std::string& text);

// Waits for a key while the rotator cell at the place follows a turn. With a
// rotator set and a heading, "R" posts a turn there and the wait goes on;
// every other key (and "R" without them) is returned, upper-cased. The
// rotator's readings stop when the key is returned.
Key waitKeyTurning(Ui& ui, std::optional<int> heading, int row, int column);
