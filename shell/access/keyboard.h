// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game by keyboard: Tab and Shift+Tab walk the controls a click
// would reach, Space and Enter (keypad Enter too, unless a screen reader
// listens) act as that click, and a gold outline shows
// where the keys will act. A held key is one press; when the banner goes, the
// focus goes back to the deck.
#pragma once

class QWidget;
class TForm1;

void PlayByKeyboard(TForm1& form);

// Acts as a click on a control, unless the table's lock keeps clicks off it;
// true when the click happened.
bool PressControl(QWidget* control);
