// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_notice.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "model/texts.h"
#include "shell/controls/controls.h"
#include "table/notice_time.h"
#include "texts_qt.h"

namespace {

const QColor Maroon(128, 0, 0);
const QColor Yellow(255, 255, 0);

// Between the two decks, over the table spots and under the outcome box: the
// deck, the banner and the window's marks stay free for the mouse.
constexpr int Left = 279;
constexpr int Top = 121;
constexpr int Width = 266;
constexpr int MaxHeight = 200;

}  // namespace

TTableNotice::TTableNotice(QWidget* window, std::function<std::uint64_t()> nowMs)
    : QFrame(window), NowMs(std::move(nowMs)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Maroon);
  colours.setColor(QPalette::WindowText, Yellow);
  setPalette(colours);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(Q(InformationTitle));

  auto* title = new QLabel(Q(InformationTitle), this);
  title->setFont(GameFont(11, true));
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  Text = new QLabel(this);
  Text->setWordWrap(true);
  Text->setFont(GameFont(11));
  QPalette white = Text->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  Text->setPalette(white);
  auto* ok = new QPushButton(Q(OkCaption), this);
  // Mouse only: the keys stay with the game.
  ok->setFocusPolicy(Qt::NoFocus);
  connect(ok, &QPushButton::clicked, this, [this] {
    if (!Waiting.empty()) Waiting.back().Loop->quit();
  });

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(title, 0, 0, 1, 2);
  layout->addWidget(icon, 1, 0);
  layout->addWidget(Text, 1, 1);
  layout->addWidget(ok, 2, 1, Qt::AlignRight);
  layout->setColumnStretch(1, 1);

  Timer.setSingleShot(true);
  Timer.setTimerType(Qt::PreciseTimer);
  connect(&Timer, &QTimer::timeout, this, &TTableNotice::TimeUp);
  hide();
}

void TTableNotice::Wait(const QString& text, int lifetimeMs, bool paused) {
  TNoticeTime time(static_cast<std::uint64_t>(lifetimeMs), NowMs(), paused);
  QEventLoop loop;
  Waiting.push_back({&time, &loop, text});
  Show();
  // Returns at once when the game is ending.
  loop.exec();
  Waiting.pop_back();
  if (Waiting.empty()) {
    Timer.stop();
    hide();
    return;
  }
  Show();
}

void TTableNotice::Hold(bool paused) {
  for (const TWaiting& waiting : Waiting) waiting.Time->SetPaused(paused, NowMs());
  if (!Waiting.empty()) Arm();
}

void TTableNotice::Show() {
  Text->setText(Waiting.back().Text);
  const int height = std::min(MaxHeight, layout()->totalHeightForWidth(Width));
  setGeometry(Left, Top + (MaxHeight - height) / 2, Width, height);
  raise();
  show();
  Arm();
}

void TTableNotice::Arm() {
  const TNoticeTime& time = *Waiting.back().Time;
  if (time.Paused()) {
    Timer.stop();
    return;
  }
  Timer.start(static_cast<int>(time.LeftMs(NowMs())));
}

// A timer may fire a little early: the notice closes only once its time is over.
void TTableNotice::TimeUp() {
  if (Waiting.empty()) return;
  if (Waiting.back().Time->LeftMs(NowMs()) == 0)
    Waiting.back().Loop->quit();
  else
    Arm();
}
