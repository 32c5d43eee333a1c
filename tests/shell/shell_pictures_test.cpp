/*
 * Compares whole screens of the shell, text and colours, with pictures drawn in the source. A test
 * scripts the keys that lead to a screen and runs it until it asks for a key the script does not
 * have; the ScriptExhausted thrown there leaves the console as the operator would see it while the
 * program waits. The pictures inside framed() hold only what a screen writes within the frame, so
 * they rest on TheFrameAlone, which checks the frame and framed() itself against a picture drawn
 * in full.
 */
#include <gtest/gtest.h>

#include "shell/clock_calendar.hpp"
#include "shell/main_menu.hpp"
#include "shell/preface.hpp"
#include "support/screen_picture.hpp"
#include "support/ui_fixture.hpp"

namespace {

// GoogleTest builds a new fixture for each test, so keys scripted and text drawn by one test do
// not reach the next.
class ShellPicture : public UiFixture, public ::testing::Test {};

// The preface's name box and key line, its caption, headings, notes and body.
const ColourLegend prefaceColours = {
    {'t', {4, 7}}, {'c', {15, 1}}, {'h', {12, 0}}, {'n', {15, 0}}, {'g', {7, 0}}};

}  // namespace

// The frame itself, pictured once: every other picture of a framed screen
// writes only what is inside it. Its version text is the program's one
// constant.
TEST_F(ShellPicture, TheFrameAlone) {
  ui.drawFrame();
  // 78 blanks and the two border characters make the 80 columns of a row.
  const std::string inside(78, ' ');
  // The line break right after the opening bracket is not a row: row 1 is the line with the top
  // border. Row 3 comes from frameVersionRow(), so a change of version needs no change here.
  std::string picture = R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
)" + frameVersionRow() + R"(
║                                                                  per Linux   ║
)";
  // The picture above ends with row 4 and the bottom border is row 24, which leaves these 19 rows
  // empty.
  for (int row = 5; row <= 23; ++row) picture += "║" + inside + "║\n";
  // The second line break stands for row 25, below the frame, which must stay empty.
  picture += "╚══════════════════════════════════════════════════════════════════════════════╝\n\n";
  EXPECT_TRUE(screenIs(console, picture));
  // The same screen must also match framed() with nothing inside. This ties the helper to the
  // picture drawn by hand above; if it went wrong, the other tests would compare with a wrong
  // frame.
  EXPECT_TRUE(screenIs(console, framed("")));
  // The legend is built from coloursOf, so this test holds which role paints which cell and lets
  // the colours of a role change. The menu and preface pictures give their colours as numbers and
  // must follow such a change.
  auto pair = [](Role role) {
    return std::make_pair(coloursOf(role).foreground, coloursOf(role).background);
  };
  // One letter stands for the colours of one cell, border included, counted from row 1 and column
  // 1. The version text and the credit have letters of their own within the frame's rows.
  EXPECT_TRUE(coloursAre(
      console, R"(
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
f                                                                              f
ffvvvvvvvvvvvvvvvvvvvvvvvvvfffffffffffffffffffffffffffffffffffffffffffffffffffff
f                                                                ccccccccccccc f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
f                                                                              f
ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff

)",
      {{'f', pair(Role::frame)}, {'v', pair(Role::version)}, {'c', pair(Role::credit)}}));
}

TEST_F(ShellPicture, MainMenuWhileWaiting) {
  // No key is scripted, so the menu stops at its first wait, with the prompt shown and no option
  // chosen.
  EXPECT_THROW(showMainMenu(ui, 0), ScriptExhausted);
  // The lines inside framed() are rows 2 and 4 to 23, 21 in all: row 3 is the version row, which
  // framed() puts in itself. The first line is thus row 2, the second row 4, and "1 )" on the
  // third is row 5. Column 1 of a line is column 2 of the screen. The time and date are plain text
  // here, so the picture matches only while the fixture's clock gives this moment.
  EXPECT_TRUE(screenIs(console, framed(R"(
                        T R A F I L O G

    1 ) SCRIVI LOG

    2 ) STAMPA LOG

    3 ) STAMPA RIEPILOGATIVO

    4 ) ELENCO CONTEST MEMORIZZATI

    0 ) USCITA (DOS)

        SCEGLI L'OPZIONE :




   14:30:00  06-05-2026

                                                Contest VHF-UHF-SHF  73 !

)")));
  // A colour picture has all 25 rows and starts at the screen's edge, so the same text stands one
  // column further right than in the framed() picture, and row 3 has a line of its own. The option
  // bars start one cell before the digit and are equally long for short and long options, so the
  // blanks around the text are painted too. The border has no letter here; its colours are checked
  // in TheFrameAlone.
  EXPECT_TRUE(coloursAre(console, R"(

                         wwwwwwwwwwwwwww


    bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

    bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

    bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

    bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

    bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb

    rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr




    bbbbbbbb  bbbbbbbbbb

                                                 ccccccccccccccccccccccccc



)",
                         {{'b', {15, 1}}, {'r', {28, 0}}, {'c', {11, 0}}, {'w', {15, 0}}}));
}

TEST_F(ShellPicture, FirstPrefacePage) {
  // Without a scripted key the preface stops on its first page, at the key line.
  EXPECT_THROW(showPreface(ui), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(
                              TRAFILOG
                          P R E F A Z I O N E

  TRAFILOG e' nato in una stazione di contest, dalla voglia di lasciare
  carta e matita al tavolo e di avere il log pronto a fine gara.
  Durante il contest registra ogni QSO, calcola il QRB e il punteggio,
  segnala i doppi e mostra le statistiche; dopo il contest stampa i fogli
  di log e il foglio riepilogativo con i dati raccolti durante la gara.
  E' stato scritto per i contest VHF, UHF e SHF e per chi li fa sul serio:
  ogni QSO confermato e' subito scritto sul disco, e nulla va perso se
  manca la corrente o se il programma viene interrotto.
  Le sue schermate si usano dalla tastiera soltanto: ad ogni risposta
  sbagliata il programma emette un beep e ripete la stessa domanda.
  NOTA D'USO: piu' copie del programma, avviate in finestre diverse del
  terminale (per esempio con tmux o screen), possono registrare lo stesso
  contest su piu' bande nello stesso tempo: l'operatore passa da una
  finestra all'altra. Ogni banda ha il suo file di log, il cui nome
  contiene la banda e la data di inizio del contest.
  Buon divertimento e buoni QSO!
          Premi un tasto per proseguire:

)")));
}

// The middle pages: each heading in its colour, each "-IMPORTANTE :" in
// white, the rest of the body in grey.
TEST_F(ShellPicture, SecondPrefacePage) {
  // Each Enter answers the key line of one page, so one Enter leaves the second page on the
  // screen.
  console.enter();
  EXPECT_THROW(showPreface(ui), ScriptExhausted);
  EXPECT_TRUE(screenIs(console, framed(R"(
                              TRAFILOG
                          P R E F A Z I O N E

    Principali caratteristiche di 'SCRIVI LOG' :
  -Gestione automatica dell'ora legale e solare, senza modificare
   l'orologio del computer.
  -Tutti i dati che servono alla stampa e al foglio riepilogativo sono
   raccolti automaticamente nei file del contest: non cancellarli mai.
  -I dati dell'operatore si scrivono una volta sola in un file che si
   riusa (per esempio uno per ogni banda).
  -Durante il contest sono sempre visibili le statistiche fino a quel
   momento: QRB totale, medio, massimo, ultimo, numero dei QSO e doppi.
  -Controllo automatico dei QSO doppi appena si immette il nominativo,
   con avviso sonoro e sullo schermo.
  -Ogni QSO confermato e' scritto subito sul disco.
  -IMPORTANTE :un contest interrotto e ripreso il giorno dopo deve avere
   come data quella di INIZIO del contest, per ritrovare i suoi dati.
  -A fine lavoro viene fatta automaticamente una copia del file dei
   dati del contest, con estensione .BAK.
          Premi un tasto per proseguire:

)")));
  // The name box, caption and key line are painted from two cells before their text, so their
  // letters run wider than the words. In the note, the 13 cells of 'n' cover "-IMPORTANTE :" with
  // its dash and colon; the grey starts in the very next cell because no blank follows the colon.
  EXPECT_TRUE(coloursAre(console, R"(

                             tttttttttttt

                         ccccccccccccccccccccccc

     hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggg
   nnnnnnnnnnnnnggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggg
         tttttttttttttttttttttttttttttttttt



)",
                         prefaceColours));
}

TEST_F(ShellPicture, ThirdPrefacePage) {
  // Two keys pass the first and second pages; the wait on the third ends the run.
  console.enter();
  console.enter();
  EXPECT_THROW(showPreface(ui), ScriptExhausted);
  // The body is shorter than on the second page, yet the key line keeps its place on row 22, so
  // the two empty lines above it belong to the picture.
  EXPECT_TRUE(screenIs(console, framed(R"(
                              TRAFILOG
                          P R E F A Z I O N E

    Principali caratteristiche di 'STAMPA LOG' :
  -Tutti i valori che servono sono presi dai file del contest, senza
   doverli riscrivere.
  -Sono chiesti solo pochi dati, cosi' si riducono gli errori di
   battitura.
  -Il log puo' andare sulla stampante o in un file di testo con
   estensione .CPY, che si puo' modificare con qualunque editor e
   stampare in seguito.
  -Ogni foglio contiene 40 QSO con il suo punteggio.
  -IMPORTANTE :alla domanda della data si deve dare quella di inizio del
   contest, altrimenti i file del contest non vengono trovati.
  -IMPORTANTE :gli elenchi dei file e il loro ordinamento sono fatti dal
   programma stesso: non serve alcun programma esterno. La stampante e'
   il file LPT1.PRN, oppure quella indicata da TRAFILOG_PRINTER.


          Premi un tasto per proseguire:

)")));
  // Both notes on this page change from 'n' to 'g' within their first row; the rows that continue
  // them are grey from the first cell.
  EXPECT_TRUE(coloursAre(console, R"(

                             tttttttttttt

                         ccccccccccccccccccccccc

     hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
   gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   gggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggggggggggggg
   nnnnnnnnnnnnnggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   nnnnnnnnnnnnnggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
   gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg


         tttttttttttttttttttttttttttttttttt



)",
                         prefaceColours));
}

TEST_F(ShellPicture, LastPrefacePage) {
  // Pages 1, 2 and 3 take one Enter each. The fourth page waits for a key as well, so the run
  // still ends in ScriptExhausted and not in a return from showPreface.
  for (int page = 1; page < 4; ++page) console.enter();
  EXPECT_THROW(showPreface(ui), ScriptExhausted);
  // Only the text is compared here. The closing lines on the right are part of the page body, and
  // the key line stands on row 22 as on the other pages.
  EXPECT_TRUE(screenIs(console, framed(R"(
                              TRAFILOG
                          P R E F A Z I O N E

    Principali caratteristiche di 'STAMPA RIEPILOGATIVO' :
  -Stampa il foglio riepilogativo del contest, prendendo quasi tutti i
   suoi dati dai file che il programma scrive mentre lo si usa: basta
   rispondere a poche domande (categoria, banda, RX, altitudine).


  Lo scopo di questo programma e' aiutare i radioamatori a partecipare
  ai contest e semplificare la compilazione dei log.
  Chi trova un difetto o ha un suggerimento e' pregato di segnalarlo,
  descrivendo che cosa ha fatto e che cosa ha visto: ogni segnalazione
  aiuta a migliorare il programma per tutti.


                                 73 e buoni contest a tutti!
                                           -- TRAFILOG per Linux --

          Premi un tasto per proseguire:

)")));
}

TEST_F(ShellPicture, TimeZoneQuestion) {
  // The question is asked inside a frame that is already there, so the test draws it first; the
  // menu and preface tests make no such call.
  ui.drawFrame();
  EXPECT_THROW(askTimeZone(ui), ScriptExhausted);
  // No answer has been given, so the local time is still the 14:30:00 of the menu's picture, with
  // neither the -1 nor the -2 applied.
  EXPECT_TRUE(screenIs(console, framed(R"(







        Ora locale :  14:30:00  del  06-05-2026

        IMMISSIONE ORA UTC :

         ora < S >olare (-1)  < L >egale (-2)  < N > NON modifica ora

                  Premi   S / L / N :



      Con questa opzione si modifica solo l' orologio di questo programma:
      non si modifica quello del PC .


)")));
}
