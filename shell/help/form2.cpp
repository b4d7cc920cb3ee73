// SPDX-License-Identifier: GPL-3.0-or-later
#include "form2.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QTextDocument>

#include "model/texts.h"
#include "shell/pictures/stored_pictures.h"
#include "shell/texts_qt.h"

namespace {

// The window's outer size, its frame included.
const QSize OuterSize(274, 430);

QString HelpText() {
  QStringList lines;
  for (const std::string_view line : HelpLines) lines << Q(line);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

TForm2::TForm2() {
  setWindowTitle(Q(HelpTitle));
  setFont(GameFont(11));
  // Without a window manager's frame the outer size is the client's.
  resize(OuterSize);
  // Closing the main window ends the program even while help is shown.
  setAttribute(Qt::WA_QuitOnClose, false);

  Image1 = new TPictureBox(this, QRect(0, 0, 129, 65), TPictureBox::Natural, TPictureBox::Opaque);
  Image1->SetPicture(StoredPicture(QStringLiteral("fonderka")));
  Label1 = new TLabel(this, {136, 0}, Q(MagazineHeading), font(), palette().color(QPalette::Window),
                      palette().color(QPalette::WindowText));
  Image2 = new TPictureBox(this, QRect(136, 16, 129, 49), TPictureBox::Stretch, TPictureBox::Opaque);
  Image2->SetPicture(StoredPicture(QStringLiteral("magazine")));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(0, 72, 265, 297);
  Memo1->setPlainText(HelpText());
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setTabChangesFocus(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // The lines were written to fit the memo's width; this family runs a little
  // wider, so it is set a little tighter, with a thin margin as an edit field
  // has, and no line wraps or pushes the last ones out of sight.
  QFont tight = font();
  tight.setLetterSpacing(QFont::PercentageSpacing, 96);
  Memo1->setFont(tight);
  Memo1->document()->setDocumentMargin(2);

  Button1 = new QPushButton(Q(CloseCaption), this);
  Button1->setGeometry(96, 376, 75, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  setTabOrder(Memo1, Button1);
  // The text would take Return for itself, and Escape means nothing to a
  // window that is no dialog: both are caught before either control.
  Memo1->installEventFilter(this);
  Button1->installEventFilter(this);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const auto modifiers = static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape))
    return QWidget::eventFilter(watched, event);
  Button1Click();
  return true;
}

void TForm2::Button1Click() { hide(); }

void TForm2::closeEvent(QCloseEvent* event) {
  hide();
  event->ignore();
}

void TForm2::moveEvent(QMoveEvent* event) {
  FitFrame();
  QWidget::moveEvent(event);
}

void TForm2::resizeEvent(QResizeEvent* event) {
  FitFrame();
  QWidget::resizeEvent(event);
}

// A window manager's frame is known only once it has framed the window; the
// client then shrinks, once, so that the outer size comes out right. After
// that the player's own size stands.
void TForm2::FitFrame() {
  if (FrameFitted || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) return;
  FrameFitted = true;
  resize(OuterSize - frame);
}
