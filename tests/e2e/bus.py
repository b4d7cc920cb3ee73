# SPDX-License-Identifier: GPL-3.0-or-later
"""What the runs over the accessibility bus share: saying how it went,
running the bus's events until something holds, pressing keys, walking the
tree a screen reader reads, finding the game and the boxes it shows, and the
items of its menu."""
import subprocess
import sys
import time

import pyatspi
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


def state(node, bit):
    return node.getState().contains(bit)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and any(app.getChildAtIndex(j) is not None and app.getChildAtIndex(j).name == "Trebolanda"
                                   for j in range(app.childCount)):
            return app
    return None


def boxes(app):
    shown = (app.getChildAtIndex(j) for j in range(app.childCount))
    return [w for w in shown if w is not None and w.name == "Informacja" and state(w, pyatspi.STATE_SHOWING)]


def text_of(box):
    """The message of a box: its longest label."""
    labels = []
    stack = [box]
    while stack:
        node = stack.pop()
        if node.getRoleName() == "label" and node.name:
            labels.append(node.name)
        stack.extend(c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None)
    return max(labels, key=len, default="")


def items(menu):
    """Each item of a menu as (name, key, checked)."""
    result = []
    for i in range(menu.childCount):
        item = menu.getChildAtIndex(i)
        action = item.queryAction()
        keys = action.getKeyBinding(0) if action.nActions else ""
        result.append((item.name, keys, state(item, pyatspi.STATE_CHECKED)))
    return result
