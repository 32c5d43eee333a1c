#include "export/export_options.hpp"

#include "export/contest_band.hpp"
#include "export/export_error.hpp"
#include "records/contest_key.hpp"
#include "records/number_text.hpp"

namespace {

[[noreturn]] void usageError(const std::string& message) {
  throw ExportError(message + " (trafilog-export --help)", usageStatus);
}

// The value of an option given as "--name value" or "--name=value".
std::string optionValue(const std::vector<std::string>& arguments, std::size_t& at,
                        const std::string& name, const std::string& argument) {
  if (argument.size() > name.size() && argument[name.size()] == '=') {
    return argument.substr(name.size() + 1);
  }
  if (at + 1 >= arguments.size()) usageError("manca il valore di " + name);
  return arguments[++at];
}

// Where an option's value goes; nothing for an unknown option.
std::string* textOption(ExportOptions& options, const std::string& name) {
  if (name == "-d" || name == "--dir") return &options.directory;
  if (name == "--contest") return &options.contestName;
  if (name == "--club") return &options.club;
  if (name == "--antenna-height") return &options.antennaHeight;
  return nullptr;
}

std::optional<std::string>* optionalOption(ExportOptions& options, const std::string& name) {
  if (name == "-o" || name == "--output") return &options.output;
  if (name == "--section") return &options.section;
  if (name == "--band") return &options.band;
  return nullptr;
}

void takeWord(ExportOptions& options, std::vector<std::string>& words) {
  if (words.size() != 2)
    usageError("servono il formato (edi, adif o report) e il nome del contest");
  options.format = words[0];
  if (options.format != "edi" && options.format != "adif" && options.format != "report") {
    usageError("formato sconosciuto: " + options.format);
  }
  options.baseName = upperCased(words[1]);
  // Only a base name the set-up forms: nothing in it can lead out of the
  // contest's directory.
  if (!contestKeyOfBaseName(options.baseName)) {
    usageError("nome del contest non valido: " + words[1] + " (per esempio V24'12'6)");
  }
}

}  // namespace

ExportOptions parseExportOptions(const std::vector<std::string>& arguments) {
  ExportOptions options;
  std::vector<std::string> words;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    std::string name = argument.substr(0, argument.find('='));
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "-" || argument.empty() || argument[0] != '-') {
      words.push_back(argument);
    } else if (std::string* text = textOption(options, name)) {
      *text = optionValue(arguments, at, name, argument);
    } else if (std::optional<std::string>* optional = optionalOption(options, name)) {
      *optional = optionValue(arguments, at, name, argument);
    } else {
      usageError("opzione sconosciuta: " + argument);
    }
  }
  if (!options.help) takeWord(options, words);
  return options;
}

std::string exportHelpText() {
  return "Uso: trafilog-export edi|adif|report NOME [opzioni]\n"
         "\n"
         "Scrive il log elettronico di un contest memorizzato da TRAFILOG: edi nel\n"
         "formato REG1TEST (NOME.EDI), adif nel formato ADIF 3.1 (NOME.ADI);\n"
         "report scrive il rapporto del contest in una pagina HTML (NOME.HTML):\n"
         "mappa dei QSO, QSO per ora, distanze e riepilogo.\n"
         "NOME e' il nome del file del log, per esempio V24'12'6 (banda V, U o S,\n"
         "giorno, mese e ultima cifra dell'anno di inizio). Si leggono il log, il\n"
         "file dei totali NOME.DA1 (scritto da Fine lavoro) e, se c'e', il file\n"
         "riepilogativo NOME.DA2 (scritto da STAMPA LOG).\n"
         "\n"
         "Opzioni:\n"
         "  -d, --dir CARTELLA     cartella del contest (predefinita: quella corrente)\n"
         "  -o, --output FILE      file da scrivere; - per lo standard output\n"
         "                         (predefinito: NOME.EDI, NOME.ADI o NOME.HTML\n"
         "                         nella cartella)\n"
         "  --contest NOME         nome del contest (TName; predefinito: vuoto)\n"
         "  --section TESTO        sezione o categoria (PSect; predefinita: SINGLE,\n"
         "                         o MULTI quando il .DA2 indica altri operatori)\n"
         "  --band BANDA           banda (PBand), predefinita 144 MHz per V e\n"
         "                         432 MHz per U, obbligatoria per S; una di:\n" +
         bandNames("                           ") +
         "\n"
         "                         (anche 1.3 GHz, 1296 MHz o 23cm)\n"
         "  --club TESTO           club o sezione (PClub; predefinito: vuoto)\n"
         "  --antenna-height TESTO altezza dell'antenna (SAntH; predefinita: vuota)\n"
         "  -h, --help             questo aiuto\n"
         "\n"
         "Ogni opzione si scrive anche --opzione=VALORE. In caso di errore non si\n"
         "scrive nessun file e l'uscita e' 1 (file mancanti o danneggiati) o 2\n"
         "(riga di comando errata).\n";
}
