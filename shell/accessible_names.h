// Polish names and descriptions for screen readers, so that a game can be
// followed by ear: the decks, the cards, the banner, the outcome, the scores.
#pragma once

class TForm1;

void NameForScreenReaders(TForm1& form);
