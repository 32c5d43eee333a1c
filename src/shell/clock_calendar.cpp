/*
 * Asks how far local time runs ahead of UTC and derives the UTC display from the answer. The
 * choice is kept in the shared ui.state.utcOffsetHours, which utcTimeText subtracts each time it
 * reads the clock. The date and month helpers stand apart from that offset.
 */
#include "shell/clock_calendar.hpp"

#include <array>

#include "records/number_text.hpp"
#include "shell/screen_text.hpp"

namespace {

constexpr std::array<const char*, 12> monthNames = {
    "GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
    "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};

const ScreenText timeZoneNote[] = {
    {20, 8, Role::calendarNote,
     "Con questa opzione si modifica solo l' orologio di questo programma:"},
    {21, 8, Role::calendarNote, "non si modifica quello del PC ."},
};

void drawTimeZoneQuestion(Ui& ui) {
  showTexts(ui, timeZoneNote);
  ui.setColour(Role::text);
}

void drawLocalTime(Ui& ui) {
  ui.locate(10, 10);
  ui.printText("Ora locale :  " + ui.clock().timeText() + "  del  " + ui.clock().dateText());
  ui.locate(12, 10);
  {
    // The inner block ends this colour's scope before the line of choices is printed.
    const ScopedColour colour(ui, Role::attention);
    ui.printText("IMMISSIONE ORA UTC :");
  }
  ui.locate(14, 10);
  ui.printText(" ora < S >olare (-1)  < L >egale (-2)  < N > NON modifica ora");
  ui.locate(16, 18);
  const ScopedColour colour(ui, Role::keyBar);
  ui.printText("  Premi   S / L / N : ");
}

}  // namespace

void askTimeZone(Ui& ui) {
  drawTimeZoneQuestion(ui);
  const RunningClock clock(ui.console(), 10, 24, 8);  // the local time
  for (;;) {
    drawLocalTime(ui);
    Key key = upperCased(ui.pollKeyUntilNextSecond());
    // An empty key means that no key came before the second changed; going round again redraws the
    // time.
    if (key.empty()) continue;
    if (key == "S" || key == "L" || key == "N") {
      // The value is the number of hours to subtract from local time, so it is positive although
      // the screen shows -1 and -2.
      ui.state.utcOffsetHours = key == "S" ? 1 : key == "L" ? 2 : 0;
      return;
    }
    ui.beep();
    // After a wrong key the note is drawn again and the text colour set again before the next
    // round.
    drawTimeZoneQuestion(ui);
  }
}

std::string utcTimeText(Ui& ui) {
  std::string time = ui.clock().timeText();
  int hour = static_cast<int>(numberValue(time.substr(0, 2))) - ui.state.utcOffsetHours;
  // With offsets of 0 to 2 one correction is enough: 01:30 with offset 2 gives -1, then 23, so the
  // result is "2330".
  if (hour < 0) hour += 24;
  std::string hourText = std::to_string(hour);
  if (hourText.size() < 2) hourText = "0" + hourText;
  return hourText + time.substr(3, 2);
}

void showUtcClock(Ui& ui) {
  const std::string utc = utcTimeText(ui);
  ui.locate(8, 8);
  ui.printText("Ora UTC :");
  ui.locate(9, 8);
  const ScopedColour colour(ui, Role::utcClock);
  ui.printText(utc.substr(0, 2) + ":" + utc.substr(2, 2));
}

SystemDate readSystemDate(Ui& ui) {
  std::string date = ui.clock().dateText();
  // The clock's date text has the month first: month at 0, day at 3 and the four-digit year at 6.
  return {date.substr(3, 2), date.substr(0, 2), date.substr(6, 4)};
}

std::string italianMonthName(int monthNumber) {
  if (monthNumber < 1 || monthNumber > 12) return {};
  return monthNames[monthNumber - 1];
}

std::string italianMonthName(const std::string& monthText) {
  // A text without a number counts as 0 and gives an empty name. Halves go to the even month, so
  // "2.5" gives FEBBRAIO.
  return italianMonthName(static_cast<int>(roundHalfEven(numberValue(monthText))));
}
