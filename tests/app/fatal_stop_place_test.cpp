#include <gtest/gtest.h>

#include <filesystem>

#include "app/screen_table.hpp"
#include "logging/logging_session.hpp"
#include "support/screen_picture.hpp"

// A fatal stop met by a real screen names that screen as the operator knows
// it: here the set-up, whose contest log name is taken by a directory.
TEST(FatalStopPlace, TheSetUpNamesItselfInItalian) {
  LoggingSession session;
  std::filesystem::create_directory(session.dir / "V05'06'6");
  session.typeSetUp();
  session.console.type(" ");
  EXPECT_NE(runScreens(session.ui, screenEntry, {Screen::setUpContest}), 0);
  const std::string screen = session.console.screenText();
  EXPECT_NE(screen.find(" in impostazione contest"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("setUpContest"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("openContestLog"), std::string::npos) << screen;
  EXPECT_TRUE(screenIs(session.console, framed(R"(
                              TRAFILOG

  IMMETTI I TUOI DATI

 NOMINATIVO      : ? I1ABC

 WW-LOC.         : ? JN63GM

             DATA INIZIO CONTEST :         05 - GIUGNO - 2026

 GIORNO  (gg)  :? 05
 MESE    (mm)  :? 06
 ANNO   (aaaa) :? 2026

 GAMMA [Vhf-Uhf-Shf]  VHF

 Drive corrente : C:

 Drive   [A-B-C-D-E-F-G-H-I] : ?
Il log del contest è una directory, non un file in impostazione contest        ║
Premere un tasto per tornare al sistema                                        ║
)")));
}
