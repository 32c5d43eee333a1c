#pragma once

#include <string_view>

#include "export/exported_log.hpp"

// How the electronic logs claim each contact: by the IARU Region 1 VHF
// Handbook's rule, as the contest robots score it, or by the stored QRB, as
// the printed log and the summary sheet do.
enum class PointsRule { handbook, storedQrb };

// Sets the points of every contact and the log's totals by the rule; a kept
// duplicate claims 0 either way. The handbook rule needs a valid own locator:
// without one it is an ExportError.
void claimPoints(ExportedLog& log, std::string_view ownLocator, PointsRule rule);

// The claimed total score after claimPoints: CToSc in EDI, CLAIMED-SCORE in
// Cabrillo and the report's "Punteggio dichiarato" are this one figure.
long claimedScore(const ExportedLog& log);
