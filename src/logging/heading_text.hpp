#pragma once

#include <optional>
#include <string>

// The beam heading in four cells, "123°" right-aligned (code page 437); four
// blanks when there is none.
std::string headingText(std::optional<int> degrees);

// The line QSO entry shows under the time once the locator is accepted: the
// heading under the entries' label column and the QRB the contact will be
// stored with, 36 cells.
std::string headingAndQrbLine(std::optional<int> degrees, float qrb);
