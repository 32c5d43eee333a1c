#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/screen.hpp"

// The colours a fixed text is shown in: those of its role, or the colours in
// force when the texts are shown, for a text the screen leaves to them.
using TextColours = std::optional<Role>;
inline constexpr TextColours coloursInForce = std::nullopt;

// One fixed text of a screen: where it starts, its colours and the text
// itself, in UTF-8.
struct ScreenText {
  int row;
  int column;
  TextColours colours;
  std::string_view text;
};

// Shows the texts in their order. Afterwards the colours in force before are
// in force again, and the cursor stands just after the last text.
void showTexts(Ui& ui, std::span<const ScreenText> texts);

// The same for a text shown on its own, when its question comes.
inline void showText(Ui& ui, const ScreenText& text) { showTexts(ui, {&text, 1}); }
