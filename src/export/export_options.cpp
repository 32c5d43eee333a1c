/*
 * Turns the command-line words into an ExportOptions, or throws an ExportError with the usage
 * status. The parser rebuilds an argv for getopt_long, hands each option it finds to takeOption,
 * and then has takeWords read the two words left over: the format and the contest name. Values
 * with a closed set of words are checked here, except the band, which is kept as typed and
 * resolved later with the contest's records at hand. getopt keeps its position in global
 * variables, so parses must run one after another.
 */
#include "export/export_options.hpp"

#include <getopt.h>

#include "export/contest_band.hpp"
#include "export/export_error.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"

namespace {

// Being noreturn, it lets pointsRuleNamed and powerCategoryNamed end on a call to it without a
// value to return.
[[noreturn]] void usageError(const std::string& message) {
  throw ExportError(message + " (trafilog-export --help)", usageStatus);
}

// Codes for the options without a short letter. They start at 256, above every character code, so
// that none can be taken for 'd', 'o', 'h', ':' or '?' in what getopt_long returns.
enum LongOnly : int {
  contestOption = 256,
  sectionOption,
  bandOption,
  pointsOption,
  clubOption,
  powerOption,
  antennaHeightOption,
  versionOption,
};

// With a null third field getopt_long returns the fourth, the code that takeOption switches on.
// The row of nulls marks the end of the table and must stay last. An option added here also needs
// a case in takeOption and a line in the help text.
constexpr option longOptions[] = {
    {"dir", required_argument, nullptr, 'd'},
    {"output", required_argument, nullptr, 'o'},
    {"contest", required_argument, nullptr, contestOption},
    {"section", required_argument, nullptr, sectionOption},
    {"band", required_argument, nullptr, bandOption},
    {"points", required_argument, nullptr, pointsOption},
    {"club", required_argument, nullptr, clubOption},
    {"power", required_argument, nullptr, powerOption},
    {"antenna-height", required_argument, nullptr, antennaHeightOption},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, versionOption},
    {nullptr, 0, nullptr, 0},
};

// The words are matched exactly, in lower case; anything else ends in a usage error.
PointsRule pointsRuleNamed(const std::string& name) {
  if (name == "iaru") return PointsRule::handbook;
  if (name == "qrb") return PointsRule::storedQrb;
  usageError("regola dei punti sconosciuta: " + name + " (iaru o qrb)");
}

// Cabrillo's power categories; the watts of the log summary are no guide to
// the contest's own limits.
std::string powerCategoryNamed(const std::string& name) {
  // Any mix of cases is accepted, and the upper-case form is what the header later carries: "low"
  // is kept as "LOW". The message shows the word as it was typed.
  std::string category = upperCased(name);
  if (category == "HIGH" || category == "LOW" || category == "QRP") return category;
  usageError("categoria di potenza sconosciuta: " + name + " (HIGH, LOW o QRP)");
}

// Called once for each option in command-line order, so when an option is repeated the last value
// wins. A bad value for the points or the power throws from here at once.
void takeOption(ExportOptions& options, int option, const std::string& value) {
  switch (option) {
    case 'd':
      options.directory = value;
      break;
    case 'o':
      options.output = value;
      break;
    case contestOption:
      options.contestName = value;
      break;
    case sectionOption:
      options.section = value;
      break;
    case bandOption:
      options.band = value;
      break;
    case pointsOption:
      options.points = pointsRuleNamed(value);
      break;
    case clubOption:
      options.club = value;
      break;
    case powerOption:
      options.power = powerCategoryNamed(value);
      break;
    case antennaHeightOption:
      options.antennaHeight = value;
      break;
    case 'h':
      options.help = true;
      break;
    case versionOption:
      options.version = true;
      break;
  }
}

// getopt names an unknown short option by its letter alone: "-x" of "-hx".
std::string unknownOption(const std::string& lastArgument) {
  if (lastArgument.rfind("--", 0) == 0 || optopt == 0) return lastArgument;
  return std::string("-") + static_cast<char>(optopt);
}

// Exactly two words are needed, in fixed order: first the format, then the contest name. The
// counts are checked first, so that words[0] and words[1] exist below.
void takeWords(ExportOptions& options, const std::vector<std::string>& words) {
  if (words.size() < 2) {
    usageError("servono il formato (" + exportFormatNames() + ") e il nome del contest");
  }
  if (words.size() > 2) {
    usageError("troppi argomenti: " + words[2] +
               " e' di troppo (servono solo il formato e il nome del contest)");
  }
  options.format = exportFormatNamed(words[0]);
  if (!options.format) {
    usageError("formato sconosciuto: " + words[0] + " (" + exportFormatNames() + ")");
  }
  // The name is checked in its upper-case form, so v24'12'6 is accepted as V24'12'6. Later code
  // relies on this check: checkNameAgrees takes the key of the base name without testing for it
  // again.
  options.baseName = upperCased(words[1]);
  // Only a base name the set-up forms: nothing in it can lead out of the
  // contest's directory.
  if (!contestKeyOfBaseName(options.baseName)) {
    usageError("nome del contest non valido: " + words[1] + " (per esempio V24'12'6)");
  }
}

}  // namespace

// getopt_long wants writable char pointers, so the arguments are copied into texts and argv points
// into those copies; texts must not change once the pointers are taken. The program name fills
// place 0, which getopt skips, and a null ends the array as in main.
ExportOptions parseExportOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> texts = {"trafilog-export"};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(texts.size());

  ExportOptions options;
  // getopt keeps its place between calls; 0 starts it afresh. Its own English
  // messages stay off: the leading ':' reports a missing value as ':'.
  optind = 0;
  opterr = 0;
  int option;
  // GNU getopt_long moves the plain words behind the options, unless POSIXLY_CORRECT is set, so
  // "edi --points qrb V24'12'6" leaves edi and V24'12'6 from optind on. In the short list a colon
  // after a letter means that it takes a value.
  while ((option = getopt_long(argc, argv.data(), ":d:o:h", longOptions, nullptr)) != -1) {
    // A value can only be missing when the option is the last argument, so the word just before
    // optind is that option.
    if (option == ':') usageError(std::string("manca il valore di ") + argv[optind - 1]);
    if (option == '?') usageError("opzione sconosciuta: " + unknownOption(argv[optind - 1]));
    // optarg is null for the options without a value, and a std::string cannot be built from null.
    takeOption(options, option, optarg ? optarg : "");
  }
  // Help and version need no format or contest name. The loop above has still read every option,
  // so a wrong one is an error even beside --help.
  if (!options.help && !options.version) {
    // The words run from optind up to, but not including, the null that closes argv.
    takeWords(options, std::vector<std::string>(argv.begin() + optind, argv.end() - 1));
  }
  return options;
}

// The band list comes from bandNames, but the format words, the points rules, the power categories
// and the defaults are written out by hand, so a change to any of them must be repeated in this
// text.
std::string exportHelpText() {
  return "Uso: trafilog-export edi|adif|cabrillo|report NOME [opzioni]\n"
         "\n"
         "Scrive il log elettronico di un contest memorizzato da TRAFILOG: edi nel\n"
         "formato REG1TEST (NOME.EDI), adif nel formato ADIF 3.1 (NOME.ADI),\n"
         "cabrillo nel formato Cabrillo 3.0 (NOME.LOG); report scrive il rapporto\n"
         "del contest in una pagina HTML (NOME.HTML): mappa dei QSO, QSO per ora,\n"
         "distanze e riepilogo con il punteggio dichiarato dell'EDI.\n"
         "NOME e' il nome del file del log, per esempio V24'12'6 (banda V, U o S,\n"
         "giorno, mese e ultima cifra dell'anno di inizio). Si leggono il log, il\n"
         "file dei totali NOME.DA1 (scritto da Fine lavoro) e, se c'e', il file\n"
         "riepilogativo NOME.DA2 (scritto da STAMPA LOG).\n"
         "\n"
         "Opzioni:\n"
         "  -d, --dir CARTELLA     cartella del contest (predefinita: quella corrente)\n"
         "  -o, --output FILE      file da scrivere (anche -oFILE); - per lo standard\n"
         "                         output (predefinito: NOME.EDI, NOME.ADI, NOME.LOG o\n"
         "                         NOME.HTML nella cartella)\n"
         "  --contest NOME         nome del contest (TName, CONTEST:; predefinito: vuoto)\n"
         "  --section TESTO        sezione o categoria (PSect; predefinita: SINGLE,\n"
         "                         o MULTI quando il .DA2 indica altri operatori)\n"
         "  --band BANDA           banda (PBand), predefinita 145 MHz per V e\n"
         "                         435 MHz per U; per S quella delle frequenze del\n"
         "                         file NOME.FRQ, quando stanno tutte in una, altrimenti\n"
         "                         obbligatoria; una di:\n" +
         bandNames("                           ", 6) +
         "\n"
         "                         (anche 144 MHz, 432 MHz, 1.3 GHz, 1296 MHz o 23cm)\n"
         "  --points iaru|qrb      punti di ogni QSO: iaru (predefinito) la distanza\n"
         "                         della regola IARU in km interi piu' 1; qrb il QRB\n"
         "                         memorizzato, come sui fogli di log stampati\n"
         "  --club TESTO           club o sezione (PClub, CLUB:; predefinito: vuoto)\n"
         "  --power HIGH|LOW|QRP   categoria di potenza del Cabrillo (CATEGORY-POWER:;\n"
         "                         predefinita: nessuna riga)\n"
         "  --antenna-height TESTO altezza dell'antenna (SAntH; predefinita: vuota)\n"
         "  -h, --help             questo aiuto\n"
         "  --version              la versione del programma\n"
         "  --                     fine delle opzioni\n"
         "\n"
         "Ogni opzione lunga si scrive anche --opzione=VALORE. In caso di errore non\n"
         "si scrive nessun file e l'uscita e' 1 (file mancanti o danneggiati) o 2\n"
         "(riga di comando errata).\n";
}
