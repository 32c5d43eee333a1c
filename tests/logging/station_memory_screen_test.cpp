/*
 * Drives scripted logging sessions and checks what the station memory writes on the QSO entry
 * screen and on the index. Each test first puts its contest, history or EDI files into the
 * session's directory, then runs the set-up, waits for the memory's build and lets the session
 * consume further keys. Typing only queues keys; they take effect at the next run, which must
 * start from the place the previous one returned. A run stops where its keys are used up, so the
 * last key typed decides which screen is left to compare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "logging/logging_session.hpp"
#include "memory/station_recall.hpp"
#include "records/contest_totals_file.hpp"
#include "records/number_text.hpp"
#include "support/screen_picture.hpp"

namespace {

// The serial is added to 590000 to make the report sent, so serial 1 gives "590001" and serial 2
// gives "590002". The time, the report received and the last field are the same in each record,
// because these tests look at calls and locators.
std::string recordOf(const char* call, const char* locator, int serial) {
  return formatQsoRecord(
      {"1200", call, std::to_string(590000 + serial), "590001", locator, " 100"});
}

// An earlier contest of 12 June 2008 with its whole totals file: IK2XYZ at
// JN45OT, I1ABC at JN35AB.
void writeEarlierContest(const LoggingSession& session) {
  // The name holds the day, the month and the year's last digit, so 12 June 2008 becomes V12'06'8.
  // The unnamed stream closes at the end of the statement, which puts the records on disk before
  // the set-up starts. I4ZZZ is there as a second call that must not turn up in searches for
  // IK2XYZ.
  std::ofstream(session.dir / "V12'06'8", std::ios::binary)
      << recordOf("IK2XYZ", "JN45OT", 1) + recordOf("I4ZZZ", "JN54AB", 2);
  // The totals give the year in full, which the single digit in the file name cannot; the screens
  // below show it as 12/06/2008.
  std::ofstream(session.dir / "V12'06'8.DA1", std::ios::binary)
      << encodeContestTotals({"2008", "06", "12", "I1ABC ", "JN63GM", " 200", " 2", "X", " 100"});
}

// Waits, with a limit, for the memory's build to be done.
bool memoryBuilt(const LoggingSession& session) {
  // The pointer is tested first because it may still be null, and the short circuit keeps ready()
  // from being called through it.
  auto built = [&session] {
    return session.state.stationRecall && session.state.stationRecall->build.ready();
  };
  // The steady clock cannot be set back or forward, so the limit stays 20 seconds even if the
  // system's time changes meanwhile.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Asks every 5 milliseconds or so instead of spinning, and leaves the loop as soon as the build
  // is done, so the limit costs time only on failure.
  while (!built() && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asked once more after the loop, so a build that ends during the last sleep still counts. A
  // timeout gives false and leaves the caller to report it.
  return built();
}

// The set-up, then the wait for the memory's build; the keys typed
// afterwards reach the index.
Next setUpAndAwaitMemory(LoggingSession& session) {
  // The set-up's keys have to be queued before the run that reads them; that run ends when they
  // are used up and returns the place to go on from.
  session.typeSetUp();
  Next next = session.run({Screen::setUpContest});
  // A fatal assertion cannot stand in a function that returns a value, so a timeout is recorded
  // here and the test goes on to its own checks.
  EXPECT_TRUE(memoryBuilt(session));
  return next;
}

// The same, then "1" at the index: the keys typed afterwards are those of
// QSO entry.
Next setUpWithMemory(LoggingSession& session) {
  Next next = setUpAndAwaitMemory(session);
  // The key waits in the queue until the caller runs the session with the returned place. Whatever
  // the caller types before that run follows the "1" directly.
  session.console.type("1");
  return next;
}

// The keys after the call up to the confirmation: the clock's time, the
// proposed reports and the locator.
void typeUpToConfirmation(LoggingSession& session, const char* call, const char* locator) {
  // Stops short of the answer to the confirmation, so a caller can either look at the screen there
  // or add "S" to store the contact.
  session.console.line(call);
  // Three empty answers accept what the screen proposes: 1330 for the time, then 590001 and 590000
  // for the reports of a first contact.
  session.console.enter();
  session.console.enter();
  session.console.enter();
  session.console.line(locator);
}

// Row 9 from column 3 to 78, UTF-8, trailing blanks dropped.
std::string row9(const LoggingSession& session) {
  // The frame's "║" takes three bytes in UTF-8 and the degree sign two, so columns cannot be used
  // as byte offsets. The row is cut at the frame characters themselves.
  std::string row = session.console.rowUtf8(9);
  // Skips the left frame character and the blank in column 2, which leaves the text starting at
  // column 3.
  row = row.substr(row.find("║") + std::string("║").size() + 1);
  row = row.substr(0, row.rfind("║"));
  // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is the
  // empty string that the tests compare with.
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

}  // namespace

// Only the call is typed, so the run stops at the time question with row 9 already filled. The
// bearing and distance are those from the own locator JN63GM to the stored JN45OT, and the date is
// that of the earlier contest.
TEST(StationMemoryScreen, AKnownCallShowsItsLocatorBeforeTheTimeIsAsked) {
  LoggingSession session;
  writeEarlierContest(session);
  Next next = setUpWithMemory(session);
  session.console.line("IK2XYZ");
  session.run(next);
  // The picture begins after the line break that opens the raw string, so its ninth line is screen
  // row 9. The empty line at the end stands for row 25.
  EXPECT_TRUE(screenIs(session.console, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -                     ║
╠═ Versione 1.0  dic. 2026 ════════════════════════════════════════════════════╣
║                             C O N T E S T VHF                    per Linux   ║
║                   ╔══════════════════════════════════════╗                   ║
║                   ║             INPUT   QSO              ║                   ║
║                   ╚══════════════════════════════════════╝                   ║
║                     QSO  Nr.      :  1                                       ║
║ Noto JN45OT 315° 367 Km, 1 contest, ultimo 12/06/2008                        ║
║                   Call  ( M = MENU )    ? IK2XYZ                             ║
║                   Ora (xxxx) (C = CALL) ? 1330                               ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║ ╔════════════════════════════════════╦═════════════════════════════════════╗ ║
║ ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║ ║
║ ║   Qrb medio  : 0                   ║                                     ║ ║
║ ║   Qrb max    : 0                   ║                                     ║ ║
║ ║   Qrb ultimo : 0                   ║                                     ║ ║
║ ║   Qso numero : 0                   ║                                     ║ ║
║ ║   Qso doppi  : 0                   ║                                     ║ ║
║ ╚════════════════════════════════════╩═════════════════════════════════════╝ ║
╚══════════════════════════════════════════════════════════════════════════════╝

)"));
  // The picture holds text without colours, so the colour of the row's first letter, in column 3,
  // is asked for separately.
  EXPECT_EQ(session.console.colourAt(9, 3), (std::pair<int, int>{11, 0}));
}

// IK2XYW differs from the stored IK2XYZ in its last letter alone, which is near enough to be
// offered, while I4ZZZ is not. The entry still moves on to the time question, so the hint does not
// hold up the contact.
TEST(StationMemoryScreen, AnUnknownCallShowsTheSimilarOnes) {
  LoggingSession session;
  writeEarlierContest(session);
  Next next = setUpWithMemory(session);
  session.console.line("IK2XYW");
  session.run(next);
  EXPECT_TRUE(screenIs(session.console, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -                     ║
╠═ Versione 1.0  dic. 2026 ════════════════════════════════════════════════════╣
║                             C O N T E S T VHF                    per Linux   ║
║                   ╔══════════════════════════════════════╗                   ║
║                   ║             INPUT   QSO              ║                   ║
║                   ╚══════════════════════════════════════╝                   ║
║                     QSO  Nr.      :  1                                       ║
║ Simili IK2XYZ                                                                ║
║                   Call  ( M = MENU )    ? IK2XYW                             ║
║                   Ora (xxxx) (C = CALL) ? 1330                               ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║ ╔════════════════════════════════════╦═════════════════════════════════════╗ ║
║ ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║ ║
║ ║   Qrb medio  : 0                   ║                                     ║ ║
║ ║   Qrb max    : 0                   ║                                     ║ ║
║ ║   Qrb ultimo : 0                   ║                                     ║ ║
║ ║   Qso numero : 0                   ║                                     ║ ║
║ ║   Qso doppi  : 0                   ║                                     ║ ║
║ ╚════════════════════════════════════╩═════════════════════════════════════╝ ║
╚══════════════════════════════════════════════════════════════════════════════╝

)"));
}

// No ENTER follows the letters, so the run stops inside the call field and row 9 shows the check
// made while typing. The field keeps the small letters as typed, yet they match the stored
// capitals.
TEST(StationMemoryScreen, ThePartialCheckFollowsEachKeyFromTheThird) {
  LoggingSession session;
  writeEarlierContest(session);
  Next next = setUpWithMemory(session);
  session.console.type("ik2x");
  session.run(next);
  EXPECT_TRUE(screenIs(session.console, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -                     ║
╠═ Versione 1.0  dic. 2026 ════════════════════════════════════════════════════╣
║                             C O N T E S T VHF                    per Linux   ║
║                   ╔══════════════════════════════════════╗                   ║
║                   ║             INPUT   QSO              ║                   ║
║                   ╚══════════════════════════════════════╝                   ║
║                     QSO  Nr.      :  1                                       ║
║ IK2XYZ                                                                       ║
║                   Call  ( M = MENU )    ? ik2x                               ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║ ╔════════════════════════════════════╦═════════════════════════════════════╗ ║
║ ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║ ║
║ ║   Qrb medio  : 0                   ║                                     ║ ║
║ ║   Qrb max    : 0                   ║                                     ║ ║
║ ║   Qrb ultimo : 0                   ║                                     ║ ║
║ ║   Qso numero : 0                   ║                                     ║ ║
║ ║   Qso doppi  : 0                   ║                                     ║ ║
║ ╚════════════════════════════════════╩═════════════════════════════════════╝ ║
╚══════════════════════════════════════════════════════════════════════════════╝

)"));
  // The field starts at column 45, so after four letters the cursor belongs at 49. Drawing row 9
  // must put it back there, or the next letter would appear in the wrong place.
  EXPECT_EQ(session.console.cursorRow, 10);
  EXPECT_EQ(session.console.cursorColumn, 49) << "the cursor stays in the field";

  // Fewer than three characters show nothing, also when backspaces bring the text back there:
  // "IK2X" less two is "IK", and "XYZ" less one is "XY". "2XY" shows that a match may lie inside
  // the call, and "I4ZQ" that a match is withdrawn when a further letter breaks it.
  const std::pair<std::string, const char*> typed[] = {
      {"IK", ""},       {"IK2", "IK2XYZ"}, {"IK2X\b\b", ""}, {"2XY", "IK2XYZ"},
      {"i4z", "I4ZZZ"}, {"I4ZQ", ""},      {"XYZ\b", ""},    {"Z", ""},
  };
  // Each entry gets a session of its own, since without an ENTER its letters would stay in the
  // call field and run into the next entry's.
  for (const auto& [keys, shown] : typed) {
    LoggingSession typing;
    writeEarlierContest(typing);
    Next entry = setUpWithMemory(typing);
    typing.console.type(keys);
    typing.run(entry);
    EXPECT_EQ(row9(typing), shown) << keys;
  }
}

// The typed JN45OU differs from the known JN45OT in the last letter, which is enough for the
// warning. Azimuth and distance, 316° and 370 Km, follow the typed locator, while row 9 keeps the
// 315° and 367 Km of the known one.
TEST(StationMemoryScreen, ALocatorUnlikeTheKnownOneIsSaidBeforeTheConfirmation) {
  LoggingSession session;
  writeEarlierContest(session);
  Next next = setUpWithMemory(session);
  typeUpToConfirmation(session, "IK2XYZ", "JN45OU");
  session.run(next);
  EXPECT_TRUE(screenIs(session.console, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -                     ║
╠═ Versione 1.0  dic. 2026 ════════════════════════════════════════════════════╣
║                             C O N T E S T VHF                    per Linux   ║
║                   ╔══════════════════════════════════════╗                   ║
║                   ║             INPUT   QSO              ║                   ║
║                   ╚══════════════════════════════════════╝                   ║
║                     QSO  Nr.      :  1                                       ║
║ Noto JN45OT 315° 367 Km, 1 contest, ultimo 12/06/2008                        ║
║                   Call  ( M = MENU )    ? IK2XYZ                             ║
║                   Ora (xxxx) (C = CALL) ? 1330                               ║
║                   Azimut         316°     Qrb   370 Km                       ║
║                   Rst Send     ? 590001 Diverso dal noto JN45OT              ║
║                   Rst Rec      ? 590000                                      ║
║                   WW Loc.      ? JN45OU                Ok  [ S/N ]  ?        ║
║ ╔════════════════════════════════════╦═════════════════════════════════════╗ ║
║ ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║ ║
║ ║   Qrb medio  : 0                   ║                                     ║ ║
║ ║   Qrb max    : 0                   ║                                     ║ ║
║ ║   Qrb ultimo : 0                   ║                                     ║ ║
║ ║   Qso numero : 0                   ║                                     ║ ║
║ ║   Qso doppi  : 0                   ║                                     ║ ║
║ ╚════════════════════════════════════╩═════════════════════════════════════╝ ║
╚══════════════════════════════════════════════════════════════════════════════╝

)"));
  // Column 43 is the first letter of the warning, which stands on the row of the report sent, one
  // blank after 590001.
  EXPECT_EQ(session.console.colourAt(13, 43), (std::pair<int, int>{28, 0})) << "blinking";
  EXPECT_EQ(session.console.beeps, 0) << "the locator was accepted";

  // The first session has used up its keys at the confirmation, where the picture was taken. A
  // second one repeats the entry and answers "S", to see what reaches the file.
  LoggingSession confirmed;
  writeEarlierContest(confirmed);
  Next entry = setUpWithMemory(confirmed);
  typeUpToConfirmation(confirmed, "IK2XYZ", "JN45OU");
  confirmed.console.type("S");
  confirmed.run(entry);
  // V05'06'6 is the log of the contest being entered, apart from the seeded V12'06'8. The expected
  // record is made with an empty last field, so the comparison stops at byte 32 and covers the
  // earlier fields up to the locator.
  EXPECT_EQ(confirmed.fileBytes("V05'06'6").substr(0, 32),
            formatQsoRecord({"1330", "IK2XYZ", "590001", "590000", "JN45OU", ""}).substr(0, 32))
      << "stored as typed";
}

// The message on row 9 starts at column 15, while the memory's text starts at column 3. Without
// blanking, "Noto JN45OT" would remain to the left of the message, and the picture would show it.
TEST(StationMemoryScreen, AKeptDuplicatesStoreBlanksTheRowFirst) {
  LoggingSession session;
  writeEarlierContest(session);
  Next next = setUpWithMemory(session);
  session.typeContact("IK2XYZ", "JN45OT");
  session.console.line("IK2XYZ");
  // This first "S" answers the question about the duplicate and keeps the contact; the one after
  // the locator confirms the entry. The run then stops at "Premi ENTER", with the statistics still
  // those of the first contact.
  session.console.type("S");
  session.console.enter();
  session.console.enter();
  session.console.enter();
  session.console.line("JN45OT");
  session.console.type("S");
  session.run(next);
  EXPECT_TRUE(screenIs(session.console, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -                     ║
╠═ Versione 1.0  dic. 2026 ════════════════════════════════════════════════════╣
║                             C O N T E S T VHF                    per Linux   ║
║                   ╔══════════════════════════════════════╗                   ║
║                   ║             INPUT   QSO              ║                   ║
║                   ╚══════════════════════════════════════╝                   ║
║                     QSO  Nr.      :  2                                       ║
║             IL QSO RIMANE INSERITO MA NON VIENE CONTEGGIATO :                ║
║                   Call  ( M = MENU )    ? IK2XYZ                             ║
║                   Ora (xxxx) (C = CALL) ? 1330                               ║
║                   Azimut         315°     Qrb     0 Km                       ║
║                   Rst Send     ? 590002                                      ║
║                   Rst Rec      ? 590000                                      ║
║                   WW Loc.      ? JN45OT                 Premi ENTER :        ║
║ ╔════════════════════════════════════╦═════════════════════════════════════╗ ║
║ ║   Qrb totale : 367                 ║  DATI QSO:  ULTIMO:     MAX: 367 Km ║ ║
║ ║   Qrb medio  : 367                 ║  Call      :IK2XYZ       IK2XYZ     ║ ║
║ ║   Qrb max    : 367                 ║  UTC       :1330         1330       ║ ║
║ ║   Qrb ultimo : 367                 ║  Rst send  :590002       590001     ║ ║
║ ║   Qso numero : 1                   ║  Rst rec   :590000       590000     ║ ║
║ ║   Qso doppi  : 0                   ║  WW-locator:JN45OT       JN45OT     ║ ║
║ ╚════════════════════════════════════╩═════════════════════════════════════╝ ║
╚══════════════════════════════════════════════════════════════════════════════╝

)"));
}

// The hint belongs to the call in hand, so it must go when that call is given up, whether at the
// time question or at the confirmation. The third case enters another call for which the memory
// has neither a match nor a similar one, so the row must stay blank.
TEST(StationMemoryScreen, TheRowIsBlankedWhenTheContactStartsAgain) {
  const struct {
    const char* what;
    std::vector<const char*> lines;  // after the call, each a line
    const char* keys;                // then typed
  } cases[] = {
      {"C at the time", {"C"}, ""},
      {"N at the confirmation", {"", "", "", "JN45OT"}, "N"},
      {"C, then a call nothing is known of", {"C", "I9NONE"}, ""},
  };
  for (const auto& c : cases) {
    LoggingSession session;
    writeEarlierContest(session);
    Next next = setUpWithMemory(session);
    session.console.line("IK2XYZ");
    // Empty strings in the list are plain ENTERs that accept the proposed value, so the second
    // case reaches the confirmation with three of them and a locator.
    for (const char* line : c.lines) session.console.line(line);
    session.console.type(c.keys);
    session.run(next);
    EXPECT_EQ(row9(session), "") << c.what;
  }
}

// The U and S files bear the same date as this session's V05'06'6, which makes them other bands of
// the contest in progress. They add "Gia' in" parts and supply the newest locator, but the count
// stays at 1 contest and the date at 2008.
TEST(StationMemoryScreen, TheOtherBandsOfThisContestAndTheirLocators) {
  LoggingSession session;
  writeEarlierContest(session);
  std::ofstream(session.dir / "U05'06'6", std::ios::binary)
      << recordOf("IK2XYZ", "JN45OS", 1) + recordOf("I1NEW", "JN44AA", 2);
  std::ofstream(session.dir / "S05'06'6", std::ios::binary) << recordOf("IK2XYZ", "JN45OS", 1);
  Next next = setUpWithMemory(session);
  // JN45OT is what the 2008 log holds, but UHF has the newer JN45OS, so the warning names UHF
  // instead of the known locator.
  typeUpToConfirmation(session, "IK2XYZ", "JN45OT");
  session.run(next);
  // The other bands' locator is the latest; the text stops at column 78.
  EXPECT_EQ(row9(session),
            "Noto JN45OS 315° 363 Km, 1 contest, ultimo 12/06/2008; Gia' in UHF JN45OS; G");
  // The last four bytes are the blank of column 79 and the three-byte frame character. They show
  // that the text, cut after 76 characters, has not run over the frame.
  EXPECT_EQ(session.console.rowUtf8(9).substr(session.console.rowUtf8(9).size() - 4), " ║");
  EXPECT_EQ(session.console.row(13, 43, 63), "Diverso da UHF JN45OS");

  // With no earlier contest in this session, I1NEW is found on UHF alone, so the row starts
  // directly with "Gia'" and has no "Noto" part.
  LoggingSession newOne;
  std::ofstream(newOne.dir / "U05'06'6", std::ios::binary) << recordOf("I1NEW", "JN44AA", 1);
  Next entry = setUpWithMemory(newOne);
  newOne.console.line("I1NEW");
  newOne.run(entry);
  EXPECT_EQ(row9(newOne), "Gia' in UHF JN44AA");
}

// The archive's calls are marked "(archivio)" and have no contest count or date, while the EDI log
// counts as a contest. The four-character JN54 is shown without bearing or distance. For I5EDI the
// date is 8 June, the second of the two TDate days and the day of the contact.
TEST(StationMemoryScreen, CallsOnlyInTheCallHistoryOrAnEdiFile) {
  const std::pair<const char*, const char*> calls[] = {
      {"I1ARC", "Noto JN35AB 291° 545 Km (archivio)"},
      {"I1BIG", "Noto JN54 (archivio)"},
      {"I5EDI", "Noto JN53AA 256° 210 Km, 1 contest, ultimo 08/06/2008"},
  };
  for (const auto& [call, shown] : calls) {
    LoggingSession session;
    std::ofstream(session.dir / "storico.csv")
        << "!!Order!!,Call,Loc1\r\nI1ARC,JN35AB\r\nI1BIG,JN54\r\n";
    // The path is set before the set-up, so it is in place when the memory is built. The variable
    // belongs to the whole process; the final 1 makes each pass replace the path left by the one
    // before.
    setenv("TRAFILOG_CALL_HISTORY", (session.dir / "storico.csv").c_str(), 1);
    // In an EDI contact line the fields are parted by semicolons; the call is the third and the
    // locator the tenth, after an empty ninth.
    std::ofstream(session.dir / "old.edi") << "TDate=20080607;20080608\r\n[QSORecords;1]\r\n"
                                              "080608;1200;I5EDI;1;59;1;59;1;;JN53AA;1\r\n";
    Next next = setUpWithMemory(session);
    session.console.line(call);
    session.run(next);
    EXPECT_EQ(row9(session), shown) << call;
  }
}

// The notice about an unusable call history is given once, with one beep, and goes at the next
// key. These checks stay on the index, so no "1" is typed.
TEST(StationMemoryScreen, TheCallHistoryNoticeStandsOnTheIndexUntilAKey) {
  LoggingSession session;
  // The column names are there but the leading !!Order!! mark is not, which is what the notice
  // complains of.
  std::ofstream(session.dir / "storico.csv") << "Call,Loc1\r\nI1ARC,JN35AB\r\n";
  setenv("TRAFILOG_CALL_HISTORY", (session.dir / "storico.csv").c_str(), 1);
  setUpAndAwaitMemory(session);
  // However soon the build ended, the index's wait shows the notice.
  session.run(indexAt(IndexStage::stats));
  const char* notice = "Archivio nominativi senza riga !!Order!! o colonna Call";
  // The notice is 55 characters long and so fills columns 3 to 57 exactly.
  EXPECT_EQ(session.console.row(15, 3, 57), notice);
  EXPECT_EQ(session.console.colourAt(15, 3), (std::pair<int, int>{14, 4}));
  EXPECT_EQ(session.console.beeps, 1);

  session.console.type("9");  // no choice: it beeps, and the notice goes
  session.run(indexAt(IndexStage::stats));
  // Checks 75 columns, more than the notice took, so nothing of it can be left at either end.
  EXPECT_EQ(session.console.row(15, 3, 77), std::string(75, ' '));
  EXPECT_EQ(session.console.beeps, 2);

  // A restore builds the memory again and says nothing more.
  session.console.type("3 ");
  session.run(indexAt(IndexStage::stats));
  // Stops the test if the second build does not end, since the checks below would prove nothing
  // while a notice could still be on its way.
  ASSERT_TRUE(memoryBuilt(session));
  // Counted after the restore has run, so beeps made up to here do not matter; the next pass
  // through the index must add none.
  const int beeps = session.console.beeps;
  session.run(indexAt(IndexStage::stats));
  EXPECT_EQ(session.console.row(15, 3, 77), std::string(75, ' '));
  EXPECT_EQ(session.console.beeps, beeps);
}
