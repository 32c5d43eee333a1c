#include "printing/log_summary_file.hpp"

#include "platform/text_file.hpp"
#include "shell/number_text.hpp"

void writeLogSummaryFile(ProgramState& state) {
  const LogPrintSetup& setup = state.printSetup;
  const OperatorData& data = state.operatorData;
  // The operator values in the widths of the operator data forms.
  writeTextFile(state.contestBaseName + ".DA2",
                {setup.stationKind, setup.otherOperators, fitted(data.equipment, 11),
                 fitted(data.watts, 3), fitted(data.aerial, 8), fitted(data.stationLocation, 20),
                 fitted(data.stationProvince, 2), numberText(state.sheetPrint.squareCount),
                 fitted(data.opName, 24), setup.sheetCall, fitted(data.opStreet, 16),
                 fitted(data.opCity, 20), fitted(data.opProvince, 2), setup.countries},
                "STAMPA LOG");
}
