// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include "shell/form1.h"
#include "shell/texts_qt.h"

// Pairs the main window's controls with their spoken texts in one table, which
// NameForScreenReaders walks to label the widgets. The pointers are borrowed from the form, whose
// controls must exist by then.
std::vector<std::pair<QWidget*, TAccessibleText>> ScreenReaderTexts(TForm1& form) {
  return {
      {form.Image2, PlayerDeckAccessible},     {form.Image1, PlayerCardAccessible},
      {form.Image3, ComputerDeckAccessible},   {form.Image4, ComputerCardAccessible},
      {form.Image12, BannerAccessible},        {form.Panel2, OutcomeAccessible},
      {form.w1, PlayerScoreAccessible},        {form.w2, ComputerScoreAccessible},
      {form.StaticText9, HelpMarkAccessible},  {form.Image10, MinimiseAccessible},
      {form.Image11, CloseAccessible},         {form.Button1, DealAccessible},
      {form.Button4, ResultsAccessible},
  };
}

void NameForScreenReaders(TForm1& form) {
  // The returned vector lives until the loop ends, so the bound references stay valid throughout.
  for (const auto& [widget, text] : ScreenReaderTexts(form)) {
    widget->setAccessibleName(Q(text.Name));
    // The outcome and the scores describe themselves by what they show.
    if (!text.Description.empty()) widget->setAccessibleDescription(Q(text.Description));
  }
}
