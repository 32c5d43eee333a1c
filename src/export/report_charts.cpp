/*
 * Draws the report's two bar charts as SVG text: contacts per hour and contacts per band of
 * distance. Each chart first counts the log's contacts into a list without gaps, turns the entries
 * into Bar records, and hands them to the shared barChart, which scales and labels them. Bar texts
 * and axis titles go into the markup as they are, so callers must pass them already escaped.
 */
#include "export/report_charts.hpp"

#include <algorithm>
#include <cstdio>

#include "export/report_text.hpp"

namespace {

// In units of the SVG viewBox, not millimetres. The space left of plotLeft holds the numbers of
// the value axis.
constexpr double chartWidth = 900, plotLeft = 44, plotRight = 890, plotTop = 24;

// The day's place after the first contact's day; dates in the log only move
// forward, one day at a time.
int daysAfter(CalendarDate first, CalendarDate date) {
  // The limit of 400 ends the loop for a date that lies before the first and would never be met.
  int days = 0;
  for (; !(first == date) && days < 400; ++days) first = nextDay(first);
  return days;
}

// The time has four digits with leading zeros, so "0930" gives 9.
int hourOf(const ExportedContact& contact) { return std::stoi(contact.time().substr(0, 2)); }

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string dayText(const CalendarDate& date) {
  return twoDigits(date.day) + "/" + twoDigits(date.month);
}

// A round step for the value axis, about five lines.
long axisStep(long most) { return std::max(1L, (most + 4) / 5); }

struct Bar {
  std::string attributes;   // class and data-*
  std::string label;        // under the bar
  std::string secondLabel;  // a second row under it (the day)
  std::string title;
  long value = 0;
};

std::string valueAxis(long most, double plotBottom) {
  // top is the first multiple of the step not below the largest value: for 23 the step is 5 and
  // the top 25, with lines at 0, 5, 10, 15, 20 and 25.
  long step = axisStep(most), top = (most + step - 1) / step * step;
  std::string text;
  for (long value = 0; value <= top; value += step) {
    // SVG's y grows downward, so 0 lies at plotBottom and top at plotTop.
    double y = plotBottom - (plotBottom - plotTop) * value / std::max(top, 1L);
    text += "<line x1=\"" + svgNumber(plotLeft) + "\" x2=\"" + svgNumber(plotRight) + "\" y1=\"" +
            svgNumber(y) + "\" y2=\"" + svgNumber(y) +
            "\" stroke=\"#d0d7de\" stroke-width=\"0.8\"/>\n";
    text += "<text x=\"" + svgNumber(plotLeft - 6) + "\" y=\"" + svgNumber(y + 4) +
            "\" font-size=\"11\" text-anchor=\"end\" fill=\"#333\">" + std::to_string(value) +
            "</text>\n";
  }
  return text;
}

std::string barChart(const std::string& id, double height, const std::vector<Bar>& bars,
                     const std::string& axisTitle, const std::string& colour) {
  // The 44 units below the plot hold the bar labels at +14, the second labels at +28 and the axis
  // title at +40.
  double plotBottom = height - 44;
  // Starting from 1 keeps top above 0, so the bar heights can be divided by it even when there are
  // no bars.
  long most = 1;
  for (const Bar& bar : bars) most = std::max(most, bar.value);
  // Must be the same reckoning as in valueAxis, or the bars would not match the lines and numbers
  // behind them.
  long step = axisStep(most), top = (most + step - 1) / step * step;
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + id + "\" viewBox=\"0 0 " +
                     svgNumber(chartWidth) + " " + svgNumber(height) +
                     "\" width=\"186mm\" height=\"" + svgNumber(height * 186 / chartWidth) +
                     "mm\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n" +
                     valueAxis(most, plotBottom);
  // Each bar gets an equal share of the width: 24 bars get 35.25 units each. The max avoids a
  // division by zero for an empty chart.
  double slot = (plotRight - plotLeft) / std::max<std::size_t>(bars.size(), 1);
  // Labels need about 18 units each, so with narrower slots only some are written: 100 bars have
  // slots of 8.46, and every third one is labelled.
  std::size_t labelEvery = slot >= 18 ? 1 : static_cast<std::size_t>(18 / slot) + 1;
  for (std::size_t at = 0; at < bars.size(); ++at) {
    const Bar& bar = bars[at];
    double barHeight = (plotBottom - plotTop) * bar.value / top;
    // The bar fills 76% of its slot, with 12% free on either side.
    double x = plotLeft + slot * at + slot * 0.12, middle = plotLeft + slot * (at + 0.5);
    text += "<rect " + bar.attributes + " x=\"" + svgNumber(x) + "\" y=\"" +
            svgNumber(plotBottom - barHeight) + "\" width=\"" + svgNumber(slot * 0.76) +
            "\" height=\"" + svgNumber(barHeight) + "\" fill=\"" + colour + "\"><title>" +
            bar.title + "</title></rect>\n";
    // The count above the bar is left out for 0 and where the slots are too narrow for it.
    if (bar.value > 0 && slot >= 12) {
      text += "<text x=\"" + svgNumber(middle) + "\" y=\"" + svgNumber(plotBottom - barHeight - 4) +
              "\" font-size=\"10\" text-anchor=\"middle\" fill=\"#222\">" +
              std::to_string(bar.value) + "</text>\n";
    }
    if (at % labelEvery == 0) {
      text += "<text x=\"" + svgNumber(middle) + "\" y=\"" + svgNumber(plotBottom + 14) +
              "\" font-size=\"10\" text-anchor=\"middle\" fill=\"#333\">" + bar.label + "</text>\n";
    }
    if (!bar.secondLabel.empty()) {
      text +=
          "<text x=\"" + svgNumber(plotLeft + slot * at) + "\" y=\"" + svgNumber(plotBottom + 28) +
          "\" font-size=\"10\" font-weight=\"bold\" fill=\"#333\">" + bar.secondLabel + "</text>\n";
    }
  }
  // The base line comes after the bars because SVG paints in document order, and it should lie
  // over their feet.
  text += "<line x1=\"" + svgNumber(plotLeft) + "\" x2=\"" + svgNumber(plotRight) + "\" y1=\"" +
          svgNumber(plotBottom) + "\" y2=\"" + svgNumber(plotBottom) +
          "\" stroke=\"#333\" stroke-width=\"1\"/>\n<text x=\"" +
          svgNumber((plotLeft + plotRight) / 2) + "\" y=\"" + svgNumber(height - 4) +
          "\" font-size=\"11\" text-anchor=\"middle\" fill=\"#333\">" + axisTitle + "</text>\n";
  if (bars.empty()) {
    text += "<text x=\"" + svgNumber(chartWidth / 2) + "\" y=\"" +
            svgNumber((plotTop + plotBottom) / 2) +
            "\" font-size=\"14\" text-anchor=\"middle\" fill=\"#666\">Nessun QSO</text>\n";
  }
  return text + "</svg>\n";
}

}  // namespace

// Each contact gets the key days * 24 + hour, counted from the first contact's day. Contacts at 22
// on the first day and at 01 on the next have keys 22 and 25, and the result holds four hours, 22,
// 23, 0 and 1, the middle two with a count of 0.
std::vector<HourCount> contactsPerHour(const ExportedLog& log) {
  if (log.contacts.empty()) return {};
  const CalendarDate first = log.contacts.front().date;
  std::vector<int> keys;
  for (const ExportedContact& contact : log.contacts) {
    keys.push_back(daysAfter(first, contact.date) * 24 + hourOf(contact));
  }
  // The smallest key is searched for, so the first record need not be the earliest.
  int earliest = *std::min_element(keys.begin(), keys.end());
  std::vector<long> counts(*std::max_element(keys.begin(), keys.end()) - earliest + 1, 0);
  for (int key : keys) ++counts[key - earliest];
  std::vector<HourCount> hours;
  CalendarDate date = first;
  int day = 0;
  for (std::size_t at = 0; at < counts.size(); ++at) {
    int key = earliest + static_cast<int>(at);
    // The date moves on when the key passes into a new day, keeping date and key in step.
    for (; key / 24 > day; ++day) date = nextDay(date);
    hours.push_back({date, key % 24, counts[at]});
  }
  return hours;
}

// Takes the narrowest width that needs at most 12 bands. With 612 km as the longest, 25 would need
// 25 bands and 50 would need 13, so the width is 100 and there are 7 bands. If none is enough, the
// last width, 5000, is used with as many bands as it takes.
std::vector<DistanceBand> distanceBands(const ExportedLog& log) {
  long most = 0;
  for (const ExportedContact& contact : log.contacts) most = std::max(most, contact.qrb());
  long width = 25;
  for (long step : {25L, 50L, 100L, 200L, 250L, 500L, 1000L, 2000L, 2500L, 5000L}) {
    width = step;
    if (most / step + 1 <= 12) break;
  }
  std::vector<DistanceBand> bands;
  // A log that is empty or holds nothing but duplicates has no bands, and barChart then writes its
  // "Nessun QSO".
  if (log.validContacts == 0) return bands;
  // Going on while from <= most makes the last band contain the longest distance, so the division
  // below stays within the vector.
  for (long from = 0; from <= most; from += width) bands.push_back({from, from + width, 0});
  for (const ExportedContact& contact : log.contacts) {
    // A distance on a limit belongs to the upper band: with a width of 100, 100 km counts in
    // 100-199.
    if (!contact.duplicate()) ++bands[contact.qrb() / width].contacts;
  }
  return bands;
}

std::string hourChartSvg(const ExportedLog& log) {
  std::vector<Bar> bars;
  for (const HourCount& hour : contactsPerHour(log)) {
    Bar bar;
    bar.attributes = "class=\"hour-bar\" data-day=\"" + dateText8(hour.date) + "\" data-hour=\"" +
                     twoDigits(hour.hour) + "\" data-count=\"" + std::to_string(hour.contacts) +
                     "\"";
    bar.label = twoDigits(hour.hour);
    // The day is written under the first bar and at each midnight. Hours without contacts have
    // bars too, so hour 0 of a new day is not skipped.
    if (bars.empty() || hour.hour == 0) bar.secondLabel = dayText(hour.date);
    bar.title = dayText(hour.date) + " ore " + twoDigits(hour.hour) +
                " UTC: " + std::to_string(hour.contacts) + " QSO";
    bar.value = hour.contacts;
    bars.push_back(bar);
  }
  return barChart("qso-ora", 240, bars, "Ora UTC (inizio dell&#39;ora) e giorno", "#3182bd");
}

std::string distanceChartSvg(const ExportedLog& log) {
  std::vector<Bar> bars;
  for (const DistanceBand& band : distanceBands(log)) {
    Bar bar;
    // Whole kilometres: the band holds its first and its last.
    std::string range = std::to_string(band.fromKm) + "-" + std::to_string(band.toKm - 1);
    // data-to is the limit outside the band, while the label shows the last kilometre inside it:
    // label 0-99 goes with data-to 100.
    bar.attributes = "class=\"distance-bar\" data-from=\"" + std::to_string(band.fromKm) +
                     "\" data-to=\"" + std::to_string(band.toKm) + "\" data-count=\"" +
                     std::to_string(band.contacts) + "\"";
    bar.label = range;
    bar.title = range + " km: " + std::to_string(band.contacts) + " QSO";
    bar.value = band.contacts;
    bars.push_back(bar);
  }
  return barChart("distanze", 200, bars, "Distanza (km); QSO doppi esclusi", "#e6550d");
}
