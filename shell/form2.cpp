/*
 * Gives the help window its title and starting size.
 */
#include "form2.h"

#include "model/texts.h"
#include "texts_qt.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
  setWindowTitle(Q(HelpTitle));
  // Client area only; any window frame adds to it.
  resize(274, 430);
}
