// Polish names and descriptions for screen readers, so that a game can be
// followed by ear: the decks and how many cards they hold, the cards placed,
// the banner, the outcome, the scores.
#pragma once

#include <string>

class QWidget;
class TForm1;

void NameForScreenReaders(TForm1& form);

// Brings the descriptions in line with the table: a screen reader hears each
// one that changes, once.
void DescribeTable(TForm1& form);

// Tells a screen reader which card a face-up card picture now shows; said on
// every placement, also when the same face comes again.
void SayCard(QWidget* card, const std::string& picturePath);
