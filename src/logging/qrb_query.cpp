#include "logging/qrb_query.hpp"

#include "locator/beam_heading.hpp"
#include "locator/locator.hpp"
#include "logging/corrections_menu.hpp"
#include "logging/heading_text.hpp"
#include "logging/station_cells.hpp"
#include "logging/statistics.hpp"
#include "records/number_text.hpp"
#include "shell/screen_text.hpp"

namespace {

const ScreenText queryTitle{17, 27, Role::question, "QRB"};
const ScreenText locatorQuestion{18, 21, coloursInForce, " WW Locator      ******"};
const ScreenText headingLabel{20, 48, coloursInForce, "Azimut "};
const ScreenText distanceLabel{20, 21, coloursInForce, "Qrb             "};

// Asks until a valid locator is typed (taken as typed, not upper-cased).
std::string askQueryLocator(Ui& ui) {
  for (;;) {
    showText(ui, locatorQuestion);
    ui.locate(18, 36);
    std::string entry = ui.readLine("");
    if (entry.empty()) {
      ui.locate(18, 21);
      ui.printText(std::string(40, ' '));
      ui.beep();
      continue;
    }
    std::string locator = fitted(entry, 6);
    if (checkLocator(locator) == LocatorCheck::valid) return locator;
    ui.beep();
    ui.locate(18, 38);
    ui.printText(std::string(42, ' '));
  }
}

}  // namespace

// The distance is worked out in locals, so the QSO in hand and qrbLast
// never change.
Next qrbQuery(Ui& ui, int) {
  const ContestState& contest = ui.state.contest;
  startStationContact(ui);
  showText(ui, queryTitle);
  ui.setColour(Role::text);
  std::string locator = askQueryLocator(ui);
  const float qrb = qrbFromOwnStation(contest, locator);
  // The heading goes first so the distance line leaves the cursor and the
  // colours as before.
  std::optional<int> heading = beamHeading(contest.ownLocator, locator);
  showText(ui, headingLabel);
  ui.printText(headingText(heading));
  showText(ui, distanceLabel);
  ui.setColour(Role::highlight);
  ui.printNumber(qrb);
  ui.printLine(" Km");
  // "R" turns the antenna and the pause goes on; any other key ends it.
  return pauseThenCorrectionsMenu(ui, [&] { waitKeyTurning(ui, heading, 20, 60); });
}
