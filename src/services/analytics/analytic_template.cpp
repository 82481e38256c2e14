/*
 * Splits a text line at its bars into the four strings of a row.
 */
#include "services/analytics/analytic_template.h"

#include <array>

namespace Dorvane {

void AnalyticTemplate::ReadData(std::string_view line) {
  std::array<std::string*, 4> fields = {&id, &iOSWord, &AndroidWord, &note};
  // Cleared first, so a reused row keeps nothing from its previous line.
  for (std::string* field : fields) field->clear();
  for (std::string* field : fields) {
    size_t bar = line.find('|');
    *field = std::string(line.substr(0, bar));
    if (bar == std::string_view::npos) return;
    line.remove_prefix(bar + 1);
  }
}

}  // namespace Dorvane
