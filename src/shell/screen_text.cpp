/*
 * Draws positioned texts in order. The colours found on entry serve each text without a role, even
 * after one that had its own.
 */
#include "shell/screen_text.hpp"

#include "platform/cp437.hpp"

void showTexts(Ui& ui, std::span<const ScreenText> texts) {
  const Colours before{ui.console().foreground, ui.console().background};
  for (const ScreenText& text : texts) {
    if (text.colours) {
      ui.setColour(*text.colours);
    } else {
      ui.setColour(before.foreground, before.background);
    }
    ui.locate(text.row, text.column);
    ui.printText(cp437(text.text));
  }
  ui.setColour(before.foreground, before.background);
}
