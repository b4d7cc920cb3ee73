// Polish names and descriptions for screen readers, so that a game can be
// followed by ear: the decks and how many cards they hold, the cards placed,
// the banner, the outcome, the scores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class QWidget;
class TForm1;

void NameForScreenReaders(TForm1& form);

// What the table's descriptions are made of; they change only with it. No
// hand holds this many cards, so the first table is always described.
struct TTableWords {
  std::size_t PlayerHand = SIZE_MAX;
  std::size_t ComputerHand = SIZE_MAX;
  std::string Outcome;
};

// Brings the descriptions in line with the table and its outcome text: a
// screen reader hears each one that changes, once. `described` holds what they
// were last made of, so that a tick that changes none of it costs no more than
// a comparison.
void DescribeTable(TForm1& form, const std::string& outcome, TTableWords& described);

// Tells a screen reader which card a face-up card picture now shows; said on
// every placement, also when the same face comes again.
void SayCard(QWidget* card, const std::string& picturePath);
