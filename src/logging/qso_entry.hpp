#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// QSO entry, contact after contact, until "M" at the call.
Next enterQso(Ui& ui, int stage);

// Writes the contact in hand at qsoNumber (durable on return) and goes back
// to the index's statsFrame stage with enterAtOnce set.
Next storeContact(Ui& ui);
// The two halves of storeContact: the write, and the way back to the index.
void writeContact(ProgramState& state);
Next showNextContact(Ui& ui);
