/*
 * Answers the command line before any screen is started. An empty argument list yields no answer,
 * which sends the caller on to the screens; otherwise the result carries the exit status and the
 * text for each output stream, and nothing is printed here. The usage line is shared by the help
 * text and both refusals.
 */
#include "app/command_line.hpp"

namespace {

const std::string usage = "Uso: trafilog [-h | --help | --version]\n";

// The leading newline leaves a blank line between the usage line and this text.
constexpr const char* helpText =
    "\n"
    "TRAFILOG, il log a tutto schermo per i contest VHF, UHF e SHF.\n"
    "Senza argomenti apre il menu principale nel terminale (almeno 80x24,\n"
    "meglio a colori e UTF-8). Tutto si chiede sullo schermo; non c'e'\n"
    "configurazione.\n"
    "\n"
    "I file dei contest stanno nella cartella corrente, che e' l'unita' C:.\n"
    "  TRAFILOG_DRIVE_A ... TRAFILOG_DRIVE_I  la cartella di un'unita'\n"
    "  TRAFILOG_PRINTER  la stampante: un dispositivo o un file, oppure\n"
    "                    |comando (predefinita: il file LPT1.PRN); quanto il\n"
    "                    comando scrive va nel file LPT1.ERR\n"
    "  TRAFILOG_PRINTER_TIMEOUT  i secondi senza risposta della stampante prima\n"
    "                    di \"Timeout di periferica\" (predefiniti: 30)\n"
    "  TRAFILOG_ROTATOR  il rotore, con Hamlib: HOST:PORTA di rotctld oppure\n"
    "                    MODELLO,DISPOSITIVO[,VELOCITA'], poi ;NOME=VALORE\n"
    "                    (il tasto R gira l'antenna verso il corrispondente)\n"
    "  TRAFILOG_RIG      la radio, con Hamlib: HOST:PORTA di rigctld oppure\n"
    "                    MODELLO,DISPOSITIVO[,VELOCITA'], poi ;NOME=VALORE\n"
    "                    (frequenze nel file NOME.FRQ, avviso fuori banda)\n"
    "  TRAFILOG_RIG_OFFSET  lo scostamento del transverter in MHz\n"
    "  TRAFILOG_CALL_HISTORY  un archivio di nominativi (!!Order!!,Call,...,Loc1)\n"
    "  NO_COLOR          non vuota: nessun colore, i significati con gli attributi\n"
    "  LANG, LC_ALL      la codifica del terminale (anche non UTF-8)\n"
    "\n"
    "  -h, --help  questo aiuto\n"
    "  --version   la versione del programma\n"
    "\n"
    "Il log elettronico (EDI, ADIF, Cabrillo) si scrive con trafilog-export.\n";

}  // namespace

std::optional<CommandLineAnswer> commandLineAnswer(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  // The count is tested before the words, so --help followed by a second argument is refused too.
  if (arguments.size() > 1) return CommandLineAnswer{2, "", "trafilog: troppi argomenti\n" + usage};
  if (arguments[0] == "--help" || arguments[0] == "-h")
    return CommandLineAnswer{0, usage + helpText, ""};
  // The version macro must expand to a string literal, since it is joined to its neighbours at
  // compile time.
  if (arguments[0] == "--version")
    return CommandLineAnswer{0, "trafilog " TRAFILOG_VERSION "\n", ""};
  // An empty string given as the argument also ends here, as it matches no option.
  return CommandLineAnswer{2, "", "trafilog: argomento non valido: " + arguments[0] + "\n" + usage};
}
