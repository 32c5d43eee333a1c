/*
 * Compares whole screens with pictures written as text. A test queues keys and calls a screen's
 * function, which usually runs until it wants a key that is not there; the ScriptExhausted it
 * throws leaves the screen just as the operator would see it while the program waits. The screens
 * draw over what is already there, so a test first runs the ones that come before, and queues the
 * keys for a screen only after the previous one has stopped. screenIs compares the characters,
 * coloursAre the colours.
 */
#include <gtest/gtest.h>

#include <string>

#include "logging/correct_qso.hpp"
#include "logging/corrections_menu.hpp"
#include "logging/end_of_work.hpp"
#include "logging/index_menu.hpp"
#include "logging/logging_session.hpp"
#include "logging/qrb_query.hpp"
#include "logging/qth_conversion_screen.hpp"
#include "logging/restore_data.hpp"
#include "stored_contest.hpp"
#include "support/screen_picture.hpp"
#include "support/stored_bytes.hpp"

namespace {

// Four stored contacts, restored and the index drawn over them, as the
// operator sees it before choosing a logging action.
struct IndexOverFourContacts : StoredContest {
  // The order matters: the log must exist before the restore reads it, and the index must come
  // after the restore to show its statistics.
  IndexOverFourContacts() {
    // The distances are chosen to tell the statistics apart: the total is 1321, the longest 999
    // and the last 161. The contact with distance 0 counts as a double and is left out of the
    // mean, which is 1321 / 3 = 440 and not 1321 / 4 = 330.
    putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 161}) +
           recordBytes({"1210", "I2BBB", "590002", "590000", "JN53GM", 0}) +
           recordBytes({"1220", "I3CCC", "590003", "590000", "JN53GM", 999}) +
           recordBytes({"1230", "I4DDD", "590004", "590007", "JN53GM", 161}));
    // Answers the restore's "Premi un tasto per proseguire"; without it restoreData would throw
    // here and fail the set-up of the test.
    console.type(" ");
    restoreData(ui, 0);
    // With no key left the index draws itself and stops at its question, which is the picture the
    // tests start from.
    EXPECT_THROW(showIndex(ui, indexAt(IndexStage::header).stage), ScriptExhausted);
    // The way here beeps as well (RestoreOfFourContacts counts one on the same log), so the count
    // starts again and a test sees just its own refusals.
    console.beeps = 0;
  }
};

}  // namespace

// Each comma costs one beep and the question is asked again on the same row, so the picture holds
// the accepted answers alone. The day 05 was not typed: it is the proposal that an empty line
// would accept.
TEST(LoggingPicture, SetUpAfterARefusedCallAndLocator) {
  LoggingSession session;
  session.console.type("S");
  session.console.line("I1,ABC");
  session.console.line("I1ABC");
  session.console.line("JN63,GM");
  session.console.line("JN63GM");
  EXPECT_THROW(setUpContest(session.ui, 0), ScriptExhausted);
  EXPECT_EQ(session.console.beeps, 2);
  EXPECT_TRUE(screenIs(session.console, framed(R"(
                              TRAFILOG

  IMMETTI I TUOI DATI

 NOMINATIVO      : ? I1ABC

 WW-LOC.         : ? JN63GM

             DATA INIZIO CONTEST :

 GIORNO  (gg)  :? 05










)")));
}

// A long own call is kept as its first six characters in capitals; the
// row shows that, not the end of what was typed.
TEST(LoggingPicture, SetUpAfterALongOwnCall) {
  LoggingSession session;
  session.console.type("S");
  // Sixty characters, more than the row has room for after the prompt, so anything left over would
  // show up to the frame or beyond. Length is no ground for refusal, hence no beep.
  session.console.line("i1abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUV");
  session.console.line("JN63GM");
  EXPECT_THROW(setUpContest(session.ui, 0), ScriptExhausted);
  EXPECT_EQ(session.console.beeps, 0);
  EXPECT_EQ(session.state.contest.ownCall, "I1ABCD");
  EXPECT_TRUE(screenIs(session.console, framed(R"(
                              TRAFILOG

  IMMETTI I TUOI DATI

 NOMINATIVO      : ? I1ABCD

 WW-LOC.         : ? JN63GM

             DATA INIZIO CONTEST :

 GIORNO  (gg)  :? 05










)")));
}

TEST(LoggingPicture, SetUpAtTheDriveQuestion) {
  LoggingSession session;
  session.console.type("S");
  session.console.line("I1ABC");
  session.console.line("JN63GM");
  // Three empty lines accept the proposed day, month and year; the date bar then spells month 06
  // as GIUGNO. The single key V needs no Enter and is shown as VHF.
  session.console.line("");
  session.console.line("");
  session.console.line("");
  session.console.type("V");
  EXPECT_THROW(setUpContest(session.ui, 0), ScriptExhausted);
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


)")));
  // The headings, the date bar, the answers' prompts in light red over the
  // proposals in white, and the chosen band.
  EXPECT_TRUE(coloursAre(session.console, R"(




   ggggggggggggggggggg





         ddddddddddddddddddddddddddddddrrrrrrrrrrrrrrrrrrrrrrrrrrrr

                 e ww
                 e ww
                 e wwww

                     bbbbbbb








)",
                         {{'g', {0, 2}},
                          {'d', {31, 9}},
                          {'r', {15, 4}},
                          {'e', {12, 0}},
                          {'w', {15, 0}},
                          {'b', {15, 1}}}));
}

TEST(LoggingPicture, IndexOfAFreshContest) {
  LoggingSession session;
  session.typeSetUp();
  // Here the screens follow one another by themselves, so the hand-over from set-up to index is
  // tested too. Unlike the direct calls, run comes back without an exception, and lastEntered
  // names the screen it had reached.
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.lastEntered.screen, Screen::index);
  EXPECT_TRUE(screenIs(session.console, framed(R"(
              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║             I N D I C E              ║
                   ╚══════════════════════════════════════╝
      Ora UTC :
      13:30                 [ 1 ] Input Qso
                            [ 2 ] Ricerche/Correzioni
                            [ 3 ] Restore Dati
                            [ 4 ] Fine

                            [ ? ] QUALE

 ╔════════════════════════════════════╦═════════════════════════════════════╗
 ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║
 ║   Qrb medio  : 0                   ║                                     ║
 ║   Qrb max    : 0                   ║                                     ║
 ║   Qrb ultimo : 0                   ║                                     ║
 ║   Qso numero : 0                   ║                                     ║
 ║   Qso doppi  : 0                   ║                                     ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)")));
  // A text picture says nothing about colour, so the blinking is checked on its own.
  EXPECT_EQ(session.console.colourAt(11, 31), std::make_pair(31, 0)) << "Restore Dati blinks";
}

// The title is written over the index's without clearing the row first: "- CORREZIONI -" takes
// columns 31 to 44, and the E after it, in column 45, is the last letter of "I N D I C E". The
// menu items and the statistics box are gone, however.
TEST(LoggingPicture, CorrectionsMenu) {
  IndexOverFourContacts contest;
  EXPECT_THROW(correctionsMenu(contest.ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║         - CORREZIONI -E              ║
                   ╚══════════════════════════════════════╝

                    [ A ]  per conoscere il Qrb
                    [ B ]  per conversione Qth
                    [ C ]  per correggere
                    [ M ]  per il menu principale

                   Immetti l'opzione :









)")));
}

TEST(LoggingPicture, QrbQueryResult) {
  IndexOverFourContacts contest;
  EXPECT_THROW(correctionsMenu(contest.ui, 0), ScriptExhausted);
  // Queued after the menu has stopped; put in earlier, these keys would have been read by the menu
  // as its options.
  contest.console.line("JN53GM");
  EXPECT_THROW(qrbQuery(contest.ui, 0), ScriptExhausted);
  // JN53GM lies two degrees of longitude west of JN63GM on the same latitude, about 43.5° north: 2
  // x 111.3 km x cos 43.5° gives 161 km. The great circle sets out slightly north of west, hence
  // 271° and not 270°.
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║         - CORREZIONI -E              ║
                   ╚══════════════════════════════════════╝

                    [ A ]  per conoscere il Qrb
                    [ B ]  per conversione Qth
                    [ C ]  per correggere
                    [ M ]  per il menu principale

                   Immetti l'opzione :


                         QRB
                    WW Locator    ? JN53GM

                   Qrb              161  Km   Azimut 271°

                        Premi un tasto per proseguire

)")));
  // Letters name the colours, as foreground and background, and blanks are cells not under check.
  // The map counts from column 1, while the lines given to framed start in column 2, inside the
  // frame: QRB has 26 blanks before it here and 25 in the picture above, and both mean column 27.
  EXPECT_TRUE(coloursAre(contest.console, R"(
















                          qqq


                                    vvvvv





)",
                         {{'q', {31, 4}}, {'v', {0, 7}}}));
}

TEST(LoggingPicture, QthConversionAfterARefusedSixCharacters) {
  IndexOverFourContacts contest;
  EXPECT_THROW(correctionsMenu(contest.ui, 0), ScriptExhausted);
  // One character too many for the old five-character form. It is refused rather than cut to
  // HF21D, and the row goes back to its five asterisks.
  contest.console.line("HF21DX");
  EXPECT_THROW(qthConversion(contest.ui, 0), ScriptExhausted);
  EXPECT_EQ(contest.console.beeps, 1);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║         - CORREZIONI -E              ║
                   ╚══════════════════════════════════════╝

                    [ A ]  per conoscere il Qrb
                    [ B ]  per conversione Qth
                    [ C ]  per correggere
                    [ M ]  per il menu principale

                   Immetti l'opzione :
                   CONVERSIONE QTH--->WW-LOC.

                   QUALE ERA IL QTH :? *****






)")));
  // The throw ended the first call, so the screen is entered anew and has to draw over its own
  // earlier question.
  contest.console.line("HF21D");
  EXPECT_THROW(qthConversion(contest.ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║         - CORREZIONI -E              ║
                   ╚══════════════════════════════════════╝

                    [ A ]  per conoscere il Qrb
                    [ B ]  per conversione Qth
                    [ C ]  per correggere
                    [ M ]  per il menu principale

                   Immetti l'opzione :
                   CONVERSIONE QTH--->WW-LOC.

                   QUALE ERA IL QTH :? HF21D

                   IL NUOVO LOCATORE E':  ␀JN75CP


                        Premi un tasto per proseguire

)")));
  // The reversed field is eight cells wide: the ␀ cell, the six characters of the locator and one
  // blank after them.
  EXPECT_TRUE(coloursAre(contest.console, R"(














                    qqqqqqqqqqqqqqqqqqqqqqqqqq



                                           vvvvvvvv






)",
                         {{'q', {31, 4}}, {'v', {0, 7}}}));
}

TEST(LoggingPicture, CorrectionOfAStoredContact) {
  IndexOverFourContacts contest;
  EXPECT_THROW(correctionsMenu(contest.ui, 0), ScriptExhausted);
  // Record 3 is chosen, the empty line keeps the stored time 1220, and the new call is typed. The
  // questions come one at a time, so the picture ends at the sent report.
  contest.console.line("3");
  contest.console.enter();
  contest.console.line("I3CCX");
  EXPECT_THROW(correctQso(contest.ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║              CORREZIONI              ║
                   ╚══════════════════════════════════════╝
                     Nr.PROGR.  : ? 3

                   Ora   (xxxx)   1220        ?
                   Call           I3CCC       ? I3CCX

                   Rst Send       590003      ?










)")));
  // The title's field is twenty cells, columns 31 to 50, with five blanks on each side of the ten
  // letters. That covers the whole of the menu's "- CORREZIONI -E", which ended in column 45.
  EXPECT_TRUE(coloursAre(contest.console, R"(





                              tttttttttttttttttttt



















)",
                         {{'t', {31, 4}}}));
}

// At the confirmation every answer shows as it will be stored: the time
// with its leading zero, a long call cut to ten characters (the correction
// keeps its case), a long locator cut to six; no typed end is left.
TEST(LoggingPicture, CorrectionAnswersShowAsStoredAtTheConfirmation) {
  IndexOverFourContacts contest;
  EXPECT_THROW(correctionsMenu(contest.ui, 0), ScriptExhausted);
  contest.console.line("3");
  contest.console.line("930");
  contest.console.line("i3ccxdefghijklmnopqrstuvwxyz0123456789ABCDEFGH");
  // Two empty lines keep both reports as stored.
  contest.console.enter();
  contest.console.enter();
  // Cut to six characters this is the locator already stored. The picture shows the stored
  // distance 999 with it, not the 161 km that QrbQueryResult gets for the same square.
  contest.console.line("JN53GM" + std::string(40, 'X'));
  EXPECT_THROW(correctQso(contest.ui, 0), ScriptExhausted);
  // Answers that are merely too long are shortened without a beep; the next test has one with a
  // character that is refused.
  EXPECT_EQ(contest.console.beeps, 0);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║              CORREZIONI              ║
                   ╚══════════════════════════════════════╝
                     Nr.PROGR.  : ? 3

                   Ora   (xxxx)   1220        ? 0930
                   Call           I3CCC       ? i3ccxdefgh

                   Rst Send       590003      ?
                   Rst Rec        590000      ?
                   WW Loc.        JN53GM      ? JN53GM

                           QRB     999

                    Ok  [ S/N ]   ?




)")));
}

// While a correction's question is asked again after a long refused answer,
// its row holds the label, the stored value and "? " only, up to the frame.
TEST(LoggingPicture, ACorrectionsLongRefusedCallLeavesNoTail) {
  IndexOverFourContacts contest;
  EXPECT_THROW(correctionsMenu(contest.ui, 0), ScriptExhausted);
  contest.console.line("3");
  contest.console.enter();
  // The ";" is the 47th character, far behind the ten that are kept. That it is still refused
  // shows that the call is checked as typed, before it is cut.
  contest.console.line("I3CCXDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGH;");
  EXPECT_THROW(correctQso(contest.ui, 0), ScriptExhausted);
  EXPECT_EQ(contest.console.beeps, 1);
  // The frame, 48 cells of label, stored value and "? ", 30 blanks and the frame again make 80.
  // The typed call began in column 50 and was longer than those 30 cells, so a row wiped in part
  // would show here.
  EXPECT_EQ(contest.console.row(11, 1, 80),
            "\xBA                   Call           I3CCC       ? " + std::string(30, ' ') + "\xBA");
}

// The question's window lies over columns 22 to 59 of the statistics. The values start in column
// 20, so two digits of each stay in view: 13 of 1321, 44 of 440, 99 of 999 and 16 of 161. On the
// top row the text goes on from column 60, the colon after ULTIMO.
TEST(LoggingPicture, EndOfWorkQuestion) {
  IndexOverFourContacts contest;
  EXPECT_THROW(endOfWork(contest.ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║             I N D I C E              ║
                   ╚══════════════════════════════════════╝

                            [ 1 ] Input Qso
                            [ 2 ] Ricerche/Correzioni
                            [ 3 ] Restore Dati
                            [ 4 ] Fine

                            [ ? ] QUALE

 ╔════════════════════════════════════╦═════════════════════════════════════╗
 ║   Qrb totale : 13                                      :     MAX: 999 Km ║
 ║   Qrb medio  : 44                                                        ║
 ║   Qrb max    : 99      CONFERMI FINE LAVORO  [S/N]                       ║
 ║   Qrb ultimo : 16                                                        ║
 ║   Qso numero : 4                                                         ║
 ║   Qso doppi  : 1                                                         ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)")));
}

TEST(LoggingPicture, EndOfWorkAnsweredYes) {
  IndexOverFourContacts contest;
  // Answers the question; the farewell then waits for a key of its own, which is where the script
  // runs out. Its count is the 4 that the statistics gave as "Qso numero".
  contest.console.type("S");
  EXPECT_THROW(endOfWork(contest.ui, 0), ScriptExhausted);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║              FINE LAVORO             ║
                   ╚══════════════════════════════════════╝




   Con questo programma sono stati registrati Nr. : 4 Qso

             PREMI UN TASTO:









)")));
}

// The last three contacts taken stand on rows 16-18, to check against the
// paper.
TEST(LoggingPicture, RestoreOfFourContacts) {
  StoredContest contest;
  contest.putLog(recordBytes({"1200", "I1AAA", "590001", "590000", "JN53GM", 161}) +
                 recordBytes({"1210", "I2BBB", "590002", "590000", "JN53GM", 0}) +
                 recordBytes({"1220", "I3CCC", "590003", "590000", "JN53GM", 999}) +
                 recordBytes({"1230", "I4DDD", "590004", "590007", "JN53GM", 161}));
  // The index is drawn first because the restore keeps its heading and box and changes the title
  // inside.
  EXPECT_THROW(showIndex(contest.ui, indexAt(IndexStage::header).stage), ScriptExhausted);
  // No key is queued for the closing prompt, so the restore has read the whole log and stops with
  // its result in view. Of the four contacts, number 1 has already made way for the last three.
  EXPECT_THROW(restoreData(contest.ui, 0), ScriptExhausted);
  EXPECT_EQ(contest.console.beeps, 1);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║             RESTORE DATI             ║
                   ╚══════════════════════════════════════╝






                         4   Nominativi in memoria

                      2  1210  I2BBB       JN53GM
                      3  1220  I3CCC       JN53GM
                      4  1230  I4DDD       JN53GM



                        Premi un tasto per proseguire

)")));
  // The prompt has 29 characters and its blinking field 35, three blanks on each side.
  EXPECT_TRUE(coloursAre(contest.console, R"(





















                      ppppppppppppppppppppppppppppppppppp



)",
                         {{'p', {31, 1}}}));
}

// On a floppy drive the restore asks for the disk before it reads anything.
TEST(LoggingPicture, RestoreAsksForTheFloppy) {
  StoredContest contest;
  // Set by hand in lower case, while the question shows it as a capital. This must be done before
  // the restore is entered, which looks at the drive first.
  contest.state.driveLetter = "a";
  EXPECT_THROW(showIndex(contest.ui, indexAt(IndexStage::header).stage), ScriptExhausted);
  // Stops at the choice between P and Esc, with the contact count still at 0.
  EXPECT_THROW(restoreData(contest.ui, 0), ScriptExhausted);
  EXPECT_EQ(contest.state.contest.qsoNumber, 0);
  EXPECT_TRUE(screenIs(contest.console, framed(R"(
              VHF    TRAFILOG  -  I1AB     -   JN63GM   -

                   ╔══════════════════════════════════════╗
                   ║             RESTORE DATI             ║
                   ╚══════════════════════════════════════╝




                  Inserisci il disco nel drive : A:






                            [ P ] rosegue;

                            [Esc]  torna all'indice


)")));
}
