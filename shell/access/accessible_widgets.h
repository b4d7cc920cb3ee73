// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the game's own controls: a picture or a text
// that takes a click is a push button it can press; the outcome and the
// scores are texts it can read.
#pragma once

// Teaches Qt's accessibility these controls; once per program, before the
// first is asked about.
void InstallAccessibleWidgets();
