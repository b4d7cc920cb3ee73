// SPDX-License-Identifier: GPL-3.0-or-later
#include "story_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "model/texts.h"
#include "shell/controls/controls.h"
#include "shell/position.h"
#include "shell/texts_qt.h"
#include "story_chart.h"
#include "table/story/story_words.h"

namespace {

const QColor Maroon(128, 0, 0);
const QColor Yellow(255, 255, 0);

// The label belongs to `parent`, so the caller only has to place it in a layout.
QLabel* Heading(const std::string_view text, QWidget* parent) {
  auto* label = new QLabel(Q(text), parent);
  label->setFont(GameFont(11, true));
  QPalette yellow = label->palette();
  yellow.setColor(QPalette::WindowText, Yellow);
  label->setPalette(yellow);
  return label;
}

// Pairs labels and figures by position and stops at the shorter list, so extra figures are dropped
// and extra labels keep their old text. A label is set only when its words differ, which spares a
// new layout and repaint at each duel.
void Show(const std::vector<QLabel*>& lines, const std::vector<TFigure>& figures) {
  for (std::size_t i = 0; i < lines.size() && i < figures.size(); ++i) {
    const QString text = Q(figures[i].Name) + Q(ValueSeparator) + QString::fromStdString(figures[i].Value);
    if (lines[i]->text() != text) lines[i]->setText(text);
  }
}

}  // namespace

// Keeps a reference to the story, which must outlive the window. The figure labels are made empty
// here and get their words at the first show.
TStoryWindow::TStoryWindow(const TStory& story, std::function<std::uint64_t()> nowMs, QWidget* parent)
    : QWidget(parent, Qt::Window), Story(story), NowMs(std::move(nowMs)) {
  setWindowTitle(Q(StoryCaption));
  setFont(GameFont(11));
  // Qt does not count this window when it decides whether the last one has closed, so it cannot
  // keep the game running by itself.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAutoFillBackground(true);
  QPalette maroon = palette();
  maroon.setColor(QPalette::Window, Maroon);
  maroon.setColor(QPalette::WindowText, Qt::white);
  setPalette(maroon);

  Chart = new TStoryChart(story, this);
  Chart->setMinimumSize(520, 240);
  auto* layout = new QGridLayout(this);
  layout->addWidget(Chart, 0, 0, 1, 2);
  layout->addWidget(Heading(StoryGameHeading, this), 1, 0);
  layout->addWidget(Heading(StorySittingHeading, this), 1, 1);
  const auto lines = [this, layout](std::size_t count, int column, std::vector<QLabel*>& into) {
    for (std::size_t i = 0; i < count; ++i) {
      into.push_back(new QLabel(this));
      layout->addWidget(into.back(), 2 + static_cast<int>(i), column, Qt::AlignTop);
    }
  };
  // Called only for the number of figures, so the time 0 does not matter. The labels are never
  // added to later: a figure beyond this count would not be shown.
  lines(GameFigures(story, 0).size(), 0, GameLines);
  lines(SittingFigures(story).size(), 1, SittingLines);
  // The loop's line, the game's last and longest, spans both columns: the
  // other column stays where it is as the line changes.
  layout->addWidget(GameLines.back(), 1 + static_cast<int>(GameLines.size()), 0, 1, 2, Qt::AlignTop);
  CloseButton = new QPushButton(Q(CloseCaption), this);
  // Figures start at row 2, so five game lines fill rows 2 to 6 and the button takes row 7. The
  // sitting's list must be the shorter one, or it would run into the spanning line.
  layout->addWidget(CloseButton, 2 + static_cast<int>(GameLines.size()), 1, Qt::AlignRight);
  layout->setRowStretch(1 + static_cast<int>(GameLines.size()), 1);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::hide);
  setTabOrder(Chart, CloseButton);
  // Key presses go to the child with the focus, so both children that take it are watched.
  Chart->installEventFilter(this);
  CloseButton->installEventFilter(this);
  // At its full size before its first place is worked out from it.
  resize(sizeHint());
}

// The placing must come before `show()`, as it acts only on a window never shown. Showing a hidden
// window also fills it, through `showEvent`.
void TStoryWindow::Open() {
  PlaceOnFirstShow(this);
  show();
  raise();
  activateWindow();
  Chart->setFocus(Qt::OtherFocusReason);
}

void TStoryWindow::Refresh() {
  if (!isVisible()) return;
  std::vector<TFigure> figures = GameFigures(Story, NowMs());
  const std::vector<TFigure> sitting = SittingFigures(Story);
  Show(GameLines, figures);
  Show(SittingLines, sitting);
  // What a screen reader reads of the chart: the summary, then every figure.
  figures.insert(figures.end(), sitting.begin(), sitting.end());
  const QString summary = QString::fromStdString(SummaryWords(Story));
  const QString description = QString::fromStdString(FiguresWords(figures));
  // Set only on a change, so that a screen reader is not told of the same words again.
  if (Chart->accessibleName() != summary) Chart->setAccessibleName(summary);
  if (Chart->accessibleDescription() != description) Chart->setAccessibleDescription(description);
  Chart->update();
}

// Qt already counts the window as visible here, so `Refresh` passes its own check.
void TStoryWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

bool TStoryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  // Keypad Enter is left alone: it is a screen reader's "where am I".
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() != Qt::NoModifier || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Escape))
    return QWidget::eventFilter(watched, event);
  // Returning true ends the key press here, before the chart or the button sees it.
  hide();
  return true;
}
