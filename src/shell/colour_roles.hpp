#pragma once

#include <array>
#include <cstddef>

// A foreground 0-31 (16 and up blink) on a background 0-15.
struct Colours {
  int foreground;
  int background;
  bool operator==(const Colours&) const = default;
};

// What a colour marks on a screen. Screens ask for a role, never for numbers,
// so one look is changed in one place. Roles that share numbers mark
// different things and may part ways.
enum class Role {
  frame,             // the double-line frame
  version,           // the version text on the frame, the main menu's banner
  credit,            // the credit box on the frame
  text,              // ordinary text and answers; the frame leaves it in force
  plain,             // the colours at program start, left for what follows
  menu,              // main menu lines and clock
  urgentPrompt,      // "SCEGLI L'OPZIONE", "CONFERMI FINE LAVORO"
  setUpStart,        // in force when the main menu hands over to the set-up
  keyPause,          // "Premi un tasto" pauses
  calendarNote,      // the note under the time-zone question
  attention,         // "IMMISSIONE ORA UTC", "Drive corrente"
  keyBar,            // white-on-red bars: key prompts, headers, inputs, notices
  utcClock,          // the running UTC time
  prefaceTitle,      // the preface's name box and its key line
  prefaceCaption,    // "P R E F A Z I O N E"
  prefaceText,       // the preface's body
  prefaceHeading,    // the preface's headings and closing mark
  prefaceNote,       // "-IMPORTANTE :"
  dataHeading,       // "IMMETTI I TUOI DATI"
  dateHeading,       // "DATA INIZIO CONTEST"
  entry,             // typed answers in light red, and answers shown back
  bandChoice,        // the band chosen at the set-up
  bandTitle,         // the band in the title row
  box,               // the index's red box and brackets, and what is left for them
  restoreOffered,    // the index's restore line while a restore is possible
  restoreBlocked,    // the same line once it is not
  logNotice,         // the contest log holds earlier contacts, or another copy holds it
  highlight,         // black on grey: the contact number, results, keys, "TUTTO OK"
  contestBadge,      // " C O N T E S T " and the band
  takenTime,         // the clock's time taken for an empty time answer
  question,          // blinking questions on red, the corrections' titles
  duplicateWarning,  // "GIA' COLLEGATO"
  keptDuplicate,     // "Premi ENTER" after a duplicate kept
  endConfirmArea,    // the area of the end-of-work question
  panelLabel,        // the contact data panel's labels and contact in hand
  panelBest,         // the contact data panel's best contact
  exitChoice,        // "[ M ]  per il menu principale" of the corrections
  saveName,          // the operator data's file name question
  saveQuestion,      // the operator data's "TUTTO OK (S/N) ?"
  reviewPrompt,      // the operator data review's prompts
  reviewQuestion,    // the operator data review's "TUTTO OK"
  fileNotice,        // "STAMPA REINDIRIZZATA SU FILE"
  copiesMenu,        // the further-copies menu
  printAnswer,       // the print set-up's answers shown back
  floppyReminder,    // left in force after the floppy reminder
  vhfContest,        // a VHF contest in the stored list
  uhfContest,        // a UHF contest in the stored list
  shfContest,        // a SHF contest in the stored list
  stationMemory,     // what QSO entry shows of a known call, its bands and similar calls
  locatorWarning,    // a locator unlike the one logged on another band or known
  stationWarning,    // the radio out of band, a rotator or radio that does not answer
};

struct RoleColours {
  Role role;
  Colours colours;
};

inline constexpr std::array roleTable = {
    RoleColours{Role::frame, {2, 0}},
    RoleColours{Role::version, {11, 0}},
    RoleColours{Role::credit, {0, 7}},
    RoleColours{Role::text, {15, 0}},
    RoleColours{Role::plain, {7, 0}},
    RoleColours{Role::menu, {15, 1}},
    RoleColours{Role::urgentPrompt, {28, 0}},
    RoleColours{Role::setUpStart, {3, 0}},
    RoleColours{Role::keyPause, {31, 1}},
    RoleColours{Role::calendarNote, {13, 8}},
    RoleColours{Role::attention, {31, 0}},
    RoleColours{Role::keyBar, {15, 4}},
    RoleColours{Role::utcClock, {14, 0}},
    RoleColours{Role::prefaceTitle, {4, 7}},
    RoleColours{Role::prefaceCaption, {15, 1}},
    RoleColours{Role::prefaceText, {7, 0}},
    RoleColours{Role::prefaceHeading, {12, 0}},
    RoleColours{Role::prefaceNote, {15, 0}},
    RoleColours{Role::dataHeading, {0, 2}},
    RoleColours{Role::dateHeading, {31, 9}},
    RoleColours{Role::entry, {12, 0}},
    RoleColours{Role::bandChoice, {15, 1}},
    RoleColours{Role::bandTitle, {30, 0}},
    RoleColours{Role::box, {4, 0}},
    RoleColours{Role::restoreOffered, {31, 0}},
    RoleColours{Role::restoreBlocked, {1, 0}},
    RoleColours{Role::logNotice, {14, 4}},
    RoleColours{Role::highlight, {0, 7}},
    RoleColours{Role::contestBadge, {12, 7}},
    RoleColours{Role::takenTime, {15, 12}},
    RoleColours{Role::question, {31, 4}},
    RoleColours{Role::duplicateWarning, {31, 1}},
    RoleColours{Role::keptDuplicate, {31, 2}},
    RoleColours{Role::endConfirmArea, {0, 9}},
    RoleColours{Role::panelLabel, {13, 0}},
    RoleColours{Role::panelBest, {14, 0}},
    RoleColours{Role::exitChoice, {13, 0}},
    RoleColours{Role::saveName, {15, 7}},
    RoleColours{Role::saveQuestion, {0, 15}},
    RoleColours{Role::reviewPrompt, {2, 0}},
    RoleColours{Role::reviewQuestion, {15, 12}},
    RoleColours{Role::fileNotice, {2, 0}},
    RoleColours{Role::copiesMenu, {10, 0}},
    RoleColours{Role::printAnswer, {4, 0}},
    RoleColours{Role::floppyReminder, {4, 0}},
    RoleColours{Role::vhfContest, {15, 0}},
    RoleColours{Role::uhfContest, {14, 0}},
    RoleColours{Role::shfContest, {13, 0}},
    RoleColours{Role::stationMemory, {11, 0}},
    RoleColours{Role::locatorWarning, {28, 0}},
    RoleColours{Role::stationWarning, {28, 0}},
};

// The table is indexed by the role, so its rows keep the enumeration's order.
constexpr bool rolesInOrder() {
  for (std::size_t i = 0; i < roleTable.size(); ++i) {
    if (roleTable[i].role != static_cast<Role>(i)) return false;
  }
  return true;
}
static_assert(rolesInOrder());

constexpr Colours coloursOf(Role role) { return roleTable[static_cast<std::size_t>(role)].colours; }
