// SIGKILL at twenty moments of one contest, each followed by a new start,
// the same set-up and a restore: the log holds every confirmed contact, whole
// and in order, and the restored statistics agree with it.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "e2e/contest_steps.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace {

using Session = std::unique_ptr<TmuxSession>;

// What the log must hold: the confirmed contacts in order.
struct Expected {
  std::vector<std::string> records;
  int dupes = 0;
  // Numbers count from 1: with no record it gives 1, with seven it gives 8.
  int next() const { return static_cast<int>(records.size()) + 1; }
  std::string bytes() const {
    std::string all;
    for (const std::string& record : records) all += record;
    return all;
  }
};

// The last letter changes fastest: 1 gives "I2AB", 27 gives "I2BB". Calls repeat only after 676
// numbers, so in this drill a call comes twice in the log only where a moment types callOf(1) on
// purpose.
std::string callOf(int number) {
  return std::string("I2") + static_cast<char>('A' + number / 26 % 26) +
         static_cast<char>('A' + number % 26);
}

// Pads to four digits: 1 gives "0801". The result is a real time of day only up to 59 ("0859"),
// well above the number of contacts logged here.
std::string timeOf(int number) {
  std::string time = std::to_string(800 + number);
  return std::string(4 - time.size(), '0') + time;
}

class KillDrill : public ::testing::Test {
 protected:
  Session start() {
    Session session = std::make_unique<TmuxSession>(dir.path());
    steps::startContest(*session);
    return session;
  }

  void kill(Session& session) {
    // A pid of 0 or below would make ::kill signal a whole process group instead of the one
    // program.
    ASSERT_GT(session->programPid(), 0);
    ASSERT_EQ(::kill(session->programPid(), SIGKILL), 0);
    // The program must be gone before restart reads the files it was writing.
    ASSERT_TRUE(session->waitForExit().has_value());
    ++kills;
    session.reset();
  }

  // One counted contact at the entry of the next number.
  void confirm(TmuxSession& session) {
    int number = expected.next();
    // A fatal failure returns before the push, so `expected` gains only contacts whose steps
    // passed.
    ASSERT_NO_FATAL_FAILURE(steps::logContact(session, number, callOf(number), timeOf(number)));
    expected.records.push_back(steps::record(number, callOf(number), timeOf(number)));
  }

  // ASSERT macros need a void function, so the moments and restart, which return values, wait
  // through this one. A failure leaves only atEntry; its caller runs on until the loop checks
  // HasFatalFailure.
  void atEntry(TmuxSession& session, const std::string& shown) {
    ASSERT_TRUE(session.waitFor(shown)) << session.screen();
  }

  // After the kill: a new start, the log checked, restored, back at entry.
  // `maybeStored` is the contact whose "S" was the last key before the kill.
  Session restart(const std::string& maybeStored = {}) {
    // Read before the new start, so the comparison sees what the kill left behind.
    std::string log = fileBytes(dir / steps::logName);
    // The kill may fall before or after the store, and both are accepted: with 7 confirmed
    // contacts the log may hold 259 bytes or 8 * 37 = 296. Only at 296 does the contact join
    // `expected`; a record cut short matches neither size and fails the comparison below.
    if (!maybeStored.empty() && log.size() == (expected.records.size() + 1) * 37) {
      expected.records.push_back(maybeStored);
      ++inFlightStored;
    }
    EXPECT_EQ(log, expected.bytes()) << "after kill " << kills;
    Session session = start();
    int count = static_cast<int>(expected.records.size());
    steps::restore(*session, count);
    // A kept duplicate adds nothing to the total: 12 records with one duplicate give 11 * 161 =
    // 1771. The space after each awaited number keeps a longer number from matching.
    int counted = count - expected.dupes;
    EXPECT_TRUE(session->waitFor("Qrb totale : " + std::to_string(161 * counted) + " "))
        << session->screen();
    EXPECT_TRUE(session->waitFor("Qso doppi  : " + std::to_string(expected.dupes) + " "))
        << session->screen();
    session->type("1");
    atEntry(*session, "QSO  Nr.      :  " + std::to_string(count + 1) + " ");
    return session;
  }

  TempDir dir;
  Expected expected;
  int kills = 0;
  int inFlightStored = 0;
};

}  // namespace

TEST_F(KillDrill, TwentyKillsLoseNoConfirmedContact) {
  Session session = start();
  session->type("1");
  // Each moment confirms a contact, goes to its moment and is killed there;
  // it gives the contact whose "S" may have been the last key.
  std::vector<std::pair<std::string, std::function<std::string()>>> moments;
  auto partOfContact = [&](const std::string& keys, const std::string& shown) {
    // `keys` and `shown` are copied because they end with the outer call, long before the moment
    // runs. The session is held by reference, since every restart replaces it.
    return [&, keys, shown] {
      confirm(*session);
      session->type(keys);
      atEntry(*session, shown);
      return std::string();
    };
  };
  auto rightAfterS = [&] {
    confirm(*session);
    // Taken when the moment runs, after confirm, so the same lambda serves at several places in
    // the list. The record is returned and not pushed: only restart can tell from the log whether
    // it was stored.
    int number = expected.next();
    steps::typeContact(*session, callOf(number), timeOf(number), "JN53GM");
    atEntry(*session, "Ok  [ S/N ]");
    session->type("S");
    return steps::record(number, callOf(number), timeOf(number));
  };
  auto toFine = [&](const std::string& keys, const std::string& shown) {
    return [&, keys, shown] {
      confirm(*session);
      session->type("M\r");
      atEntry(*session, "[ ? ] QUALE");
      session->type("4");
      atEntry(*session, "CONFERMI FINE LAVORO");
      session->type(keys);
      // With no text to wait for, the kill follows the last key at once.
      if (!shown.empty()) atEntry(*session, shown);
      return std::string();
    };
  };
  moments.emplace_back("call typed", partOfContact("I9ZZZ", "I9ZZZ"));
  moments.emplace_back("time question", partOfContact("I9ZZZ\r", "Ora (xxxx)"));
  moments.emplace_back("report sent", partOfContact("I9ZZZ\r0900\r", "Rst Send"));
  moments.emplace_back("report received", partOfContact("I9ZZZ\r0900\r\r", "Rst Rec"));
  moments.emplace_back("locator", partOfContact("I9ZZZ\r0900\r\r\rJN5", "JN5"));
  moments.emplace_back("confirmation", partOfContact("I9ZZZ\r0900\r\r\rJN53GM\r", "Ok  [ S/N ]"));
  moments.emplace_back("right after S", rightAfterS);
  moments.emplace_back("after the store", [&] {
    confirm(*session);
    return std::string();
  });
  moments.emplace_back("index", partOfContact("M\r", "[ ? ] QUALE"));
  moments.emplace_back("duplicate question",
                       partOfContact(callOf(1) + "\r", "INSERIRE UGUALMENTE NEL LOG"));
  // The first call is logged again under a new number. "Premi ENTER" is awaited before the kill,
  // so the record is pushed here and restart has nothing left to decide.
  moments.emplace_back("kept duplicate, before its Enter", [&] {
    confirm(*session);
    int number = expected.next();
    session->type(callOf(1) + "\r");
    atEntry(*session, "INSERIRE UGUALMENTE NEL LOG");
    session->type("S");
    session->type(timeOf(number) + "\r\r\rJN53GM\r");
    atEntry(*session, "Ok  [ S/N ]");
    session->type("S");
    atEntry(*session, "Premi ENTER");
    // Confirmed with "S": the contact must already be on disk.
    expected.records.push_back(steps::record(number, callOf(1), timeOf(number), "JN53GM", 0));
    ++expected.dupes;
    return std::string();
  });
  moments.emplace_back("right after S again", rightAfterS);
  moments.emplace_back("end of work question", toFine("", ""));
  moments.emplace_back("right after S at the end of work", toFine("S", ""));
  moments.emplace_back("end of work done", [&] {
    // toFine only builds the moment; the second pair of parentheses runs it.
    toFine("S", "PREMI UN TASTO:")();
    // The backup copy and the totals are complete before the key.
    std::string log = fileBytes(dir / steps::logName);
    EXPECT_EQ(fileBytes(dir / (steps::logName + ".BAK")), log);
    std::string totals = fileBytes(dir / (steps::logName + ".DA1"));
    // The line ends on both sides make the count match a whole line, so 15 is not found inside
    // 150.
    EXPECT_NE(totals.find("\r\n " + std::to_string(expected.records.size()) + "\r\n"),
              std::string::npos)
        << totals;
    return std::string();
  });
  moments.emplace_back("contest set-up", [&] {
    confirm(*session);
    // This moment kills once itself, to get a new start, and the loop then kills in the middle of
    // the set-up. start() would carry the set-up through, so the steps are typed here.
    kill(session);
    session = std::make_unique<TmuxSession>(dir.path());
    steps::passPreface(*session);
    session->type("1");
    atEntry(*session, "IMMISSIONE ORA UTC");
    session->type("N");
    atEntry(*session, "NOMINATIVO");
    session->type("I1AB\rJN63GM\r05\r06\r2008\r");
    atEntry(*session, "GAMMA");
    return std::string();
  });
  moments.emplace_back("restore pause", [&] {
    confirm(*session);
    kill(session);
    session = start();
    session->type("3");
    atEntry(*session, "Premi un tasto per proseguire");
    return std::string();
  });
  // Without the wait for the copies question, the kill falls right after the "P" that starts the
  // print.
  auto toPrintRun = [&](const std::string& operatorFile, bool waitForCopies) {
    return [&, operatorFile, waitForCopies] {
      toFine("S", "PREMI UN TASTO:")();
      session->press("Enter");
      atEntry(*session, "SCEGLI L'OPZIONE");
      session->type("2");
      atEntry(*session, "LASER O AD AGHI");
      session->type("LI1AB\rJN63GM\rI05\r06\r2008\rVF1A\r/\r1\r");
      atEntry(*session, "TUTTO OK");
      session->type("S");
      atEntry(*session, "2) DATI NUOVI");
      session->type("2");
      atEntry(*session, "Nome  e  Cognome");
      session->type(
          "Mario Rossi\rVia Roma 12\r20100 Milano\rMI\rMonte Penice\rPV\rIC-9700\r"
          "GS-35B\r500\r4X17EL\r" +
          operatorFile + "\rS");
      atEntry(*session, "DATI MEMORIZZATI : PREMI ENTER");
      session->type(std::string(11, '\r') + "SC2");
      atEntry(*session, "STAMPA REINDIRIZZATA SU FILE :");
      session->type("P");
      if (waitForCopies) atEntry(*session, "Un'altra copia");
      return std::string();
    };
  };
  moments.emplace_back("print run just started", toPrintRun("kill1", false));
  moments.emplace_back("further-copies question", toPrintRun("kill2", true));
  moments.emplace_back("right after S, third", rightAfterS);
  moments.emplace_back("a second call typed", partOfContact("I9Y", "I9Y"));

  for (auto& [name, moment] : moments) {
    SCOPED_TRACE(name);
    std::string maybeStored = moment();
    ASSERT_FALSE(HasFatalFailure());
    kill(session);
    // The backup need not exist yet. Only whole records are asked of it here; the moment "end of
    // work done" compares it with the log.
    if (std::filesystem::exists(dir / (steps::logName + ".BAK"))) {
      EXPECT_EQ(fileBytes(dir / (steps::logName + ".BAK")).size() % 37, 0u);
    }
    session = restart(maybeStored);
    ASSERT_FALSE(HasFatalFailure());
  }
  std::string log = fileBytes(dir / steps::logName);
  int lost = 0;
  for (std::size_t n = 0; n < expected.records.size(); ++n) {
    // Record n starts at byte n * 37, the third at 74. This goes over the final log, after every
    // restart has had its chance to alter it.
    if (log.compare(n * 37, 37, expected.records[n]) != 0) ++lost;
  }
  EXPECT_EQ(lost, 0);
  std::cout << "kill drill: " << kills << " kills, " << expected.records.size()
            << " contacts confirmed (" << inFlightStored << " stored in the instant of the kill), "
            << lost << " lost\n";
  // The 21 moments give one kill each, and the set-up and restore pause moments one more: 23 when
  // all pass.
  EXPECT_GE(kills, 20);
  RecordProperty("kills", kills);
}
