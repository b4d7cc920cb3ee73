# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game played by "Graj sam" at "Bardzo szybkie", by keys alone, in
the real window, followed as a screen reader follows it over AT-SPI: the menu
opened by the Menu key and read with its keys and checks, every notice read
on the table and seen to close by itself, and the question at the game's end
read and left to the player: neither Escape nor the window manager's close
answers it, and the player answers it with Nie (the game ends)."""
import subprocess
import sys
import time

import pyatspi

from bus import boxes, fail, game, items, key, ok, pump, state, text_of, wait

PLAYER_LOST = "Niestety tutaj tez nic nie ma... przegrywasz wojne. Grasz dalej ?"
COMPUTER_LOST = "Niestety tutaj tez nic nie ma. Komputer przegrywa. Gramy dalej?"
NOTICE_STARTS = ("Skończyły ci się karty", "Komputer nie ma kart", "Tutaj były karty")
# The deal of the frozen clock ends after 40 duels and 9 notices, 0.5 min at
# this pace (bench/autoplay: bench_autoplay --find); ten times that is room
# enough for a busy machine.
GAME_SECONDS = 300

focused = []  # menu items that took the focus, newest last
menus_shown = []  # popup menus that came on the screen, newest last
notices_shown = []  # notices shown on the table, newest last


def on_focus(event):
    if event.detail1 == 1 and event.source.getRoleName() == "menu item":
        focused.append(event.source)


def on_shown(event):
    if event.detail1 != 1:
        return
    if event.source.getRoleName() == "popup menu":
        menus_shown.append(event.source)
    # A box is a window of its own; a notice on the table lies in the game's,
    # with its title a label of the same name.
    elif (event.source.name == "Informacja" and event.source.getRoleName() != "label"
          and event.source.parent.getRoleName() != "application"):
        notices_shown.append(event.source)


def open_menu():
    """The Menu key, then Down to its first item: the menu the screen reader
    reads. Down goes again until an item takes the focus: one pressed before
    the menu holds the keyboard goes to the window."""
    shown, mark = len(menus_shown), len(focused)
    key("Menu")
    wait(10, "the Menu key opened no menu a screen reader finds", lambda: menus_shown[shown:])
    for _ in range(10):
        key("Down")
        if pump(2, lambda: focused[mark:]):
            return focused[-1].parent
    fail("no item of the menu took the focus")


def main():
    app = wait(20, "the game did not come on the accessibility bus", game)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_shown, "object:state-changed:showing")

    menu = open_menu()
    if (menu.name, menu.getRoleName()) != ("Opcje gry", "popup menu"):
        fail("the menu reads as %r, %s" % (menu.name, menu.getRoleName()))
    expected = [("Graj sam", "A", False), ("Tempo", "", False), ("Pauza", "P", False), ("Muzyka", "M", True),
                ("Odgłosy walki", "S", True), ("Przebieg gry", "G", False),
                ("Dokończ grę", "D", False), ("Tasuj zebrane karty", "T", False)]
    if items(menu) != expected:
        fail("the menu's items read %s, not %s" % (items(menu), expected))
    ok("the Menu key opens the popup menu \"Opcje gry\": %s" % items(menu))
    key("Escape")
    wait(5, "Escape did not close the menu", lambda: not state(menu, pyatspi.STATE_SHOWING))

    # Deal on the start-up focus, the fastest pace, then check it in the menu.
    key("Return", "plus", "plus")
    menu = open_menu()
    tempo = menu.getChildAtIndex(1)
    paces = items(tempo.getChildAtIndex(0)) if tempo.childCount else []
    if [p for p in paces if p[2]] != [("Bardzo szybkie", "", True)]:
        fail("after + + the pace reads %s" % paces)
    ok("+ + makes the pace \"Bardzo szybkie\", checked in the menu")
    key("Escape")
    wait(5, "Escape did not close the menu", lambda: not state(menu, pyatspi.STATE_SHOWING))

    key("a")
    ok("\"Graj sam\" by the key A")
    notices = 0
    end = time.monotonic() + GAME_SECONDS
    while True:
        shown = wait(max(1, end - time.monotonic()), "the game did not reach its end",
                     lambda: notices_shown[notices:] or boxes(app))
        if boxes(app):
            box = boxes(app)[0]
            text = wait(5, "a box showed no text", lambda: text_of(box))
            if text not in (PLAYER_LOST, COMPUTER_LOST):
                fail("a box reads %r: only the question may wait in one" % text)
            break
        notice = shown[0]
        text = text_of(notice)
        if not text.startswith(NOTICE_STARTS):
            fail("a notice on the table reads %r" % text)
        # Shown anew for each notice: the next may show before this is seen gone.
        pump(15, lambda: notices_shown[notices + 1:] or not state(notice, pyatspi.STATE_SHOWING))
        if not notices_shown[notices + 1:] and state(notice, pyatspi.STATE_SHOWING):
            fail("the notice %r did not close by itself" % text)
        notices += 1
    if notices < 2:
        fail("only %d notices before the end" % notices)
    ok("%d notices read on the table, each closed by itself" % notices)
    loser = "player" if text == PLAYER_LOST else "computer"
    if loser != sys.argv[1]:
        fail("the %s lost the frozen clock's game, not the %s" % (loser, sys.argv[1]))
    # Twice a notice's time: a question that closed itself would be gone.
    time.sleep(3)
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Informacja$"], capture_output=True)
    if not state(box, pyatspi.STATE_SHOWING) or shown.returncode != 0:
        fail("the question did not wait for the player")
    ok("the game ended, the %s lost: the question %r waits on the screen" % (loser, text))
    for refused in (["Escape"], ["alt+F4"]):
        key(*refused)
        time.sleep(1)
        if not state(box, pyatspi.STATE_SHOWING):
            fail("%s answered the question" % refused[0])
    ok("neither Escape nor the window manager's close answers the question")
    # Tak has the keyboard: Tab to Nie, then Space.
    key("Tab", "space")


main()
