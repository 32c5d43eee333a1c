/*
 * Gathers the print set-up, the operator data and the square count into one record, then encodes
 * it and writes it under a name made from contestBaseName.
 */
#include "printing/log_summary_file.hpp"

#include "platform/text_file.hpp"
#include "records/contest_key.hpp"
#include "records/log_summary_file.hpp"
#include "records/number_text.hpp"

void writeLogSummaryFile(ProgramState& state) {
  const LogPrintSetup& setup = state.printSetup;
  const OperatorData& data = state.operatorData;
  // Designated initialisers must keep the order in which LogSummary declares its members. A single
  // operator's otherOperators arrives as "  ###", set when "/" was answered.
  const LogSummary summary{.stationKind = setup.stationKind,
                           .otherOperators = setup.otherOperators,
                           .equipment = data.equipment,
                           .watts = data.watts,
                           .aerial = data.aerial,
                           .stationLocation = data.stationLocation,
                           .stationProvince = data.stationProvince,
                           .squareCount = numberText(state.sheetPrint.squareCount),
                           .opName = data.opName,
                           .sheetCall = setup.sheetCall,
                           .opStreet = data.opStreet,
                           .opCity = data.opCity,
                           .opProvince = data.opProvince,
                           .countries = setup.countries};
  // The whole text is encoded before the file is touched.
  writeWholeFile(logSummaryName(state.contestBaseName), encodeLogSummary(summary));
}
