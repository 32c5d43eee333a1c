/*
 * Plays scripted keys through set-up, index and contact entry, then compares the screen with drawn
 * pictures, along with beeps, colours and the fields kept. The keys are queued first; run then
 * uses them up and returns when none are left, so a picture shows the question that was still open
 * at that moment. A refused answer uses up one scripted line and the next line goes to the same
 * question, so the order and number of answers decide where a test stops. Pictures of a first
 * contact pass just the entry rows to firstContactScreen; those with a contact in the log, or with
 * altered totals, are drawn in full through framed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logging/first_contact_screen.hpp"
#include "logging/logging_session.hpp"
#include "support/screen_picture.hpp"

namespace {

// Set-up, "1" at the index and the call; the keys of the time follow.
void startContact(LoggingSession& session) {
  // These calls just queue keys; nothing is drawn until the test calls run, so a test can add its
  // own answers behind them. The next line queued answers the time question.
  session.typeSetUp();
  session.console.type("1");
  session.console.line("I2XYZ");
}

// The colours of the first contact's entry screen, by the letters its colour
// picture uses.
const ColourLegend entryColours = {
    {'g', {2, 0}}, {'r', {4, 0}},  {'w', {15, 0}}, {'y', {30, 0}},
    {'k', {0, 7}}, {'c', {12, 7}}, {'t', {12, 0}},
};

}  // namespace

// The report question is refused eight times in a row and must stay on its own row. If a refusal
// moved the cursor down or scrolled the screen, the frame and the totals box would no longer match
// the picture.
TEST(QsoEntryPicture, EightRefusedReportsLeaveTheFrameWhereItWas) {
  LoggingSession session;
  startContact(session);
  // Three digits are enough for a time: 930 is taken as it is and shown padded as 0930.
  session.console.line("930");
  // None of these is a plain number: letters, commas, quotes, an inner space and a trailing minus.
  // All eight go to Rst Send, because a refused answer does not move on to Rst Rec, whose row is
  // still empty in the picture.
  for (const char* refused : {"5A", "5,9", "x", "59 9", "\"5\"", "1,2", "A", "5-"})
    session.console.line(refused);
  session.run({Screen::setUpContest});
  // One beep for each refusal, and none for the call or the time before them.
  EXPECT_EQ(session.console.beeps, 8);
  EXPECT_TRUE(screenIs(session.console, firstContactScreen(R"(
                   Call  ( M = MENU )    ? I2XYZ
                   Ora (xxxx) (C = CALL) ? 0930

                   Rst Send     ? Ricominciare da capo


)")));
  // The text picture cannot show a change of colour. Here the accepted 0930 is light red on black
  // (t), while its label and the message in the Rst Send row are white on black (w).
  EXPECT_TRUE(coloursAre(session.console, R"(
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
g              yyy    wwwwwwww  w  wwwww    w   wwwwww   w                     g
gg                                                                            gg
g                            ccccccccccccccccccc                 kkkkkkkkkkkkk g
g                   rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr                   g
g                   r             wwwww   www              r                   g
g                   rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr                   g
g                     kkkkkkkkkkkkkkkkkkk                                      g
g                                                                              g
g                   wwwwwwwwwwwwwwwwwwwwwwwwwwwww                              g
g                   wwwwwwwwwwwwwwwwwwwwwwtttttt                               g
g                                                                              g
g                   wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww                       g
g                                                                              g
g                                                                              g
g rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr g
g r                                    r                                     r g
g r                                    r                                     r g
g r                                    r                                     r g
g r                                    r                                     r g
g r                                    r                                     r g
g r                                    r                                     r g
g rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr g
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg

)",
                         entryColours));
}

// Typing over a proposal replaces it whole instead of overwriting it digit by digit: 57 over the
// proposed 590000 must show as 57, not as 570000.
TEST(QsoEntryPicture, AnswersTypedOverProposalsShowWhatWasTyped) {
  LoggingSession session;
  startContact(session);
  session.console.line("930");
  session.console.line("590007");
  // Sent with type and not line, so there is no Enter: the script ends in the middle of the answer
  // and the picture catches it before it is accepted or refused.
  session.console.type("57");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 0);
  // The accepted time keeps the light red it was typed in.
  for (int column = 45; column <= 48; ++column)
    EXPECT_EQ(session.console.colourAt(11, column), std::make_pair(12, 0)) << column;
  EXPECT_TRUE(screenIs(session.console, firstContactScreen(R"(
                   Call  ( M = MENU )    ? I2XYZ
                   Ora (xxxx) (C = CALL) ? 0930

                   Rst Send     ? 590007
                   Rst Rec      ? 57

)")));
}

// At the confirmation the answers typed over proposals still show as they
// will be stored, beside the heading and the QRB.
TEST(QsoEntryPicture, TypedOverAnswersAtTheConfirmation) {
  LoggingSession session;
  startContact(session);
  session.console.line("930");
  session.console.enter();
  // A two-digit report is refused on Enter, which accounts for the single beep expected below. The
  // next line, 570003, therefore answers Rst Rec again and not the locator.
  session.console.line("57");
  session.console.line("570003");
  session.console.line("JN53GM");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 1);
  EXPECT_TRUE(screenIs(session.console, firstContactScreen(R"(
                   Call  ( M = MENU )    ? I2XYZ
                   Ora (xxxx) (C = CALL) ? 0930
                   Azimut         271°     Qrb   161 Km
                   Rst Send     ? 590001
                   Rst Rec      ? 570003
                   WW Loc.      ? JN53GM                Ok  [ S/N ]  ?
)")));
}

// A refused answer that scrolled to the end of its row is blanked to that
// end: none of its tail stays beside the frame for the next answer.
TEST(QsoEntryPicture, RefusedLongAnswersLeaveNoTailAtTheEndOfTheirRow) {
  LoggingSession session;
  session.typeSetUp();
  session.console.type("1");
  // The 46 characters plus one more make 47, longer than any answer row: the call and time have 35
  // columns (45 to 79), the reports and locator 44 (36 to 79). Each refused answer here therefore
  // scrolls and fills its row to the frame.
  const std::string long46 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ";
  // Length alone does not get a call refused: a later test has one of 48 characters accepted and
  // cut.
  session.console.line(long46 + ";");
  session.console.line("I2XYZ");
  session.console.line("1" + std::string(46, '9'));
  session.console.line("930");
  session.console.line("1" + std::string(46, '7'));
  // After the refused number the proposal stands again, so Enter alone takes 590001; Rst Rec gets
  // 590000 the same way below.
  session.console.enter();
  session.console.line("1" + std::string(46, '8'));
  session.console.enter();
  // The leading ZZ99ZZ is what makes this locator refused, since the field letters of a locator
  // run from A to R. A long answer that begins with a valid locator is accepted.
  session.console.line("ZZ99ZZ" + long46);
  session.console.line("JN53GM");
  session.run({Screen::setUpContest});
  // One refusal for each of the five questions: call, time, Rst Send, Rst Rec and locator.
  EXPECT_EQ(session.console.beeps, 5);
  EXPECT_TRUE(screenIs(session.console, firstContactScreen(R"(
                   Call  ( M = MENU )    ? I2XYZ
                   Ora (xxxx) (C = CALL) ? 0930
                   Azimut         271°     Qrb   161 Km
                   Rst Send     ? 590001
                   Rst Rec      ? 590000
                   WW Loc.      ? JN53GM                Ok  [ S/N ]  ?
)")));
}

// While the question is asked again after a long refused answer, its row
// holds the label and the proposal only, up to the frame.
TEST(QsoEntryPicture, ARefusedLongAnswerIsBlankedToTheFrameBeforeTheQuestionAgain) {
  // The last answer of each case is the refused one, and row is where its question stands. The
  // answers before it lead there: 930 passes the time, and the empty one is a bare Enter that
  // takes the proposed Rst Send.
  struct Case {
    std::vector<std::string> answers;
    int row;
  };
  const std::string tooLarge = "1" + std::string(46, '7');
  const Case cases[] = {
      {{tooLarge}, 11},
      {{"930", tooLarge}, 13},
      {{"930", "", tooLarge}, 14},
  };
  for (const Case& c : cases) {
    LoggingSession session;
    startContact(session);
    for (const std::string& answer : c.answers) session.console.line(answer);
    session.run({Screen::setUpContest});
    EXPECT_EQ(session.console.beeps, 1) << c.row;
    // The proposals end well before column 51 (the time at 48, a report at 41), so anything found
    // from there to 79 is left over from the refused answer. Column 80 is the frame and is not
    // compared.
    EXPECT_EQ(session.console.row(c.row, 51, 79), std::string(29, ' ')) << c.row;
  }
}

// An answer holds at most 255 characters, and its row shows the last 35 of them, in columns 45 to
// 79. Further keys beep and are dropped, without wrapping into the row below.
TEST(QsoEntryPicture, ThreeHundredTypedCharactersStayInTheCallsRow) {
  LoggingSession session;
  session.typeSetUp();
  session.console.type("1");
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += static_cast<char>('A' + i % 26);
  session.console.type(typed);
  session.run({Screen::setUpContest});
  // 300 typed less 255 kept leaves 45 beeps. The last character kept has index 254, and 254 % 26 =
  // 20 gives U; the first one visible has index 220, and 220 % 26 = 12 gives M. The picture runs
  // from that M to that U.
  EXPECT_EQ(session.console.beeps, 45);
  EXPECT_TRUE(screenIs(session.console, firstContactScreen(R"(
                   Call  ( M = MENU )    ? MNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTU





)")));
}

// The second call, typed in small letters, shows in capitals as it is kept.
TEST(QsoEntryPicture, TheDuplicateWarningBeepsWhenItAppears) {
  // With one contact in the log the total, mean, maximum and last QRB are all 161, and the last
  // and the farthest contact are the same. The doubles count is still 0 because the S / N question
  // has not been answered.
  LoggingSession session;
  session.typeSetUp();
  session.console.type("1");
  session.typeContact("I2XYZ", "JN53GM");
  session.console.line("i2xyz");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 1);
  EXPECT_TRUE(screenIs(session.console, framed(R"(
              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -
                             C O N T E S T VHF
                   ╔══════════════════════════════════════╗
                   ║             INPUT   QSO              ║
                   ╚══════════════════════════════════════╝
                     QSO  Nr.      :  2

                   Call  ( M = MENU )    ? I2XYZ

                    GIA' COLLEGATO : Qso n. 1

                   INSERIRE UGUALMENTE NEL LOG ( S / N ) ?

 ╔════════════════════════════════════╦═════════════════════════════════════╗
 ║   Qrb totale : 161                 ║  DATI QSO:  ULTIMO:     MAX: 161 Km ║
 ║   Qrb medio  : 161                 ║  Call      :I2XYZ        I2XYZ      ║
 ║   Qrb max    : 161                 ║  UTC       :1330         1330       ║
 ║   Qrb ultimo : 161                 ║  Rst send  :590001       590001     ║
 ║   Qso numero : 1                   ║  Rst rec   :590000       590000     ║
 ║   Qso doppi  : 0                   ║  WW-locator:JN53GM       JN53GM     ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)")));
}

// The notice and the index question share a row, so the final screen cannot show that the notice
// ever appeared. The console keeps a copy of the screen at each pause, and the test compares that
// copy first and the final screen after it.
TEST(QsoEntryPicture, ARefusedRestoreShowsItsNoticeBeforeBlankingIt) {
  LoggingSession session;
  session.typeSetUp();
  session.console.type("1");
  session.typeContact("I2XYZ", "JN53GM");
  session.console.line("m");
  session.console.type("3");
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 2);
  // An assertion that ends the test, because reading heldScreens[0] from an empty list would be
  // undefined.
  ASSERT_EQ(session.console.heldScreens.size(), 1u);
  EXPECT_EQ(session.console.heldScreens[0].milliseconds, 1000);
  EXPECT_TRUE(screenIs(session.console.heldScreens[0].rows, framed(R"(
              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -
                             C O N T E S T VHF
                   ╔══════════════════════════════════════╗
                   ║             I N D I C E              ║
                   ╚══════════════════════════════════════╝
      Ora UTC :
      13:30                 [ 1 ] Input Qso
                            [ 2 ] Ricerche/Correzioni
                            [ 3 ] Restore Dati
                            [ 4 ] Fine

                         I DATI SONO GIA' IN MEMORIA

 ╔════════════════════════════════════╦═════════════════════════════════════╗
 ║   Qrb totale : 161                 ║  DATI QSO:  ULTIMO:     MAX: 161 Km ║
 ║   Qrb medio  : 161                 ║  Call      :I2XYZ        I2XYZ      ║
 ║   Qrb max    : 161                 ║  UTC       :1330         1330       ║
 ║   Qrb ultimo : 161                 ║  Rst send  :590001       590001     ║
 ║   Qso numero : 1                   ║  Rst rec   :590000       590000     ║
 ║   Qso doppi  : 0                   ║  WW-locator:JN53GM       JN53GM     ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)")));
  // Once the pause is over the question is back in the notice's row, and the totals are those of
  // the one contact, untouched by the refused restore.
  EXPECT_TRUE(screenIs(session.console, framed(R"(
              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -
                             C O N T E S T VHF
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
 ║   Qrb totale : 161                 ║  DATI QSO:  ULTIMO:     MAX: 161 Km ║
 ║   Qrb medio  : 161                 ║  Call      :I2XYZ        I2XYZ      ║
 ║   Qrb max    : 161                 ║  UTC       :1330         1330       ║
 ║   Qrb ultimo : 161                 ║  Rst send  :590001       590001     ║
 ║   Qso numero : 1                   ║  Rst rec   :590000       590000     ║
 ║   Qso doppi  : 0                   ║  WW-locator:JN53GM       JN53GM     ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)")));
}

TEST(QsoEntryPicture, AFullLogSaysSoBeforeACallIsTypedAndFiveDigitsFitTheBox) {
  LoggingSession session;
  session.typeSetUp();
  // Set-up is run by itself here, and not through run, so that the contest state can be altered
  // before the index is drawn. It uses up just the set-up keys.
  ASSERT_EQ(setUpContest(session.ui, 0).screen, Screen::index);
  // A reference, so the values set below reach the state that the screens read.
  ContestState& contest = session.state.contest;
  contest.restoreBlocked = true;
  // The full log is set by hand instead of typing 600 contacts. The next report follows the count:
  // contact 1 sends 590001, so after 600 contacts the next would be 590601. The totals not set
  // here stay 0 in the picture.
  contest.qsoNumber = 600;
  contest.nextRstSent = 590601;
  // Five digits take up the space that stands before Km in a shorter figure: 161 Km, but 12345Km,
  // which keeps the box's right edge in place.
  contest.qrbMax = 12345;
  session.console.type("1");
  session.run(indexAt(IndexStage::header));
  EXPECT_EQ(session.console.beeps, 0);
  EXPECT_TRUE(screenIs(session.console, framed(R"(
              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -
                             C O N T E S T VHF
                   ╔══════════════════════════════════════╗
                   ║             INPUT   QSO              ║
                   ╚══════════════════════════════════════╝
                     QSO  Nr.      :  600

                   Call  ( M = MENU )    ?

                    LOG PIENO: 600 QSO memorizzati, premi M per il menu



 ╔════════════════════════════════════╦═════════════════════════════════════╗
 ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 12345Km║
 ║   Qrb medio  : 0                   ║                                     ║
 ║   Qrb max    : 12345               ║                                     ║
 ║   Qrb ultimo : 0                   ║                                     ║
 ║   Qso numero : 600                 ║                                     ║
 ║   Qso doppi  : 0                   ║                                     ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)")));
}

// A long call or locator is kept cut to its field's width; at the
// confirmation the rows show what will be stored, not the scrolled end of
// what was typed, in the colour it was typed in.
TEST(QsoEntryPicture, LongAcceptedCallAndLocatorShowAsStoredAtTheConfirmation) {
  LoggingSession session;
  session.typeSetUp();
  session.console.type("1");
  // The call is put in capitals and cut to its first ten characters, I2ABCDEFGH. The row scrolled
  // while the 48 characters were typed, so it has to be drawn again from the kept value.
  session.console.line("i2abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
  session.console.line("930");
  session.console.enter();
  session.console.enter();
  session.console.line("JN53GM" + std::string(52, 'X'));
  session.run({Screen::setUpContest});
  EXPECT_EQ(session.console.beeps, 0);
  // The pending contact is already held in the state at the confirmation, before S is typed, so
  // its fields can be read here.
  EXPECT_EQ(session.state.contest.qso.call, "I2ABCDEFGH");
  EXPECT_EQ(session.state.contest.qso.locator, "JN53GM");
  // Ten columns for the call and six for the locator, exactly the widths kept.
  for (int column = 45; column <= 54; ++column)
    EXPECT_EQ(session.console.colourAt(10, column), std::make_pair(15, 0)) << column;
  for (int column = 36; column <= 41; ++column)
    EXPECT_EQ(session.console.colourAt(15, column), std::make_pair(15, 0)) << column;
  EXPECT_TRUE(screenIs(session.console, firstContactScreen(R"(
                   Call  ( M = MENU )    ? I2ABCDEFGH
                   Ora (xxxx) (C = CALL) ? 0930
                   Azimut         271°     Qrb   161 Km
                   Rst Send     ? 590001
                   Rst Rec      ? 590000
                   WW Loc.      ? JN53GM                Ok  [ S/N ]  ?
)")));
}
