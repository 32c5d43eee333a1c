#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// QSO entry, contact after contact, until "M" at the call.
Next enterQso(Ui& ui, int stage);

// Writes the contact in hand at qsoNumber (durable on return) and goes back
// to the index's statsFrame stage with enterAtOnce set.
Next storeContact(Ui& ui);
