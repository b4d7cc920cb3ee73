# SPDX-License-Identifier: GPL-3.0-or-later
"""D and T by keys alone in the real window, each box read over AT-SPI as a
screen reader reads it: the finish's summing-up notice, then the question at
a loop or at the game's end, which waits for the player."""
import re
import time

from bus import boxes, fail, game, key, ok, state, text_of, wait
import pyatspi

# The deal of 12:00:00 repeats from duel 742 on every 3192 duels, proven at
# duel 3933 (bench_finish --deal 12:00:00.000).
LOOP = "Ta gra nie ma końca: od pojedynku 742 wszystko powtarza się co 3192 pojedynki. Rozdać nowe karty?"
SUMMARY = re.compile(r"^Rozegrano (\d+) pojedynk\w+\. Wygrane karty brałeś do ręki \d+ raz[y]? i zarobiłeś \d+ "
                     r"punkt\w*, komputer \d+ raz[y]? i zarobił \d+ punkt\w*\.$")
EMPTY_HANDS = ("Skończyły ci się karty w rece. Sprawdze czy masz jakieś wygrane na kupce...?(kliknij OK)",
               "Komputer nie ma kart w rece. Sprawdze czy ma jakies wygrane na kupce...?(kliknij OK)")
LOST = ("Niestety tutaj tez nic nie ma... przegrywasz wojne. Grasz dalej ?",
        "Niestety tutaj tez nic nie ma. Komputer przegrywa. Gramy dalej?")
# A press of D takes well under a second; room enough for a busy machine.
FINISH_SECONDS = 60

told = []  # what the game told a screen reader, newest last


def on_shown(event):
    if event.detail1 == 1 and event.source.getRoleName() == "notification":
        told.append(event.source.name)


def next_box(app, after=None):
    """The box shown now, once it is not `after`, with its text."""
    box = wait(FINISH_SECONDS, "no box came", lambda: next((b for b in boxes(app) if b != after), None))
    return box, wait(5, "a box showed no text", lambda: text_of(box))


def gone(box):
    return not state(box, pyatspi.STATE_SHOWING)


def waits(box, text):
    """A question stays until the player answers it."""
    time.sleep(2)
    if gone(box):
        fail("the question %r did not wait for the player" % text)


def main():
    app = wait(20, "the game did not come on the accessibility bus", game)
    pyatspi.Registry.registerEventListener(on_shown, "object:state-changed:showing")

    key("d")
    box, text = next_box(app)
    summary = SUMMARY.match(text)
    if not summary or summary.group(1) != "3933":
        fail("D showed %r, not the finish's notice of 3933 duels" % text)
    ok("D dealt and played the game at once: %r" % text)
    key("Return")
    wait(5, "OK did not close the notice", lambda: gone(box))
    box, text = next_box(app, box)
    if text != LOOP:
        fail("after the notice came %r, not the loop's question" % text)
    waits(box, text)
    ok("the loop's question waits: %r" % text)
    # Tak has the keyboard.
    key("space")
    wait(5, "Tak did not close the question", lambda: gone(box))
    ok("Tak dealt again")

    key("t")
    wait(10, "T told a screen reader nothing", lambda: "Tasuj zebrane karty włączone" in told)
    ok("T is told: \"Tasuj zebrane karty włączone\"")
    key("d")
    box, text = next_box(app)
    if not SUMMARY.match(text):
        fail("T then D showed %r, not the finish's notice" % text)
    ok("with the house rule, D played the game to its end: %r" % text)
    key("Return")
    wait(5, "OK did not close the notice", lambda: gone(box))
    box, text = next_box(app, box)
    if text not in EMPTY_HANDS:
        fail("after the notice came %r, not a hand's end" % text)
    key("Return")
    wait(5, "OK did not close the notice", lambda: gone(box))
    box, text = next_box(app, box)
    if text not in LOST:
        fail("the game ended in %r, not its own end question" % text)
    waits(box, text)
    ok("the game's own end question waits: %r" % text)
    # Tak has the keyboard: Tab to Nie, then Space.
    key("Tab", "space")


main()
