#pragma once

// The day after `day` in the contest's month: 1 after the month's last day
// (or any later day), otherwise one more. With a month outside 1 to 12 the
// day just goes up by one.
int nextContestDay(int day, int month, int year);
