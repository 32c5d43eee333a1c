#pragma once

#include <string_view>

// The distance in kilometres between the centres of two locators'
// sub-squares as the IARU Region 1 VHF Handbook and the contest robots compute
// it: the spherical law of cosines in double precision on an Earth of radius
// 6371.291 km (111.2 km a degree). Both locators must have passed
// checkLocator.
double handbookDistance(std::string_view ownLocator, std::string_view otherLocator);

// The points of a contact by the handbook's rule: the distance truncated to
// whole kilometres, plus 1 (so 1 in the same sub-square).
long handbookPoints(std::string_view ownLocator, std::string_view otherLocator);
