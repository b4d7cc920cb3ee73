# SPDX-License-Identifier: GPL-3.0-or-later
"""What the runs over the accessibility bus share: saying how it went,
running the bus's events until something holds, pressing keys, walking the
tree a screen reader reads."""
import subprocess
import sys
import time

from gi.repository import GLib


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def ok(what):
    print("ok: " + what, flush=True)


def pump(seconds, done):
    """Runs the bus's events until done() gives something true, for up to SECONDS."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        result = done()
        if result or time.monotonic() > end:
            return result
        time.sleep(0.05)


def wait(seconds, what, done):
    """As pump, but fails after SECONDS."""
    return pump(seconds, done) or fail(what + " (waited %d s)" % seconds)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def walk(node):
    """The node and everything under it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)
