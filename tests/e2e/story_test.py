# SPDX-License-Identifier: GPL-3.0-or-later
"""Auto-play for a while, then G: "Przebieg gry" read over AT-SPI. Its duels
are the outcomes the game told as news, one for each duel; its counts are
those the decks read (the player's in its outcome, the computer's as hand
and won pile); the chart's text says the same."""
import re
import time

import pyatspi

from bus import fail, key, ok, wait, walk

OUTCOME = re.compile(r"(?:^| )(Wygrywasz|Przegrywasz|Wojna!)")
COMPUTER_DECK = re.compile(r"^Talia komputera: (\d+) \S+, wygrane: (\d+)$")
# The player's deck reads the last outcome as told, short or full, or the counts.
PLAYER_DECK = re.compile(r"(?:Masz (\d+) \S+, komputer (\d+)|, (\d+) do (\d+))")
SUMMARY = re.compile(r"^Pojedynek (\d+): Ty (\d+) \S+, komputer (\d+); ")

told = []  # the outcomes told as news, in order


def on_shown(event):
    if event.detail1 != 1 or event.source.getRoleName() != "notification":
        return
    told.extend(OUTCOME.findall(event.source.name))


def window(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        for j in range(app.childCount if app is not None else 0):
            shown = app.getChildAtIndex(j)
            if shown is not None and shown.name == name and shown.getState().contains(pyatspi.STATE_SHOWING):
                return shown
    return None


def find(root, test):
    return next((node for node in walk(root) if test(node)), None)


def engine(table):
    """Each side's cards as the decks read them."""
    computer = find(table, lambda n: COMPUTER_DECK.match(n.name))
    player = find(table, lambda n: n.name == "Twoja talia" and n.getRoleName() == "push button")
    if computer is None or player is None:
        return None
    counts = PLAYER_DECK.search(player.description)
    if counts is None:
        return None
    mine = int(counts.group(1) or counts.group(3))
    hand, won = map(int, COMPUTER_DECK.match(computer.name).groups())
    return mine, hand + won, hand


def main():
    table = wait(20, "the game did not come on the accessibility bus", lambda: window("Trebolanda"))
    pyatspi.Registry.registerEventListener(on_shown, "object:state-changed:showing")
    key("Return", "plus", "plus", "a")
    # Well before the first hand runs out, and its notices with it.
    wait(120, "auto-play fought too few duels", lambda: len(told) >= 10)
    key("a")
    # At rest: the decks read the same for a second, and no news comes.
    last = [None, 0]

    def at_rest():
        now = (engine(table), len(told))
        if now != last[0]:
            last[:] = [now, time.monotonic()]
        return now[0] is not None and time.monotonic() - last[1] > 1.5
    wait(30, "the table did not come to rest after A", at_rest)
    mine, theirs, _ = engine(table)
    ok("auto-play stopped after %d duels told; the decks read %d and %d cards" % (len(told), mine, theirs))

    key("g")
    story = wait(10, 'G opened no window "Przebieg gry"', lambda: window("Przebieg gry"))
    chart = wait(5, "the story window has no chart", lambda: find(story, lambda n: n.getRoleName() == "chart"))
    figures = {}
    for node in walk(story):
        if node.getRoleName() == "label" and ": " in node.name:
            name, value = node.name.split(": ", 1)
            figures[name] = value
    summary = SUMMARY.match(chart.name)
    if not summary:
        fail("the chart reads %r" % chart.name)
    duels, player, computer = map(int, summary.groups())
    if (duels, player, computer) != (len(told), mine, theirs):
        fail("the chart reads %r: not %d duels, %d and %d cards" % (chart.name, len(told), mine, theirs))
    if figures.get("Pojedynki") != str(len(told)):
        fail("the window shows %s duels, the game told %d outcomes" % (figures.get("Pojedynki"), len(told)))
    ties = told.count("Wojna!")
    wars = int(figures.get("Wojny", -1))
    if not (ties == 0) == (wars == 0) or wars > ties:
        fail("the window shows %d wars after %d ties told" % (wars, ties))
    if not chart.description.startswith("Pojedynki: %d. Wojny: %d." % (duels, wars)):
        fail("the chart is described as %r" % chart.description)
    if figures.get("Gry wygrane") != "0" or figures.get("Gry przegrane") != "0":
        fail("a game counted as ended: %s" % figures)
    ok('the chart reads "%s" and is described as "%s"' % (chart.name, chart.description))
    ok("the window shows %s" % ", ".join("%s: %s" % item for item in figures.items()))


main()
