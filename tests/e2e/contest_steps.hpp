#pragma once

#include <chrono>
#include <string>

#include "e2e/tmux_session.hpp"

// Steps of a contest typed at the real program in tmux, shared by the
// end-to-end tests and the drills. The contest is the VHF one of 5 June 2008
// for I1AB at JN63GM, standard time; its log is "V05'06'8" on the chosen drive.
namespace steps {

inline const std::string logName = "V05'06'8";

// The text, when there is any, and Enter.
void typeLine(TmuxSession& session, const std::string& text);

// From the preface to the main menu.
void passPreface(TmuxSession& session);
// From the main menu to the index of the contest, the log on `drive`; the
// band key `band` (another copy's UHF contest of the same date is "U").
void setUpContest(TmuxSession& session, char drive = 'C', char band = 'V');
// From the preface to the index.
void startContest(TmuxSession& session, char drive = 'C', char band = 'V');
// At the index: restore; waits for the statistics of `count` contacts.
void restore(TmuxSession& session, int count);

// The keys of one contact up to its confirmation question, without waiting:
// call, typed time, the proposed reports, locator.
void typeContact(TmuxSession& session, const std::string& call, const std::string& time,
                 const std::string& locator);
// One contact confirmed with "S" at the entry of contact `number`; waits
// until the next contact is asked.
void logContact(TmuxSession& session, int number, const std::string& call, const std::string& time,
                const std::string& locator = "JN53GM");

// In QSO entry, at the call: "M" and Enter, back to the index.
void backToIndex(TmuxSession& session);
// At the index: "Fine", confirmed, and the key after it; waits for the main
// menu.
void endOfWork(TmuxSession& session);

// At the main menu, after "Fine": "STAMPA LOG" of that contest, laser
// printer, fixed station, single operator, category 1A, no other operators,
// one country, new operator data; waits for its first question, the name.
void reachNewOperatorData(TmuxSession& session);
// As above, the operator data stored as ROSSI, data drive C; waits for the
// output-destination menu.
void reachOutputMenu(TmuxSession& session);
// As above, then into the print file; waits up to `limit` for the printed
// sheets' "Un'altra copia".
void printLogToFile(TmuxSession& session,
                    std::chrono::milliseconds limit = std::chrono::seconds(10));
// As above, then on the printer; the run is started, nothing waited for.
void startPrintOnPrinter(TmuxSession& session);
// At the main menu: "STAMPA RIEPILOGATIVO" of that contest on the printer
// (category 1A, band 2, best QRB 850 km), back to the main menu.
void printSummary(TmuxSession& session);

// The 37 bytes the log holds for a contact typed as above.
std::string record(int number, const std::string& call, const std::string& time,
                   const std::string& locator = "JN53GM", int qrb = 161);

// The fatal stop: the text is on screen with its closing line, a key ends
// the program with a non-zero status.
void expectFatalStop(TmuxSession& session, const std::string& text);

}  // namespace steps
