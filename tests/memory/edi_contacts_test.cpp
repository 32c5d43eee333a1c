/*
 * Feeds EDI texts to the parser and compares the start date and the contacts it returns, both as
 * text. The rows cover a regular file, lines to be left out, contacts outside their section and
 * bytes that are no EDI file.
 */
#include "memory/edi_contacts.hpp"

#include <gtest/gtest.h>

namespace {

// Gives one line per contact, so one comparison covers number, order and fields. An empty locator
// leaves a blank at the end of its line.
std::string contactsText(const EdiContacts& log) {
  std::string text;
  for (const EdiContact& contact : log.contacts) {
    text += contestDateText(contact.date) + " " + contact.call + " " + contact.locator + "\n";
  }
  return text;
}

TEST(EdiReading, QsoLinesGiveDateCallAndLocator) {
  // An empty start means that no start date was found. Two-digit years fall on both sides of 2000:
  // 991231 is 31/12/1999 and 000101 is 01/01/2000. The last row passes its length of 10, because a
  // plain literal would end at its leading zero byte.
  const struct {
    const char* what;
    std::string text;
    const char* start;
    const char* contacts;
  } cases[] = {
      {"a file as the export writes it",
       "[REG1TEST;1]\r\nTName=Contest\r\nTDate=20080607;20080608\r\nPCall=I2OWN\r\n"
       "[Remarks]\r\n[QSORecords;2]\r\n"
       "080607;1402;IK2XYZ;1;59;001;59;012;;JN45OT;368;;N;;\r\n"
       "080608;0830;dl/ik2xy/p;1;59;002;59;003;;jn55aa;500;;;;\r\n",
       "07/06/2008", "07/06/2008 IK2XYZ JN45OT\n08/06/2008 DL/IK2XY/P JN55AA\n"},
      {"a line with a bad date, a bad call or too few fields is left out; a bad locator is none",
       "TDate=19991231;20000101\n[QSORecords;5]\n991231;2300;I1ABC;1;59;1;59;1;;JN35AB;1\n"
       "000101;0010;I1DEF;1;59;1;59;1;;JN35\n001301;0010;I1BAD;1;59;1;59;1;;JN35AB;1\n"
       "000101;0010;I1 X;1;59;1;59;1;;JN35AB;1\n000101;0010;I1SHORT;1;59\n",
       "31/12/1999", "31/12/1999 I1ABC JN35AB\n01/01/2000 I1DEF \n"},
      {"lines outside the QSO section are no contacts",
       "TDate=20080607;20080608\n[Remarks]\n080607;1402;IK2XYZ;1;59;001;59;012;;JN45OT;368\n",
       "07/06/2008", ""},
      {"no start date", "[QSORecords;1]\n080607;1402;IK2XYZ;1;59;001;59;012;;JN45OT;368\n", "",
       "07/06/2008 IK2XYZ JN45OT\n"},
      {"not an EDI file at all", std::string("\x00\xFF;;;\n[QSO", 10), "", ""},
  };
  for (const auto& c : cases) {
    EdiContacts log = parseEdiContacts(c.text);
    EXPECT_EQ(log.startDate ? contestDateText(*log.startDate) : "", c.start) << c.what;
    EXPECT_EQ(contactsText(log), c.contacts) << c.what;
  }
}

}  // namespace
