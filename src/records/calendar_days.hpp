#pragma once

// The Gregorian calendar, as the stored dates and the days of the contacts
// follow it.
bool isLeapYear(int year);
// The days of `month` (1 to 12) in `year`.
int daysInMonth(int year, int month);
