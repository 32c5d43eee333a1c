#pragma once

#include "shell/next_screen.hpp"
#include "shell/screen.hpp"

// Writes the contact in hand at qsoNumber (durable on return) and goes back
// to the index's nextContact stage, which goes on to the next contact.
Next storeContact(Ui& ui);

// The store path of a duplicate the operator chose to log: QRB 0, counted in
// dupeCount, the distance statistics untouched; written before the key
// that acknowledges it.
Next storeDuplicate(Ui& ui);
