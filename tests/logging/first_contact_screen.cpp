/*
 * Joins three pieces of text into one picture: heading, the caller's entry rows and the box of
 * zero statistics, then passes the whole to framed.
 */
#include "logging/first_contact_screen.hpp"

#include "support/screen_picture.hpp"

namespace {

constexpr std::string_view heading = R"(
              VHF    TRAFILOG  -  I1ABC    -   JN63GM   -
                             C O N T E S T VHF
                   ╔══════════════════════════════════════╗
                   ║             INPUT   QSO              ║
                   ╚══════════════════════════════════════╝
                     QSO  Nr.      :  1

)";

// Opens on the delimiter's own line, unlike the heading, because the rows appended before it
// already end the line.
constexpr std::string_view emptyStatistics =
    R"( ╔════════════════════════════════════╦═════════════════════════════════════╗
 ║   Qrb totale : 0                   ║  DATI QSO:  ULTIMO:     MAX: 0 Km   ║
 ║   Qrb medio  : 0                   ║                                     ║
 ║   Qrb max    : 0                   ║                                     ║
 ║   Qrb ultimo : 0                   ║                                     ║
 ║   Qso numero : 0                   ║                                     ║
 ║   Qso doppi  : 0                   ║                                     ║
 ╚════════════════════════════════════╩═════════════════════════════════════╝
)";

}  // namespace

std::string firstContactScreen(std::string_view entryRows) {
  // The rows come as a picture does, after its opening newline.
  std::string inside(heading);
  // With an empty view substr throws std::out_of_range. The last row given must end in a newline,
  // or the box's top border would run on from it.
  inside += entryRows.substr(1);
  inside += emptyStatistics;
  return framed(inside);
}
