// SPDX-License-Identifier: GPL-3.0-or-later
// The masthead of "Bajtolot", the (invented) computer magazine the game was
// first printed in.
#pragma once

#include <QImage>

QImage MakeMagazineLogo(int scale);
