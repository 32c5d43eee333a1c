/*
 * Reads the radio into the contact in hand, turns the rotator on a key press and draws what both
 * report in fixed cells. The devices come from ui.station, which may be null, and either link in
 * it may be empty, so the entry points test for both and otherwise do nothing or just wait for a
 * key. Drawing goes through drawCell, because a question may be waiting with its own cursor and
 * colours.
 */
#include "logging/station_cells.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/cp437.hpp"
#include "records/band_ranges.hpp"
#include "records/number_text.hpp"

namespace {

using namespace std::chrono_literals;

constexpr auto radioBound = 300ms;
// How often a screen looks at a turn's readings, which come twice a second.
constexpr int turnLookMs = 250;
// Just the length of "Rotore non risponde", the longest text; "Rot 359° -> 359°" takes 16.
constexpr int rotatorCellWidth = 19;

// Draws at the place and puts the cursor and colours back, so that a cell
// drawn while a question waits leaves the question as it was.
void drawCell(Ui& ui, int row, int column, const std::string& text, int width, Role role) {
  Console& console = ui.console();
  const int cursorRow = console.cursorRow;
  const int cursorColumn = console.cursorColumn;
  {
    // Blanks are drawn in the plain role, so a cleared cell keeps no warning colour.
    const ScopedColour colour(ui, text.empty() ? Role::text : role);
    ui.locate(row, column);
    ui.printText(fitted(text, static_cast<std::size_t>(width)));
  }
  ui.locate(cursorRow, cursorColumn);
}

std::string megahertzText(double hertz) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", hertz / 1e6);
  return text;
}

char contestLetter(const ContestState& contest) {
  return contest.bandName.empty() ? ' ' : contest.bandName[0];
}

std::string rotatorText(const RotatorView& view) {
  const std::string degree = cp437("°");
  switch (view.kind) {
    case RotatorView::Kind::turning:
      return "Rot " + std::to_string(view.azimuth) + degree + " -> " +
             std::to_string(view.heading) + degree;
    case RotatorView::Kind::arrived:
      return "Rot a " + std::to_string(view.heading) + degree;
    case RotatorView::Kind::failed:
      break;
  }
  return "Rotore non risponde";
}

void showRotatorCell(Ui& ui, const std::optional<RotatorView>& view, int row, int column) {
  bool failed = view && view->kind == RotatorView::Kind::failed;
  drawCell(ui, row, column, view ? rotatorText(*view) : "", rotatorCellWidth,
           failed ? Role::stationWarning : Role::text);
}

}  // namespace

void startStationContact(Ui& ui) {
  if (ui.station == nullptr) return;
  if (ui.station->radio) ui.station->radio->startContact();
  if (ui.station->rotator) ui.station->rotator->startContact();
}

std::string readRadioIntoContact(Ui& ui) {
  if (ui.station == nullptr || !ui.station->radio) return "";
  std::optional<RadioReading> reading = ui.station->radio->read(radioBound);
  if (!reading) return "Radio non risponde";
  QsoRecord& qso = ui.state.contest.qso;
  // Stored as whole hertz, and before the band check: a frequency outside the bands still goes
  // into the contact, and only the returned text tells of it.
  qso.frequencyHz = std::llround(reading->hertz);
  qso.mode = reading->mode;
  if (inContestBands(contestLetter(ui.state.contest), reading->hertz)) return "";
  return "Radio " + megahertzText(reading->hertz) + " fuori banda";
}

void showRadioCell(Ui& ui, const std::string& text) {
  if (ui.station == nullptr || !ui.station->radio) return;
  drawCell(ui, 11, 50, text, 28, Role::stationWarning);
}

Key waitKeyTurning(Ui& ui, std::optional<int> heading, int row, int column) {
  RotatorLink* rotator = ui.station != nullptr ? ui.station->rotator.get() : nullptr;
  // Starting from the current version leaves an old reading undrawn; only a change during this
  // wait reaches the cell.
  std::uint64_t shown = rotator != nullptr ? rotator->seen().version : 0;
  for (;;) {
    // Asked before seen(): a turn that ends between the two calls still gets one more timed look,
    // instead of an untimed wait beside an outdated cell.
    bool following = rotator != nullptr && rotator->watching();
    if (rotator != nullptr) {
      RotatorLink::Seen seen = rotator->seen();
      if (seen.version != shown) showRotatorCell(ui, seen.view, row, column);
      shown = seen.version;
    }
    Key key = ui.console().waitKeyFor(following ? turnLookMs : -1);
    if (key.empty()) continue;
    if (key.size() == 1) key = upperCased(key);
    if (key == "R" && rotator != nullptr && heading) {
      // Going round again asks watching() afresh, so the wait can change from untimed to timed.
      rotator->turnTo(*heading);
      continue;
    }
    if (rotator != nullptr) rotator->stopWatching();
    return key;
  }
}
