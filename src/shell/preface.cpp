#include "shell/preface.hpp"

#include <vector>

#include "platform/cp437.hpp"

namespace {

struct PrefaceLine {
  int row;
  int column;
  int foreground;
  const char* text;  // UTF-8
};

using Page = std::vector<PrefaceLine>;

const Page historyPage = {
    {6, 4, 7, "TRAFILOG e' nato in una stazione di contest, dalla voglia di lasciare"},
    {7, 4, 7, "carta e matita al tavolo e di avere il log pronto a fine gara."},
    {8, 4, 7, "Durante il contest registra ogni QSO, calcola il QRB e il punteggio,"},
    {9, 4, 7, "segnala i doppi e mostra le statistiche; dopo il contest stampa i fogli"},
    {10, 4, 7, "di log e il foglio riepilogativo con i dati raccolti durante la gara."},
    {11, 4, 7, "E' stato scritto per i contest VHF, UHF e SHF e per chi li fa sul serio:"},
    {12, 4, 7, "ogni QSO confermato e' subito scritto sul disco, e nulla va perso se"},
    {13, 4, 7, "manca la corrente o se il programma viene interrotto."},
    {14, 4, 7, "Le sue schermate si usano dalla tastiera soltanto: ad ogni risposta"},
    {15, 4, 7, "sbagliata il programma emette un beep e ripete la stessa domanda."},
    {16, 4, 7, "NOTA D'USO: piu' copie del programma, avviate in finestre diverse del"},
    {17, 4, 7, "terminale (per esempio con tmux o screen), possono registrare lo stesso"},
    {18, 4, 7, "contest su piu' bande nello stesso tempo: l'operatore passa da una"},
    {19, 4, 7, "finestra all'altra. Ogni banda ha il suo file di log, il cui nome"},
    {20, 4, 7, "contiene la banda e la data di inizio del contest."},
    {21, 4, 7, "Buon divertimento e buoni QSO!"},
};

const Page loggingPage = {
    {6, 6, 12, "Principali caratteristiche di 'SCRIVI LOG' :"},
    {7, 4, 7, "-Gestione automatica dell'ora legale e solare, senza modificare"},
    {8, 4, 7, " l'orologio del computer."},
    {9, 4, 7, "-Tutti i dati che servono alla stampa e al foglio riepilogativo sono"},
    {10, 4, 7, " raccolti automaticamente nei file del contest: non cancellarli mai."},
    {11, 4, 7, "-I dati dell'operatore si scrivono una volta sola in un file che si"},
    {12, 4, 7, " riusa (per esempio uno per ogni banda)."},
    {13, 4, 7, "-Durante il contest sono sempre visibili le statistiche fino a quel"},
    {14, 4, 7, " momento: QRB totale, medio, massimo, ultimo, numero dei QSO e doppi."},
    {15, 4, 7, "-Controllo automatico dei QSO doppi appena si immette il nominativo,"},
    {16, 4, 7, " con avviso sonoro e sullo schermo."},
    {17, 4, 7, "-Ogni QSO confermato e' scritto subito sul disco."},
    {18, 4, 15, "-IMPORTANTE :"},
    {18, 17, 7, "un contest interrotto e ripreso il giorno dopo deve avere"},
    {19, 4, 7, " come data quella di INIZIO del contest, per ritrovare i suoi dati."},
    {20, 4, 7, "-A fine lavoro viene fatta automaticamente una copia del file dei"},
    {21, 4, 7, " dati del contest, con estensione .BAK."},
};

const Page printingPage = {
    {6, 6, 12, "Principali caratteristiche di 'STAMPA LOG' :"},
    {7, 4, 7, "-Tutti i valori che servono sono presi dai file del contest, senza"},
    {8, 4, 7, " doverli riscrivere."},
    {9, 4, 7, "-Sono chiesti solo pochi dati, cosi' si riducono gli errori di"},
    {10, 4, 7, " battitura."},
    {11, 4, 7, "-Il log puo' andare sulla stampante o in un file di testo con"},
    {12, 4, 7, " estensione .CPY, che si puo' modificare con qualunque editor e"},
    {13, 4, 7, " stampare in seguito."},
    {14, 4, 7, "-Ogni foglio contiene 40 QSO con il suo punteggio."},
    {15, 4, 15, "-IMPORTANTE :"},
    {15, 17, 7, "alla domanda della data si deve dare quella di inizio del"},
    {16, 4, 7, " contest, altrimenti i file del contest non vengono trovati."},
    {17, 4, 15, "-IMPORTANTE :"},
    {17, 17, 7, "gli elenchi dei file e il loro ordinamento sono fatti dal"},
    {18, 4, 7, " programma stesso: non serve alcun programma esterno. La stampante e'"},
    {19, 4, 7, " il file LPT1.PRN, oppure quella indicata da TRAFILOG_PRINTER."},
};

const Page summaryPage = {
    {6, 6, 12, "Principali caratteristiche di 'STAMPA RIEPILOGATIVO' :"},
    {7, 4, 7, "-Stampa il foglio riepilogativo del contest, prendendo quasi tutti i"},
    {8, 4, 7, " suoi dati dai file che il programma scrive mentre lo si usa: basta"},
    {9, 4, 7, " rispondere a poche domande (categoria, banda, RX, altitudine)."},
    {12, 4, 7, "Lo scopo di questo programma e' aiutare i radioamatori a partecipare"},
    {13, 4, 7, "ai contest e semplificare la compilazione dei log."},
    {14, 4, 7, "Chi trova un difetto o ha un suggerimento e' pregato di segnalarlo,"},
    {15, 4, 7, "descrivendo che cosa ha fatto e che cosa ha visto: ogni segnalazione"},
    {16, 4, 7, "aiuta a migliorare il programma per tutti."},
    {19, 35, 7, "73 e buoni contest a tutti!"},
    {20, 45, 12, "-- TRAFILOG per Linux --"},
};

void showPage(Ui& ui, const Page& page) {
  ui.drawFrame();
  ui.locate(2, 30);
  ui.setColour(4, 7);
  ui.printLine("  TRAFILOG  ");
  ui.setColour(15, 1);
  ui.locate(4, 26);
  ui.printLine("  P R E F A Z I O N E  ");
  for (const PrefaceLine& line : page) {
    ui.setColour(line.foreground, 0);
    ui.locate(line.row, line.column);
    ui.printLine(cp437(line.text));
  }
  ui.locate(22, 10);
  ui.setColour(4, 7);
  ui.printLine("  Premi un tasto per proseguire:  ");
  ui.setColour(7, 0);
  ui.waitKey();
}

}  // namespace

void showPreface(Ui& ui) {
  for (const Page* page : {&historyPage, &loggingPage, &printingPage, &summaryPage}) {
    showPage(ui, *page);
  }
  ui.setColour(7, 0);
}
