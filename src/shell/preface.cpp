/*
 * Shows a fixed sequence of full-screen text pages and waits for a key after each. The pages are
 * tables of positioned texts held in memory; showPage draws the frame, the common title, the
 * page's own texts and the prompt, in that order, because drawing the frame clears the screen.
 * Rows 6 to 21 hold page text, row 22 the prompt and row 24 the frame's bottom, so a page has 16
 * rows at most.
 */
#include "shell/preface.hpp"

#include <vector>

#include "shell/screen_text.hpp"

namespace {

// The roles the pages use, short so that each line of text stays one row.
constexpr Role body = Role::prefaceText;
constexpr Role heading = Role::prefaceHeading;
constexpr Role note = Role::prefaceNote;

using Page = std::vector<ScreenText>;

// The name box and the caption over every page.
const ScreenText pageTitle[] = {
    {2, 30, Role::prefaceTitle, "  TRAFILOG  "},
    {4, 26, Role::prefaceCaption, "  P R E F A Z I O N E  "},
};

// Fills all 16 rows, so one more line here would land on the prompt's row. Each text starts in
// column 4 and has room for 76 characters, columns 4 to 79; a longer one overwrites the right
// border in column 80 and then runs on into the next row.
const Page historyPage = {
    {6, 4, body, "TRAFILOG e' nato in una stazione di contest, dalla voglia di lasciare"},
    {7, 4, body, "carta e matita al tavolo e di avere il log pronto a fine gara."},
    {8, 4, body, "Durante il contest registra ogni QSO, calcola il QRB e il punteggio,"},
    {9, 4, body, "segnala i doppi e mostra le statistiche; dopo il contest stampa i fogli"},
    {10, 4, body, "di log e il foglio riepilogativo con i dati raccolti durante la gara."},
    {11, 4, body, "E' stato scritto per i contest VHF, UHF e SHF e per chi li fa sul serio:"},
    {12, 4, body, "ogni QSO confermato e' subito scritto sul disco, e nulla va perso se"},
    {13, 4, body, "manca la corrente o se il programma viene interrotto."},
    {14, 4, body, "Le sue schermate si usano dalla tastiera soltanto: ad ogni risposta"},
    {15, 4, body, "sbagliata il programma emette un beep e ripete la stessa domanda."},
    {16, 4, body, "NOTA D'USO: piu' copie del programma, avviate in finestre diverse del"},
    {17, 4, body, "terminale (per esempio con tmux o screen), possono registrare lo stesso"},
    {18, 4, body, "contest su piu' bande nello stesso tempo: l'operatore passa da una"},
    {19, 4, body, "finestra all'altra. Ogni banda ha il suo file di log, il cui nome"},
    {20, 4, body, "contiene la banda e la data di inizio del contest."},
    {21, 4, body, "Buon divertimento e buoni QSO!"},
};

// A text beginning with a blank continues the item above it, the blank standing under the dash.
// Row 18 is made of two texts so that it can have two colours: the note has 13 characters and
// fills columns 4 to 16, so the body goes on in column 17. A change to the note's length moves
// that column too.
const Page loggingPage = {
    {6, 6, heading, "Principali caratteristiche di 'SCRIVI LOG' :"},
    {7, 4, body, "-Gestione automatica dell'ora legale e solare, senza modificare"},
    {8, 4, body, " l'orologio del computer."},
    {9, 4, body, "-Tutti i dati che servono alla stampa e al foglio riepilogativo sono"},
    {10, 4, body, " raccolti automaticamente nei file del contest: non cancellarli mai."},
    {11, 4, body, "-I dati dell'operatore si scrivono una volta sola in un file che si"},
    {12, 4, body, " riusa (per esempio uno per ogni banda)."},
    {13, 4, body, "-Durante il contest sono sempre visibili le statistiche fino a quel"},
    {14, 4, body, " momento: QRB totale, medio, massimo, ultimo, numero dei QSO e doppi."},
    {15, 4, body, "-Controllo automatico dei QSO doppi appena si immette il nominativo,"},
    {16, 4, body, " con avviso sonoro e sullo schermo."},
    {17, 4, body, "-Ogni QSO confermato e' scritto subito sul disco."},
    {18, 4, note, "-IMPORTANTE :"},
    {18, 17, body, "un contest interrotto e ripreso il giorno dopo deve avere"},
    {19, 4, body, " come data quella di INIZIO del contest, per ritrovare i suoi dati."},
    {20, 4, body, "-A fine lavoro viene fatta automaticamente una copia del file dei"},
    {21, 4, body, " dati del contest, con estensione .BAK."},
};

const Page printingPage = {
    {6, 6, heading, "Principali caratteristiche di 'STAMPA LOG' :"},
    {7, 4, body, "-Tutti i valori che servono sono presi dai file del contest, senza"},
    {8, 4, body, " doverli riscrivere."},
    {9, 4, body, "-Sono chiesti solo pochi dati, cosi' si riducono gli errori di"},
    {10, 4, body, " battitura."},
    {11, 4, body, "-Il log puo' andare sulla stampante o in un file di testo con"},
    {12, 4, body, " estensione .CPY, che si puo' modificare con qualunque editor e"},
    {13, 4, body, " stampare in seguito."},
    {14, 4, body, "-Ogni foglio contiene 40 QSO con il suo punteggio."},
    {15, 4, note, "-IMPORTANTE :"},
    {15, 17, body, "alla domanda della data si deve dare quella di inizio del"},
    {16, 4, body, " contest, altrimenti i file del contest non vengono trovati."},
    {17, 4, note, "-IMPORTANTE :"},
    {17, 17, body, "gli elenchi dei file e il loro ordinamento sono fatti dal"},
    {18, 4, body, " programma stesso: non serve alcun programma esterno. La stampante e'"},
    {19, 4, body, " il file LPT1.PRN, oppure quella indicata da TRAFILOG_PRINTER."},
};

// Rows 10, 11, 17 and 18 have no text and stay blank as the frame left them; they separate the
// three parts of the page.
const Page summaryPage = {
    {6, 6, heading, "Principali caratteristiche di 'STAMPA RIEPILOGATIVO' :"},
    {7, 4, body, "-Stampa il foglio riepilogativo del contest, prendendo quasi tutti i"},
    {8, 4, body, " suoi dati dai file che il programma scrive mentre lo si usa: basta"},
    {9, 4, body, " rispondere a poche domande (categoria, banda, RX, altitudine)."},
    {12, 4, body, "Lo scopo di questo programma e' aiutare i radioamatori a partecipare"},
    {13, 4, body, "ai contest e semplificare la compilazione dei log."},
    {14, 4, body, "Chi trova un difetto o ha un suggerimento e' pregato di segnalarlo,"},
    {15, 4, body, "descrivendo che cosa ha fatto e che cosa ha visto: ogni segnalazione"},
    {16, 4, body, "aiuta a migliorare il programma per tutti."},
    {19, 35, body, "73 e buoni contest a tutti!"},
    {20, 45, heading, "-- TRAFILOG per Linux --"},
};

void showPage(Ui& ui, const Page& page) {
  ui.drawFrame();
  showTexts(ui, pageTitle);
  showTexts(ui, page);
  ui.locate(22, 10);
  // showTexts has put back the colours drawFrame ended with, so the prompt needs its own role set
  // here.
  ui.setColour(Role::prefaceTitle);
  ui.printLine("  Premi un tasto per proseguire:  ");
  ui.setColour(Role::plain);
  ui.waitKey();
}

}  // namespace

void showPreface(Ui& ui) {
  // The order of this list is the order of the pages. It holds pointers because a list of Page
  // values would copy every vector.
  for (const Page* page : {&historyPage, &loggingPage, &printingPage, &summaryPage}) {
    showPage(ui, *page);
  }
  ui.setColour(Role::plain);
}
