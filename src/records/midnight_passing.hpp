#pragma once

// The contacts of a log carry a time and no date. Read in record order, the
// contest passes midnight once: at the first contact whose time lies before
// the first contact's time and before 19:00. From there on every contact is
// on the next day.
class MidnightPassing {
 public:
  // Whether the contact at `time` (hhmm as a number), the next one in record
  // order, is the one that starts the next day.
  bool startsNextDay(float time);

 private:
  bool started = false;
  long referenceTime = 0;
};
