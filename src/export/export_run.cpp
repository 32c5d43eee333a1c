/*
 * Runs one export from the arguments to the finished file and turns every failure into a line on
 * `err` and an exit status. exportContest reads the log, the totals and the optional frequencies
 * and summary, builds the header and the log from them, warns of what disagrees, and only then
 * claims the points and calls the chosen format's check and writer. The order matters: the band
 * may depend on the frequencies, and the totals are compared while the points are still the stored
 * QRB. The whole text is ready in memory before any output is opened.
 */
#include "export/export_run.hpp"

#include <cmath>
#include <new>
#include <ostream>

#include "export/ascii_text.hpp"
#include "export/claimed_points.hpp"
#include "export/contest_files.hpp"
#include "export/export_error.hpp"
#include "export/export_options.hpp"
#include "platform/cp437.hpp"
#include "records/contest_key.hpp"
#include "records/frequency_file.hpp"

namespace fs = std::filesystem;

namespace {

// For the files an export cannot do without: one that is not found stops it, with the name and
// `what` in the message.
std::string requiredFileBytes(const ExportOptions& options, const std::string& name,
                              const std::string& what) {
  std::optional<fs::path> file = findContestFile(options.directory, name);
  if (!file) {
    throw ExportError(name + ": " + what + " non trovato in " + options.directory, inputStatus);
  }
  return contestFileBytes(*file, name);
}

// The start date in the totals file must be the one the contest's name holds.
void checkNameAgrees(const std::string& baseName, const StoredTotals& totals) {
  const CalendarDate& start = totals.startDate;
  // value() cannot fail here, since takeWords accepts only a base name that yields a key.
  const ContestKey key = contestKeyOfBaseName(baseName).value();
  // The name holds just the last digit of the year, so only that is compared: for V24'12'6 a start
  // on 24/12 of 1986 or of 1996 agrees.
  if (std::stoi(key.day) != start.day || std::stoi(key.month) != start.month ||
      std::stoi(key.year) != start.year % 10) {
    throw ExportError(contestTotalsName(baseName) + ": la data di inizio " + dateText8(start) +
                          " non e' quella del nome del contest",
                      inputStatus);
  }
}

// The radio's frequencies beside the log, on the records they match; a
// missing or unreadable file means no frequencies, never a stop.
void takeFrequencies(const ExportOptions& options, std::vector<QsoRecord>& records) {
  // Must run before headerOf, because chosenBand may look for the band in the frequencies set
  // here.
  const std::string name = frequencyFileName(options.baseName);
  std::optional<fs::path> file = findContestFile(options.directory, name);
  if (!file) return;
  std::string bytes;
  // Only an ExportError is swallowed; running out of memory, for one, still reaches runExport.
  try {
    bytes = contestFileBytes(*file, name);
  } catch (const ExportError&) {
    return;
  }
  // The numbers are counted from 1 and the vector from 0: number 1 is records[0]. Records without
  // a match keep what they had.
  for (const auto& [number, line] : frequenciesOfLog(bytes, records)) {
    records[number - 1].frequencyHz = line.hertz;
    records[number - 1].mode = line.mode;
  }
}

// Records without a frequency are left out, so the result is empty when there was no frequency
// file.
std::vector<double> frequenciesOf(const std::vector<QsoRecord>& records) {
  std::vector<double> hertz;
  for (const QsoRecord& record : records) {
    if (record.frequencyHz) hertz.push_back(static_cast<double>(*record.frequencyHz));
  }
  return hertz;
}

// The band named; otherwise the contest letter's, and for an SHF contest
// the one band its radio frequencies lie in.
ContestBand chosenBand(const ExportOptions& options, const std::vector<QsoRecord>& records) {
  // A band given on the command line wins over both the letter and the frequencies. An unknown one
  // is a usage error even though it is found this late, after the files are read.
  if (options.band) {
    std::optional<ContestBand> band = bandNamed(*options.band);
    if (!band) {
      throw ExportError(
          "banda sconosciuta: " + *options.band + " (una di: " + bandNames("", 0) + ")",
          usageStatus);
    }
    return *band;
  }
  // The base name has passed the parser's check, so it has a first letter.
  std::optional<ContestBand> band = defaultBand(options.baseName[0]);
  if (!band && options.baseName[0] == 'S') band = bandOfFrequencies(frequenciesOf(records));
  // The usage status, not the input one, because the operator's remedy is to add an option.
  if (!band) throw ExportError("per un contest S la banda e' obbligatoria: --band", usageStatus);
  return *band;
}

// The printed log and the summary sheet name a single operator with "###".
std::string defaultSection(const std::optional<LogSummary>& summary) {
  // Without a summary the section is SINGLE; with one, any text other than "###" in that field,
  // even an empty one, gives MULTI.
  return summary && summary->otherOperators != "###" ? "MULTI" : "SINGLE";
}

// The typed texts are UTF-8 and go through cp437, while the station's data from the totals are
// taken without that step. The power needs no conversion: it is empty or one of three ASCII words.
ExportHeader headerOf(const ExportOptions& options, const StoredTotals& totals,
                      const std::optional<LogSummary>& summary,
                      const std::vector<QsoRecord>& records) {
  ExportHeader header;
  header.baseName = options.baseName;
  header.contestName = cp437(options.contestName);
  header.section = options.section ? cp437(*options.section) : defaultSection(summary);
  header.club = cp437(options.club);
  header.power = options.power.value_or("");
  header.points = options.points;
  header.antennaHeight = cp437(options.antennaHeight);
  header.band = chosenBand(options, records);
  header.startDate = totals.startDate;
  header.ownCall = callFolded(totals.ownCall);
  header.ownLocator = totals.ownLocator;
  header.summary = summary;
  return header;
}

// Files written at other times may no longer agree with the log, whose
// contacts the electronic log carries.
void warnOfDisagreement(const ExportedLog& log, const StoredTotals& totals,
                        const std::optional<LogSummary>& summary, std::ostream& err) {
  // Call this before claimPoints: the points must still be the stored QRB for the sums to be
  // comparable. The longest contact is absent when no QRB is above 0, and then the best expected
  // is 0.
  float best = log.longest ? static_cast<float>(log.contacts[*log.longest].points) : 0;
  // The log's total is in whole kilometres, so the stored total is rounded before the comparison.
  // A difference only warns; the export goes on with the log's own figures.
  if (std::lround(totals.qrbTotal) != log.points || totals.qrbBest != best) {
    err << "trafilog-export: attenzione, i totali del .DA1 non sono quelli del log;"
           " si usano quelli del log\n";
  }
  // The count is compared as text, so the field must hold just the digits, "37" for 37 squares.
  if (summary && summary->squareCount != std::to_string(log.squares)) {
    err << "trafilog-export: attenzione, i quadrati del .DA2 non sono quelli del log;"
           " si usano quelli del log\n";
  }
}

// A call the formats cannot carry as stored is written folded and claimed
// all the same; each one is said, with the call as stored.
void reportFoldedCalls(const ExportedLog& log, const StoredTotals& totals, std::ostream& err) {
  // Cuts the trailing blanks. For a call that is empty or all blanks find_last_not_of gives npos,
  // and npos + 1 wraps to 0, which leaves an empty text.
  std::string ownCall = totals.ownCall.substr(0, totals.ownCall.find_last_not_of(' ') + 1);
  if (callFolded(ownCall) != ownCall) {
    err << "trafilog-export: nominativo della stazione \"" << utf8OfCp437(ownCall)
        << "\" scritto come " << callFolded(ownCall) << "\n";
  }
  for (const ExportedContact& contact : log.contacts) {
    if (contact.call() == contact.storedCall()) continue;
    err << "trafilog-export: QSO " << contact.serialSent() << ": nominativo \""
        << utf8OfCp437(contact.storedCall()) << "\" scritto come " << contact.call() << "\n";
  }
}

// When the file is already there, the path findContestFile gives is used again; otherwise the name
// is put together in the contest's directory.
fs::path outputBesideTheLog(const ExportOptions& options, const std::string& extension) {
  std::string name = options.baseName + extension;
  return findContestFile(options.directory, name).value_or(fs::path(options.directory) / name);
}

void exportContest(const ExportOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& base = options.baseName;
  std::error_code error;
  // With the error code the test does not throw: a path that cannot be examined counts as not
  // found.
  if (!fs::is_directory(options.directory, error)) {
    throw ExportError("cartella non trovata: " + options.directory, inputStatus);
  }
  std::vector<QsoRecord> records =
      storedLogRecords(requiredFileBytes(options, base, "log del contest"), base);
  const std::string totalsName = contestTotalsName(base);
  StoredTotals totals = storedTotals(
      requiredFileBytes(options, totalsName, "file dei totali (Fine lavoro)"), totalsName);
  checkNameAgrees(base, totals);
  takeFrequencies(options, records);
  std::optional<LogSummary> summary;
  // Only the absence of this file is accepted. Once found it is read without a catch, so an
  // ExportError from it stops the export, unlike one from the frequency file.
  if (std::optional<fs::path> file = findContestFile(options.directory, logSummaryName(base))) {
    summary = storedSummary(contestFileBytes(*file, logSummaryName(base)), logSummaryName(base));
  }
  ExportHeader header = headerOf(options, totals, summary, records);
  ExportedLog log = exportedLog(records, totals.startDate);
  warnOfDisagreement(log, totals, summary, err);
  reportFoldedCalls(log, totals, err);
  // From here on the points follow the chosen rule instead of the stored QRB.
  claimPoints(log, header.ownLocator, options.points);
  // Never null here: takeWords sets it or throws, and runExport returns before this for help and
  // version.
  const ExportFormat& format = *options.format;
  if (format.check) format.check(header, err);
  std::string text = format.writer(header, log);
  if (options.output == "-") {
    // The flush comes before the test, so that a failure to write buffered text is seen while it
    // can still change the exit status.
    out << text << std::flush;
    if (!out) throw ExportError("impossibile scrivere sullo standard output", inputStatus);
    return;
  }
  if (options.output) {
    writeOutput(*options.output, text);
  } else {
    // A name beside the log was chosen by nobody: whatever was planted there,
    // a link included, is replaced, never written through.
    replaceFile(outputBesideTheLog(options, std::string(format.extension)), text);
  }
}

}  // namespace

// The order of the handlers counts: ExportError and bad_alloc both derive from std::exception, so
// the general handler must stay last or it would hide their message and status.
int runExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  try {
    ExportOptions options = parseExportOptions(arguments);
    if (options.help) {
      out << exportHelpText();
      return 0;
    }
    if (options.version) {
      out << "trafilog-export " TRAFILOG_VERSION "\n";
      return 0;
    }
    exportContest(options, out, err);
    return 0;
  } catch (const ExportError& error) {
    err << "trafilog-export: " << error.what() << "\n";
    return error.status;
  } catch (const std::bad_alloc&) {
    err << "trafilog-export: memoria esaurita\n";
    return inputStatus;
  } catch (const std::exception&) {
    // The library's own texts are English: the program speaks Italian.
    err << "trafilog-export: errore imprevisto\n";
    return inputStatus;
  }
}
