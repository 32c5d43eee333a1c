#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logging/correct_qso.hpp"
#include "logging/corrections_menu.hpp"
#include "logging/logging_session.hpp"
#include "logging/qrb_query.hpp"
#include "logging/qth_conversion_screen.hpp"
#include "support/stored_bytes.hpp"

namespace {

using Colour = std::pair<int, int>;

// JN63GM to JN53GM and to JN33GM, as a contact stores them.
constexpr int nearQrb = 161;
constexpr int farQrb = 484;

// One way into the panel, scripted from the end of the set-up; the script
// runs out where the panel stands last drawn.
struct WayIn {
  const char* name;
  bool earlierContact;  // the log holds one contact before the set-up
  std::function<void(LoggingSession&)> keys;
  // Call, time, reports and locator as each column shows them.
  std::array<const char*, 5> inHand;
  std::array<const char*, 5> best;
  // Total, average, maximum, last, number, duplicates (each number shown
  // with a blank before and after it); none where the rows were cleared
  // after the index drew them.
  std::vector<int> statistics;
  std::optional<Screen> lastScreen = std::nullopt;
};

bool isCorrectionsScreen(Screen screen) {
  return screen == Screen::correctionsMenu || screen == Screen::correctQso ||
         screen == Screen::qrbQuery || screen == Screen::qthConversion;
}

// Runs the logging screens, the corrections' among them, until the script
// runs out, or until `lastScreen` has run: the corrections menu clears the
// rows that the QRB query and the QTH conversion draw the panel in before
// they hand over to it.
void runFromSetUp(LoggingSession& session, std::optional<Screen> lastScreen) {
  Next next{Screen::setUpContest};
  try {
    for (;;) {
      const Screen running = next.screen;
      switch (running) {
        case Screen::correctionsMenu:
          next = correctionsMenu(session.ui, next.stage);
          break;
        case Screen::correctQso:
          next = correctQso(session.ui, next.stage);
          break;
        case Screen::qrbQuery:
          next = qrbQuery(session.ui, next.stage);
          break;
        case Screen::qthConversion:
          next = qthConversion(session.ui, next.stage);
          break;
        default:
          next = session.run(next);
          // The script ran out there, or a screen outside logging is named.
          if (!isCorrectionsScreen(next.screen)) return;
      }
      if (running == lastScreen) return;
    }
  } catch (const ScriptExhausted&) {
  }
}

// From the next contact's call question to the corrections menu.
void toCorrections(LoggingSession& s) {
  s.console.line("M");
  s.console.type("2");
}

const std::array<const char*, 5> nearFirst{"I2XYZ     ", "1330", "590001", "590000", "JN53GM"};

const WayIn waysIn[] = {
    {"the first stored contact",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
     },
     nearFirst,
     nearFirst,
     {nearQrb, nearQrb, nearQrb, nearQrb, 1, 0}},
    {"a farther contact than the best",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
       s.typeContact("I5AB", "JN33GM");
     },
     {"I5AB      ", "1330", "590002", "590000", "JN33GM"},
     {"I5AB      ", "1330", "590002", "590000", "JN33GM"},
     {nearQrb + farQrb, (nearQrb + farQrb) / 2, farQrb, farQrb, 2, 0}},
    {"a nearer contact than the best",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I5AB", "JN33GM");
       s.typeContact("I2XYZ", "JN53GM");
     },
     {"I2XYZ     ", "1330", "590002", "590000", "JN53GM"},
     {"I5AB      ", "1330", "590001", "590000", "JN33GM"},
     {nearQrb + farQrb, (nearQrb + farQrb) / 2, farQrb, nearQrb, 2, 0}},
    {"a contact as far as the best",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
       s.typeContact("I3ABC", "JN53GM");
     },
     {"I3ABC     ", "1330", "590002", "590000", "JN53GM"},
     nearFirst,
     {2 * nearQrb, nearQrb, nearQrb, nearQrb, 2, 0}},
    {"a kept duplicate",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
       s.console.line("I2XYZ");
       s.console.type("S");  // kept
       s.console.enter();
       s.console.enter();
       s.console.enter();
       s.console.line("JN53GM");
       s.console.type("S ");
     },
     {"I2XYZ     ", "1330", "590002", "590000", "JN53GM"},
     nearFirst,
     {nearQrb, nearQrb, nearQrb, 0, 2, 1}},
    {"a restore",
     true,
     [](LoggingSession& s) { s.console.type("3 "); },
     {"I2AAA     ", "1330", "590001", "590000", "JN53GM"},
     {"I2AAA     ", "1330", "590001", "590000", "JN53GM"},
     {nearQrb, nearQrb, nearQrb, nearQrb, 1, 0}},
    {"the QRB query's end",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
       toCorrections(s);
       s.console.type("A");
       s.console.line("JN33GM");
       s.console.type(" ");
     },
     // "M" at the call question left no call in hand.
     {"", "1330", "590001", "590000", "JN53GM"},
     nearFirst,
     {},
     Screen::qrbQuery},
    {"the QTH conversion's end",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
       toCorrections(s);
       s.console.type("B");
       s.console.line("HF21D");
       s.console.type(" ");
     },
     {"", "1330", "590001", "590000", "JN53GM"},
     nearFirst,
     {},
     Screen::qthConversion},
    {"a correction",
     false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
       toCorrections(s);
       s.console.type("C1\r\r\r\r\r\rS ");
     },
     nearFirst,
     nearFirst,
     {nearQrb, nearQrb, nearQrb, nearQrb, 1, 0}},
};

const Colour textColour{15, 0};
const Colour labelColour{13, 0};
const Colour bestColour{14, 0};

const char* const panelLabels[] = {
    "Call      :", "UTC       :", "Rst send  :", "Rst rec   :", "WW-locator:"};
const int valueWidths[] = {10, 4, 6, 6, 6};
const char* const statisticsLabels[] = {"   Qrb totale :", "   Qrb medio  :", "   Qrb max    :",
                                        "   Qrb ultimo :", "   Qso numero :", "   Qso doppi  :"};

std::string padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

// The cells from `first` that are not in the colour, as " (row,column)".
std::string cellsNotIn(const ScriptedConsole& console, int row, int first, std::size_t count,
                       Colour colour) {
  std::string wrong;
  for (int column = first; column < first + static_cast<int>(count); ++column)
    if (console.colourAt(row, column) != colour)
      wrong += " (" + std::to_string(row) + "," + std::to_string(column) + ")";
  return wrong;
}

void expectPanel(const ScriptedConsole& console, const WayIn& way) {
  for (int i = 0; i < 5; ++i) {
    const int row = 18 + i;
    const std::string written = std::string(panelLabels[i]) + way.inHand[i];
    EXPECT_EQ(console.row(row, 43, 53 + valueWidths[i]), padded(written, 11 + valueWidths[i]));
    EXPECT_EQ(console.row(row, 67, 66 + valueWidths[i]), way.best[i]);
    EXPECT_EQ(cellsNotIn(console, row, 43, written.size(), labelColour), "");
    EXPECT_EQ(cellsNotIn(console, row, 67, valueWidths[i], bestColour), "");
  }
}

void expectStatistics(const ScriptedConsole& console, const WayIn& way) {
  if (way.statistics.empty()) {
    for (int row = 17; row <= 22; ++row)
      EXPECT_EQ(console.row(row, 3, 42), std::string(40, ' ')) << row;
    return;
  }
  for (int i = 0; i < 6; ++i) {
    const std::string line =
        std::string(statisticsLabels[i]) + " " + std::to_string(way.statistics[i]) + " ";
    EXPECT_EQ(console.row(17 + i, 4, 3 + static_cast<int>(line.size())), line);
    EXPECT_EQ(cellsNotIn(console, 17 + i, 4, line.size(), textColour), "");
  }
  const std::string header =
      "DATI QSO:  ULTIMO:     MAX: " + std::to_string(way.statistics[2]) + " Km";
  EXPECT_EQ(console.row(17, 43, 42 + static_cast<int>(header.size())), header);
  EXPECT_EQ(cellsNotIn(console, 17, 43, header.size(), textColour), "");
}

}  // namespace

// The statistics and the contact data panel beside them, for each way the
// program comes to draw them: their texts and the colours of every cell they
// write.
TEST(StatisticsPanel, EachWayInShowsTheFiguresAndThePanelInTheirColours) {
  for (const WayIn& way : waysIn) {
    SCOPED_TRACE(way.name);
    LoggingSession session;
    if (way.earlierContact)
      std::ofstream(session.dir / "V05'06'6", std::ios::binary) << recordBytes({});
    session.typeSetUp();
    way.keys(session);
    runFromSetUp(session, way.lastScreen);
    EXPECT_EQ(session.console.keysLeft(), 0u);
    expectPanel(session.console, way);
    expectStatistics(session.console, way);
  }
}
