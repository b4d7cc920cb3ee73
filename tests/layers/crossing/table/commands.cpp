// SPDX-License-Identifier: GPL-3.0-or-later
// A table that reaches up into the shell.
#include "shell/form1.h"
