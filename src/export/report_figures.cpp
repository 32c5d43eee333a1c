/*
 * Both figures come from one pass over the log's contacts and their qrb(); an empty log gives 0
 * and no farthest contact.
 */
#include "export/report_figures.hpp"

long totalQrb(const ExportedLog& log) {
  long total = 0;
  for (const ExportedContact& contact : log.contacts) total += contact.qrb();
  return total;
}

std::optional<std::size_t> farthestContact(const ExportedLog& log) {
  std::optional<std::size_t> farthest;
  for (std::size_t at = 0; at < log.contacts.size(); ++at) {
    long qrb = log.contacts[at].qrb();
    if (qrb > 0 && (!farthest || qrb > log.contacts[*farthest].qrb())) farthest = at;
  }
  return farthest;
}
