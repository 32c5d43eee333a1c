/*
 * Settles the points claimed for a log, either keeping those it already holds or recomputing them
 * from the locators.
 */
#include "export/claimed_points.hpp"

#include <string>

#include "export/export_error.hpp"
#include "locator/handbook_distance.hpp"
#include "locator/locator.hpp"

void claimPoints(ExportedLog& log, std::string_view ownLocator, PointsRule rule) {
  // Points and totals stay as the log holds them, and the own locator is not checked.
  if (rule == PointsRule::storedQrb) return;
  if (checkLocator(ownLocator) != LocatorCheck::valid) {
    throw ExportError("locatore della stazione non valido nel .DA1: " + std::string(ownLocator) +
                          " (con --points qrb si usa il QRB memorizzato)",
                      inputStatus);
  }
  for (ExportedContact& contact : log.contacts) {
    contact.points = contact.duplicate() ? 0 : handbookPoints(ownLocator, contact.locator());
  }
  // The totals still reflect the former points until they are added up again.
  addUpPoints(log);
}

long claimedScore(const ExportedLog& log) { return log.points; }
