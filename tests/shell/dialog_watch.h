// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes in widget tests: a test that expects one answers it
// through Answer; any other box is a failure, and is closed so the test
// cannot hang in its event loop.
#pragma once

#include <QMessageBox>
#include <functional>

// Called with each message box first as soon as it is shown, in the order
// the boxes are shown, then again every 50 ms while it stays and the answer
// was NoButton; returns the button to press, or NoButton to leave it open.
using TDialogAnswer = std::function<QMessageBox::StandardButton(QMessageBox&)>;

// Installs the answer for the current test; an empty answer fails on any box.
void AnswerDialogs(TDialogAnswer answer);
