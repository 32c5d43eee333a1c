/*
 * Drives the real program through its screens by typing keys and waiting for the text that shows
 * the next question. The steps build on each other: the longer ones call the shorter, and each
 * expects the screen on which the one before it ended. A wait that fails is a fatal failure that
 * carries the screen as its message. Such a failure returns only from the function it occurs in,
 * so callers wrap a step in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "e2e/contest_steps.hpp"

#include <gtest/gtest.h>

#include "support/stored_bytes.hpp"

namespace steps {

void typeLine(TmuxSession& session, const std::string& text) {
  // An empty answer is Enter alone, which the callers use to accept a proposed value.
  if (!text.empty()) session.type(text);
  session.press("Enter");
}

void passPreface(TmuxSession& session) {
  ASSERT_TRUE(session.waitFor("P R E F A Z I O N E")) << session.screen();
  // The four Enters go out without a wait between them; only the menu at the end is checked.
  for (int page = 1; page <= 4; ++page) session.press("Enter");
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
}

void setUpContest(TmuxSession& session, char drive, char band) {
  session.type("1");
  ASSERT_TRUE(session.waitFor("IMMISSIONE ORA UTC")) << session.screen();
  session.type("N");
  ASSERT_TRUE(session.waitFor("NOMINATIVO")) << session.screen();
  // Five answers in one go, each ended by "\r": call, locator, day, month and year.
  session.type("I1AB\rJN63GM\r05\r06\r2008\r");
  ASSERT_TRUE(session.waitFor("GAMMA")) << session.screen();
  session.type(std::string(1, band));
  ASSERT_TRUE(session.waitFor("Drive   [A-B")) << session.screen();
  session.type(std::string(1, drive));
}

void startContest(TmuxSession& session, char drive, char band) {
  // Without the wrapper a failed preface would return here, and the contest's keys would go to the
  // wrong screen.
  ASSERT_NO_FATAL_FAILURE(passPreface(session));
  ASSERT_NO_FATAL_FAILURE(setUpContest(session, drive, band));
  ASSERT_TRUE(session.waitFor("I N D I C E")) << session.screen();
}

void restore(TmuxSession& session, int count) {
  session.type("3");
  // The space before the number keeps a count of 3 from matching "13"; in the next wait the space
  // after it keeps 1 from matching "12".
  ASSERT_TRUE(session.waitFor(" " + std::to_string(count) + "   Nominativi in memoria"))
      << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("Qso numero : " + std::to_string(count) + " ")) << session.screen();
}

void typeContact(TmuxSession& session, const std::string& call, const std::string& time,
                 const std::string& locator) {
  // The two bare "\r" after the one that ends the time accept the proposed reports, sent and
  // received.
  session.type(call + "\r" + time + "\r\r\r" + locator + "\r");
}

void logContact(TmuxSession& session, int number, const std::string& call, const std::string& time,
                const std::string& locator) {
  // Checks the number before typing, so that a contact is not entered under another one's number.
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  " + std::to_string(number) + " "))
      << session.screen();
  typeContact(session, call, time, locator);
  ASSERT_TRUE(session.waitFor("Ok  [ S/N ]")) << session.screen();
  session.type("S");
  // The next number on screen tells that this contact is finished and that the next call to this
  // function may type.
  ASSERT_TRUE(session.waitFor("QSO  Nr.      :  " + std::to_string(number + 1) + " "))
      << session.screen();
}

void reachNewOperatorData(TmuxSession& session) {
  session.type("2");
  ASSERT_TRUE(session.waitFor("LASER O AD AGHI")) << session.screen();
  session.type("L");
  ASSERT_TRUE(session.waitFor("Call")) << session.screen();
  typeLine(session, "I1AB");
  typeLine(session, "JN63GM");
  session.type("I");
  // Day, month and year must be those given in setUpContest, since they select the log to print.
  for (const char* answer : {"05", "06", "2008"}) typeLine(session, answer);
  session.type("VF");
  for (const char* answer : {"1A", "/", "1"}) typeLine(session, answer);
  ASSERT_TRUE(session.waitFor("TUTTO OK")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("2) DATI NUOVI")) << session.screen();
  session.type("2");
  ASSERT_TRUE(session.waitFor("Nome  e  Cognome")) << session.screen();
}

void reachOutputMenu(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(reachNewOperatorData(session));
  // The first answer is the name, the question on which reachNewOperatorData stopped; the order
  // must follow the program's questions.
  for (const char* answer : {"Mario Rossi", "Via Roma 12", "20100 Milano", "MI", "Monte Penice",
                             "PV", "IC-9700", "GS-35B", "500", "4X17EL", "rossi"}) {
    typeLine(session, answer);
  }
  session.type("S");
  ASSERT_TRUE(session.waitFor("DATI MEMORIZZATI : PREMI ENTER")) << session.screen();
  session.press("Enter");
  for (int row = 0; row < 10; ++row) session.press("Enter");
  session.type("SC");
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE:")) << session.screen();
}

void backToIndex(TmuxSession& session) {
  session.type("M");
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("[ ? ] QUALE")) << session.screen();
}

void endOfWork(TmuxSession& session) {
  session.type("4");
  ASSERT_TRUE(session.waitFor("CONFERMI FINE LAVORO")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("PREMI UN TASTO:")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
}

void printLogToFile(TmuxSession& session, std::chrono::milliseconds limit) {
  ASSERT_NO_FATAL_FAILURE(reachOutputMenu(session));
  session.type("2");
  ASSERT_TRUE(session.waitFor("STAMPA REINDIRIZZATA SU FILE :")) << session.screen();
  session.type("P");
  // The limit covers this wait alone, the one that lasts as long as the printing; the steps before
  // it keep their default limits.
  ASSERT_TRUE(session.waitFor("Un'altra copia", limit)) << session.screen();
}

void startPrintOnPrinter(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(reachOutputMenu(session));
  session.type("1");
  ASSERT_TRUE(session.waitFor("Per proseguire")) << session.screen();
  // Returns while the run may still be going on, so the caller must wait for the outcome it needs.
  session.type("P");
}

void printSummary(TmuxSession& session) {
  session.type("3");
  ASSERT_TRUE(session.waitFor("Drive corrente : C:")) << session.screen();
  // The empty string among the answers is a bare Enter; removing it would shift "850" to the
  // question before.
  for (const char* answer : {"05", "06", "2008", "1A", "2", "", "850"}) typeLine(session, answer);
  ASSERT_TRUE(session.waitFor("TUTTO OK [ S / N ]")) << session.screen();
  session.type("S");
  ASSERT_TRUE(session.waitFor("ACCENDI LA STAMPANTE E PREMI ENTER")) << session.screen();
  session.press("Enter");
  ASSERT_TRUE(session.waitFor("PREMI  : M=MENU   S = ALTRA COPIA")) << session.screen();
  session.type("M");
  ASSERT_TRUE(session.waitFor("SCEGLI L'OPZIONE")) << session.screen();
}

std::string record(int number, const std::string& call, const std::string& time,
                   const std::string& locator, int qrb) {
  // The sent report carries the contact's number: contact 1 sends 590001. The received one is
  // always 590000, as typeContact accepts the proposed value.
  return recordBytes({time, call, std::to_string(590000 + number), "590000", locator, qrb});
}

void expectFatalStop(TmuxSession& session, const std::string& text) {
  ASSERT_TRUE(session.waitFor("Premere un tasto per tornare al sistema")) << session.screen();
  // Not fatal, so that with a wrong text the program is still closed and its exit status checked.
  EXPECT_NE(session.screen().find(text), std::string::npos) << session.screen();
  session.press("Enter");
  std::optional<int> status = session.waitForExit();
  // An empty status means that no exit was seen in time; it must be ruled out before the value is
  // read below.
  ASSERT_TRUE(status.has_value()) << session.screen();
  EXPECT_NE(*status, 0);
  EXPECT_TRUE(session.terminalModesRestored());
}

}  // namespace steps
