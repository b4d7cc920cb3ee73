#include "accessible_names.h"

#include <QAccessible>

#include "shell/form1.h"
#include "model/texts.h"
#include "table/card_picture.h"
#include "shell/texts_qt.h"

namespace {

// "1 karta", "3 karty", "13 kart", "22 karty": the Polish plural by the last digits.
QString CardsInHand(std::size_t count) {
  const std::size_t tens = count % 100 / 10;
  const std::size_t units = count % 10;
  const int form = count == 1 ? 0 : tens != 1 && units >= 2 && units <= 4 ? 1 : 2;
  return QString::number(count) + Q(CardsInHandSpoken[form]);
}

// Qt 6.4 tells a screen reader of every description set, changed or not, and
// the table is described on every tick: only a change may be told.
void Describe(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace

void NameForScreenReaders(TForm1& form) {
  const std::pair<QWidget*, TAccessibleText> named[] = {
      {form.Image2, PlayerDeckAccessible},     {form.Image1, PlayerCardAccessible},
      {form.Image3, ComputerDeckAccessible},   {form.Image4, ComputerCardAccessible},
      {form.Image12, BannerAccessible},        {form.Panel2, OutcomeAccessible},
      {form.w1, PlayerScoreAccessible},        {form.w2, ComputerScoreAccessible},
      {form.StaticText9, HelpMarkAccessible},  {form.Image10, MinimiseAccessible},
      {form.Image11, CloseAccessible},         {form.Button1, DealAccessible},
      {form.Button4, ResultsAccessible},
  };
  for (const auto& [widget, text] : named) {
    widget->setAccessibleName(Q(text.Name));
    // The outcome and the scores describe themselves by what they show.
    if (!text.Description.empty()) widget->setAccessibleDescription(Q(text.Description));
  }
}

void DescribeTable(TForm1& form, const std::string& outcome, TTableWords& described) {
  const std::size_t player = form.Game.PlayerHand.size();
  const std::size_t computer = form.Game.ComputerHand.size();
  if (player == described.PlayerHand && computer == described.ComputerHand && outcome == described.Outcome) return;
  Describe(form.Image2, CardsInHand(player) + Q(PlayerDeckAccessible.Description));
  Describe(form.Image3, CardsInHand(computer) + Q(ComputerDeckAccessible.Description));
  Describe(form.Panel2, outcome == WarText ? Q(WarSpoken) : QString::fromStdString(outcome));
  described = {player, computer, outcome};
}

void SayCard(QWidget* card, const std::string& picturePath) {
  const int number = CardPictureNumber(picturePath);
  const QString spoken = number ? Q(CardSpokenName(number)) : QString();
  if (card->accessibleDescription() != spoken) {
    card->setAccessibleDescription(spoken);
    return;
  }
  // The same face again is a new card on the table all the same.
  QAccessibleEvent event(card, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}
