# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Debian's Orca with its debug log written line by line. Orca opens the
log with Python's default 8 KB buffer, so a line of what it said can wait in
the buffer until more comes; read as it grows, the log must tell what was
said when it was said. Arguments are Orca's own."""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
log = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file="))
plain_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
