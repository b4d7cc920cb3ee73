// SPDX-License-Identifier: GPL-3.0-or-later
// Polish names and descriptions for screen readers, as the controls are made:
// what each control is, and what it does.
#pragma once

#include <utility>
#include <vector>

#include "model/texts.h"

class QWidget;
class TForm1;

// Each named control of the main window with its name and what it does.
std::vector<std::pair<QWidget*, TAccessibleText>> ScreenReaderTexts(TForm1& form);

void NameForScreenReaders(TForm1& form);
