/*
 * Builds the fixed-width text for a beam heading and for the line that adds the QRB.
 */
#include "logging/heading_text.hpp"

#include "platform/cp437.hpp"
#include "records/number_text.hpp"

std::string headingText(std::optional<int> degrees) {
  if (!degrees) return std::string(4, ' ');
  // The leading blanks bring 7 to three cells.
  return lastCharacters("   " + std::to_string(*degrees), 3) + cp437("°");
}

std::string headingAndQrbLine(std::optional<int> degrees, float qrb) {
  return fitted("Azimut", 15) + headingText(degrees) + "     Qrb " +
         lastCharacters("     " + numberText(qrb), 5) + " Km";
}
