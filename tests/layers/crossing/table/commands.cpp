// A table that reaches up into the shell.
#include "shell/form1.h"
