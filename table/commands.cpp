// SPDX-License-Identifier: GPL-3.0-or-later
// The placement and duel commands.
#include <string_view>
#include <utility>

#include "card_picture.h"
#include "loop_words.h"
#include "model/deal.h"
#include "model/duel.h"
#include "model/hand_check.h"
#include "model/texts.h"
#include "table.h"

TTable::TTable(TGame& game, TPerson& person, TCardPictures& pictures,
               std::function<std::string()> appDir)
    : Game(game), Person(person), Pictures(pictures), AppDir(std::move(appDir)) {}

bool TTable::CheckHands(TPerson& person) {
  // A side with no card left has lost: counted before its check asks
  // whether to play on, as the answer may deal at once.
  const auto lost = [](const TTalia& hand, const TTalia& won) { return hand.empty() && won.empty(); };
  TWonShuffle* const shuffle = ShuffleOn ? &*WonShuffle : nullptr;
  if (lost(Game.PlayerHand, Game.PlayerWon)) ++PlayerLosses;
  CheckPlayerHand(Game, person, shuffle);
  // A hand still empty after its check means the player chose to quit:
  // nothing more may be read from it.
  if (Game.PlayerHand.empty()) return false;
  if (lost(Game.ComputerHand, Game.ComputerWon)) ++ComputerLosses;
  CheckComputerHand(Game, person, shuffle);
  return !Game.ComputerHand.empty();
}

bool TTable::DuelCheckHands(TPerson& person) {
  const std::uint64_t deals = DealsMade;
  return CheckHands(person) && DealsMade == deals;
}

void TTable::ShowBannerByFlags() { View.Image12.Visible = PlayerPlaced == 1 && ComputerPlaced == 1; }

void TTable::ComeToRest() {
  Phase = phIdle;
  Step = 0;
  PlayerPlaced = 0;
  ComputerPlaced = 0;
  View = TTableView{};
  Pictures.ShowBack(TImage::Image1);
  Pictures.ShowBack(TImage::Image4);
}

void TTable::Button1Click(const TClock& clock) {
  // Cards of the last game must not stay in play beside a fresh deck, nor
  // pictures of cards that are no longer in any hand stay on the table.
  for (TTalia* pile : {&Game.PlayerTable, &Game.ComputerTable, &Game.PlayerHand, &Game.ComputerHand,
                       &Game.PlayerWon, &Game.ComputerWon})
    ClearPile(*pile);
  ComeToRest();
  ++DealsMade;
  DuelsAtDeal = DuelsFought;
  Watch.Clear();
  LoopAsked = false;
  Deal(Game, clock);
}

void TTable::Watched() {
  if (!ShuffleOn) Watch.See(Game, GameDuels());
}

bool TTable::AskToDeal(TPerson& person, const std::string& question) {
  if (!person.AskYesNo(question)) return false;
  person.ClickDealButton();
  return true;
}

bool TTable::AskAboutLoop() {
  LoopAsked = true;
  return AskToDeal(Person, LoopQuestion(*Loop()));
}

void TTable::ShuffleWon(bool on, const TClock& clock) {
  if (on == ShuffleOn) return;
  if (on && !WonShuffle) WonShuffle.emplace(clock());
  ShuffleOn = on;
  Watch.Clear();
}

void TTable::LoadCard(TImage image, TPicture& picture, const TCard& card) {
  const std::string path = AppDir() + "karty/" + CardPictureName(card.Id);
  Pictures.LoadCard(image, path);  // throws; the picture then stays as it was
  picture.Picture = path;
}

void TTable::Image1DblClick(TImage sender) {
  if (!CheckHands(Person)) return;
  View.Panel1Enabled = false;
  if (sender == TImage::Image1 || sender == TImage::Image2) {
    Phase = phPlayerOut;
    LoadCard(TImage::Image1, View.Image1, Game.PlayerHand.front());
  }
  if (sender == TImage::Image3 || sender == TImage::Image4) {
    Phase = phComputerOut;
    LoadCard(TImage::Image4, View.Image4, Game.ComputerHand.front());
  }
  Step = 0;
}

bool TTable::StartWar() {
  if (!DuelCheckHands(Person)) return false;
  PutWarCards(Game);
  View.Image7.Visible = true;
  View.Image8.Visible = true;
  View.Image5.Visible = false;
  View.Image6.Visible = false;
  Step = 0;
  Phase = phWarOut;
  return true;
}

void TTable::Button2Click() {
  if (PlayerPlaced != 1 || ComputerPlaced != 1) return;
  if (!DuelCheckHands(Person)) return;
  View.Image12.Visible = false;
  View.Panel1Enabled = false;
  const TSide winner = FightDuel(Game);
  ++DuelsFought;
  LastDuel = winner;
  if (winner == TSide::Tie) {
    if (!StartWar()) return;
    View.Panel2Caption = WarText;
  } else {
    const bool playerWins = winner == TSide::Player;
    Phase = playerWins ? phPlayerTakes : phComputerTakes;
    Step = playerWins ? 10 : 0;
    Watched();
    View.Panel2Caption = playerWins ? PlayerWinsText : ComputerWinsText;
    View.Image8.Visible = false;
    View.Image7.Visible = false;
    View.Image6.Visible = false;
    View.Image5.Visible = false;
  }
  View.Panel1Enabled = true;
  PlayerPlaced = 0;
  ComputerPlaced = 0;
  ShowBannerByFlags();
}
