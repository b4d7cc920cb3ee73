# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running game over AT-SPI: the Polish
names and roles, the focus moving with Tab, and what is announced while the
game is played by keys: the cards placed, the outcome, and the scores once
the hands run out."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CARD = r"\S+ (?:kier|pik)"
PLACED = re.compile(r"^Ty: (%s), komputer: (%s)\. Pojedynek czeka\.$" % (CARD, CARD))
OUTCOME = re.compile(r"^(?:Wojna!|Wygrywasz\.|Przegrywasz\.) Masz (\d+) \S+, komputer (\d+)\.$")
DESCRIBED = "object:property-change:accessible-description"
BUTTONS = ("Twoja talia", "Twoja karta", "Pojedynek", "Rozdaj", "Wyniki", "Pomoc", "Minimalizuj", "Zakończ")
NOT_BUTTONS = ("Talia komputera", "Karta komputera")
TEXTS = ("Wynik pojedynku", "Punkty gracza", "Punkty komputera")

events = []  # (type, control's name, text said); news shown as ("announce", "", words)


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def ok(what):
    print("ok: " + what, flush=True)


def pump(seconds, done=lambda: False):
    """Runs the bus's events for up to SECONDS, until done() holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if done():
            return True
        time.sleep(0.05)
    return done()


def wait(seconds, what, done):
    if not pump(seconds, done):
        fail(what + " (waited %d s)" % seconds)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def on_event(event):
    try:
        name = event.source.name
        role = event.source.getRoleName()
    except Exception:
        return
    # News: a notification shown, named by its words; read at once, as the
    # notification is named anew for later news.
    if event.type.startswith("object:state-changed:showing"):
        if role == "notification" and event.detail1 == 1:
            events.append(("announce", "", name))
        return
    # A control that shows a value is named "name: value".
    name = name.split(":")[0]
    said = event.any_data if isinstance(event.any_data, str) else ""
    # Qt sends a changed description without its text: read it at once.
    if not said and event.type.endswith("accessible-description"):
        said = event.source.description
    if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
        return
    events.append((event.type, name, said))


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None and window.name == "Trebolanda":
                return app, window
    return None


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def gone(node):
    """Whether a window is no longer shown: hidden, or destroyed with its box."""
    try:
        return not showing(node)
    except Exception:
        return True


def notices(app):
    """The game's message boxes now shown."""
    return [w for w in (app.getChildAtIndex(j) for j in range(app.childCount))
            if w is not None and w.name == "Informacja" and showing(w)]


def said_since(mark, kind, name):
    return [said for type_, source, said in events[mark:] if type_.startswith(kind) and source == name]


def main():
    found = []
    wait(20, "the game did not come on the accessibility bus", lambda: found.append(game_app()) or found[-1])
    app, window = found[-1]
    for kind in ("object:state-changed:focused", "object:property-change:accessible-description",
                 "object:property-change:accessible-name", "object:text-changed", "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    nodes = {}
    for node in walk(window):
        nodes.setdefault(node.name.split(":")[0], []).append(node)
    for name in BUTTONS:
        roles = {n.getRoleName() for n in nodes.get(name, [])}
        if "push button" not in roles:
            fail('"%s" is %s, not a push button' % (name, sorted(roles) or "missing"))
        button = next(n for n in nodes[name] if n.getRoleName() == "push button")
        action = button.queryAction()
        if action.nActions < 1:
            fail('the button "%s" offers no action' % name)
    ok("every control that takes a click is a push button: " + ", ".join(BUTTONS))
    for name in NOT_BUTTONS:
        roles = {n.getRoleName() for n in nodes.get(name, [])}
        if not roles or "push button" in roles:
            fail('"%s" is %s: it takes no click, so it is no button' % (name, sorted(roles) or "missing"))
    ok("the computer's deck and card, which take no click, are no buttons")
    for name in TEXTS:
        roles = {n.getRoleName() for n in nodes.get(name, [])}
        if roles != {"label"}:
            fail('"%s" is %s, not a label' % (name, sorted(roles) or "missing"))
        nodes[name][0].queryText()
    ok("the outcome and the scores are labels with text: " + ", ".join(TEXTS))

    def one(name, description=None):
        for n in nodes[name]:
            if n.getRoleName() in ("push button", "label") and (
                    description is None or n.description.startswith(description)):
                return n
        fail('no "%s"' % name)

    deck, card, banner = one("Twoja talia"), one("Twoja karta"), one("Pojedynek", "Kliknij")
    deal, results = one("Rozdaj"), one("Wyniki")
    outcome, player_score, computer_score = one("Wynik pojedynku"), one("Punkty gracza"), one("Punkty komputera")

    wait(5, "the start-up focus is not on Rozdaj", lambda: focused(deal))
    ok("the start-up focus is on Rozdaj")
    subprocess.run(["xdotool", "windowactivate", "--sync", subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Trebolanda$"],
        capture_output=True, text=True).stdout.split()[0]], check=False)

    # Tab walks the ring while no banner shows; Shift+Tab walks it back.
    mark = len(events)

    def ring_now():
        return [source for type_, source, _ in events[mark:] if type_.startswith("object:state-changed:focused")]
    # Each Tab once the focus has moved: a key sent on a busy bus before then
    # would run ahead of the events it is read by.
    for moves in range(1, 7):
        key("Tab")
        pump(10, lambda: len(ring_now()) >= moves)
    ring = ring_now()
    expected = ["Wyniki", "Pomoc", "Minimalizuj", "Zakończ", "Twoja talia", "Rozdaj"]
    if ring != expected:
        fail("Tab moved the focus through %s, not %s" % (ring, expected))
    ok("Tab moves the focus, told by focus events: " + " -> ".join(ring))
    key("shift+Tab")
    wait(3, "Shift+Tab from Rozdaj did not focus the deck", lambda: focused(deck))
    ok("Shift+Tab from Rozdaj focuses the deck")

    # Deal by Return on "Rozdaj", then one duel by keys, listening.
    key("Tab")
    wait(3, "Tab from the deck did not come back to Rozdaj", lambda: focused(deal))
    key("Return")
    wait(5, "Return on Rozdaj did not describe a full hand", lambda: deck.description.startswith("Masz 26 kart"))
    mark = len(events)
    key("shift+Tab")
    wait(3, "the deck took no focus", lambda: focused(deck))
    # Reached by the keys, the deck tells what it holds, as its tooltip shows.
    holds = "Twoja talia: 26 kart, wygrane: 0"
    wait(5, "the deck reached by Shift+Tab did not tell %r" % holds, lambda: holds in said_since(mark, "announce", ""))
    ok('Shift+Tab onto the deck tells "%s"' % holds)
    mark = len(events)
    key("space")
    wait(10, "the banner did not come after Space on the deck", lambda: showing(banner))
    pump(1)
    news = said_since(mark, "announce", "")
    if len(news) != 1 or not PLACED.match(news[0]):
        fail("the placement was told as %s, not once as 'Ty: <card>, komputer: <card>. Pojedynek czeka.'" % news)
    mine, theirs = PLACED.match(news[0]).groups()
    if card.name != "Twoja karta: " + mine:
        fail("the player's card reads %r after telling %r" % (card.name, news[0]))
    if said_since(mark, "object:property-change:accessible-description", "Twoja talia"):
        fail("the deck told a new count before the duel took the card")
    ok('placed: "%s", told once; the card reads "%s"' % (news[0], card.name))

    key("Tab")
    wait(3, "Tab from the deck did not focus the banner", lambda: focused(banner))
    mark = len(events)
    key("Return")
    # The banner goes, the focus comes back to the deck, and the deck tells
    # the outcome with both counts, which a reader says with the focus.
    wait(10, "the duel's outcome was not told", lambda: said_since(mark, DESCRIBED, "Twoja talia"))
    shown = outcome.queryText().getText(0, -1)
    if shown not in ("wygrywasz", "wygrywa komputer", ">wojna<"):
        fail("the outcome reads %r as text" % shown)
    if not focused(deck):
        fail("the focus did not come back to the deck when the banner went")
    pump(2)
    told = said_since(mark, DESCRIBED, "Twoja talia")
    match = OUTCOME.match(told[0]) if len(told) == 1 else None
    # A side counts its hand and won pile; a war leaves two cards of each on
    # the table, counted for neither, taken in the same command.
    on_table = 4 if told[0].startswith("Wojna") else 0
    if not match or sum(map(int, match.groups())) != 52 - on_table:
        fail("the deck told %s, not once the outcome with both counts adding up to %d" % (told, 52 - on_table))
    if said_since(mark, "announce", ""):
        fail("the outcome was told again as news: %s" % said_since(mark, "announce", ""))
    # Gone from the screen with the cards, it stays readable until the next placement.
    if not outcome.name.startswith("Wynik pojedynku: " + told[0].split(" Masz")[0]):
        fail("once the cards had gone the outcome read %r" % outcome.name)
    ok('the outcome told once by the deck: "%s"; read as text "%s", then as "%s"' % (told[0], shown, outcome.name))

    # Play on by keys until the hands run out: the scores are then told.
    wait(10, "the banner stayed after the duel", lambda: not showing(banner))
    mark = len(events)
    for _ in range(60):
        if notices(app):
            break
        pump(0.3)
        for _ in range(8):
            if focused(deck) or notices(app):
                break
            key("shift+Tab")
            pump(0.3, lambda: focused(deck))
        if notices(app):
            break
        key("space")
        pump(10, lambda: showing(banner) or bool(notices(app)))
        if notices(app):
            break
        key("Tab")
        wait(3, "Tab from the deck did not focus the banner", lambda: focused(banner))
        key("Return")
        wait(10, "the banner stayed after the duel", lambda: not showing(banner) or bool(notices(app)))
    if not notices(app):
        fail("the hands did not run out")
    # Each notice answered once it is up, and the next looked for once it has
    # gone: a second Return sent to a box slow to close would reach the one
    # after it, or the table once none is left.
    for _ in range(6):
        if not pump(2, lambda: bool(notices(app))):
            break
        box = notices(app)[0]
        key("Return")
        wait(10, "Return did not close a notice", lambda: gone(box))
    pump(1)
    theirs_told = said_since(mark, "object:property-change:accessible-description", "Punkty komputera")
    mine_told = said_since(mark, "object:property-change:accessible-description", "Punkty gracza")
    if len(mine_told) != 1 or len(theirs_told) != 1:
        fail("the scores were told %s and %s, not once each" % (mine_told, theirs_told))
    mine, theirs = player_score.queryText().getText(0, -1), computer_score.queryText().getText(0, -1)
    # Cards of a war still on the table count for neither side yet.
    if (mine, theirs) != (mine_told[0], theirs_told[0]) or not 0 < int(mine) + int(theirs) <= 52:
        fail("the scores read %r and %r, told %r and %r" % (mine, theirs, mine_told, theirs_told))
    ok("the new scores told once each and read as text: %s and %s" % (mine, theirs))

    # Each thing is told once: no control tells the same words twice running.
    last = {}
    for type_, source, said in events:
        if type_.endswith("accessible-description") and source not in ("Twoja karta", "Karta komputera"):
            if last.get(source) == said:
                fail('"%s" told "%s" twice running' % (source, said))
            last[source] = said
    ok("no control told the same words twice running (%d events heard)" % len(events))


main()
