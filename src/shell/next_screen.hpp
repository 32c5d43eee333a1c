#pragma once

// Every screen of the program. A screen function does its work and returns
// the screen to go to next; the dispatcher is the only loop between screens,
// so no screen calls one that never comes back.
enum class Screen {
  exitProgram,
  start,
  mainMenu,
  // SCRIVI LOG
  setUpContest,
  index,
  qsoEntry,
  correctionsMenu,
  qrbQuery,
  qthConversion,
  correctQso,
  restoreData,
  endOfWork,
  // STAMPA LOG
  printLogSetup,
  enterOperatorData,
  reviewOperatorData,
  printLogSheets,
  askAnotherCopy,
  // ELENCO CONTEST MEMORIZZATI, STAMPA RIEPILOGATIVO
  storedContestList,
  summaryDialog,
  printSummarySheet,
};

// How many screens there are; printSummarySheet stays the last one.
inline constexpr int screenCount = static_cast<int>(Screen::printSummarySheet) + 1;

// Where to go next, and from which stage when a screen can be entered part
// way (the index menu's stages, for example).
struct Next {
  Screen screen;
  int stage = 0;
  friend bool operator==(const Next&, const Next&) = default;
};
