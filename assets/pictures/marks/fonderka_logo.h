// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of Fonderka, the studio that made the game: a crucible pouring a
// glowing drop, over the studio's name.
#pragma once

#include <QImage>

QImage MakeFonderkaLogo(int scale);
