#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "logging/logging_session.hpp"
#include "support/stored_bytes.hpp"

namespace {

using Colour = std::pair<int, int>;

// One way into a contact's start, scripted from the end of the set-up up to
// the call question.
struct WayIn {
  const char* name;
  bool earlierContact;  // the log holds one contact before the set-up
  std::function<void(LoggingSession&)> keys;
  const char* number;  // the contact number the start shows
  Colour inForce;      // what the start is drawn in
};

void upToConfirmation(LoggingSession& session, const std::string& call) {
  session.console.line(call);
  session.console.enter();
  session.console.enter();
  session.console.enter();
  session.console.line("JN53GM");
}

const Colour whiteOnBlack{15, 0};

const WayIn waysIn[] = {
    {"from the index", false, [](LoggingSession& s) { s.console.type("1"); }, "1", whiteOnBlack},
    {"after a store", false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
     },
     "2", whiteOnBlack},
    {"after N at the confirmation", false,
     [](LoggingSession& s) {
       s.console.type("1");
       upToConfirmation(s, "I2XYZ");
       s.console.type("N");
     },
     "1", whiteOnBlack},
    {"after M and 1 at the index", false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.console.line("M");
       s.console.type("1");
     },
     "1", whiteOnBlack},
    {"after C at the time", false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.console.line("I2XYZ");
       s.console.line("C");
     },
     "1", whiteOnBlack},
    {"after a refused duplicate", false,
     [](LoggingSession& s) {
       s.console.type("1");
       s.typeContact("I2XYZ", "JN53GM");
       s.console.line("I2XYZ");
       s.console.type("N");
     },
     "2", whiteOnBlack},
    {"after a restore", true, [](LoggingSession& s) { s.console.type("3 1"); }, "2", whiteOnBlack},
};

// The cells the start writes or clears in the colours in force: the title
// over the index, the cleared entry rows, the call question.
std::string cellsNotIn(const ScriptedConsole& console, Colour colour) {
  std::string wrong;
  auto check = [&](int row, int first, int last) {
    for (int column = first; column <= last; ++column)
      if (console.colourAt(row, column) != colour)
        wrong += " (" + std::to_string(row) + "," + std::to_string(column) + ")";
  };
  check(6, 35, 48);
  for (int row : {9, 11, 12, 13, 14, 15}) check(row, 3, 79);
  check(10, 21, 44);
  return wrong;
}

}  // namespace

// The start of a contact writes "INPUT   QSO", clears the entry rows and
// asks for the call in the colours left in force by whatever came before it,
// so each way into it is drawn here.
TEST(QsoEntryColours, TheStartOfAContactInTheColoursEachWayInLeaves) {
  for (const WayIn& way : waysIn) {
    SCOPED_TRACE(way.name);
    LoggingSession session;
    if (way.earlierContact)
      std::ofstream(session.dir / "V05'06'6", std::ios::binary) << recordBytes({});
    session.typeSetUp();
    way.keys(session);
    session.run({Screen::setUpContest});
    const ScriptedConsole& console = session.console;
    EXPECT_EQ(session.lastEntered.screen, Screen::qsoEntry);
    EXPECT_EQ(console.row(6, 35, 48), "INPUT   QSO   ");
    EXPECT_EQ(console.row(8, 23, 41), "QSO  Nr.      :  " + std::string(way.number) + " ");
    EXPECT_EQ(console.row(10, 21, 44), "Call  ( M = MENU )    ? ");
    EXPECT_EQ(cellsNotIn(console, way.inForce), "");
  }
}
