# SPDX-License-Identifier: GPL-3.0-or-later
"""Auto-play steered by real X keys while its notices wait on the table, the
game read over AT-SPI. At a notice in the game's window: P holds it past its
time; −, M, S and T, then the Menu key show their effect in the menu; G opens
the story window, which takes the focus. There, at the same notice: +, M, S,
T, then Shift+F10 and a right-click show theirs; P lets the notice go. At the
next notice, A in the story window stops auto-play: what is left of the hand
check waits in boxes, the table comes to rest, and A there starts it again.
Then another program takes the keyboard, and later the game is minimised: no
notice brings anything of the game forward, until the question at the game's
end. Tak deals the same cards again (the clock is frozen); A, and at the
first notice D in the story window finishes the game at once: its summing-up
and the question come in boxes, and the player answers Nie.
Usage: steering_test.py WINDOW (the game's X window id)"""
import subprocess
import sys
import time

import pyatspi

from bus import boxes, fail, game, items, key, ok, pump, state, text_of, wait, walk

GAME_WINDOW = sys.argv[1]
GAME_SECONDS = 300  # the frozen clock's game lasts 0.5 min at the fastest pace
NOTICE_STARTS = ("Skończyły ci się karty", "Komputer nie ma kart", "Tutaj były karty")
SUMMARY_START = "Rozegrano "
LOST = ("Niestety tutaj tez nic nie ma... przegrywasz wojne. Grasz dalej ?",
        "Niestety tutaj tez nic nie ma. Komputer przegrywa. Gramy dalej?")

notices = []  # showing events of the notice on the table, newest last
menus = []  # popup menus that came on the screen, newest last
focused = []  # what took the focus, newest last


def on_shown(event):
    if event.detail1 != 1:
        return
    source = event.source
    if source.getRoleName() == "popup menu":
        menus.append(source)
    # A box is a window of its own; a notice on the table lies in the game's,
    # with its title a label of the same name.
    elif source.name == "Informacja" and source.getRoleName() != "label" and source.parent.getRoleName() != "application":
        notices.append(source)


def on_focus(event):
    if event.detail1 == 1:
        focused.append(event.source)


def showing(node):
    return state(node, pyatspi.STATE_SHOWING)


def next_notice(seen):
    """The first notice on the table after the SEEN first ones that is still
    shown when looked at; returns its number and the notice."""
    end = time.monotonic() + GAME_SECONDS
    while True:
        wait(max(1, end - time.monotonic()), "no more notices came on the table", lambda: notices[seen:])
        seen = len(notices)
        if showing(notices[-1]):
            text = text_of(notices[-1])
            if not text.startswith(NOTICE_STARTS):
                fail("a notice on the table reads %r" % text)
            return seen, notices[-1]


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()


def window(app, name):
    return next((w for w in (app.getChildAtIndex(j) for j in range(app.childCount))
                 if w is not None and w.name == name and showing(w)), None)


def menu_shows(opened_by, options):
    """Opens the menu by OPENED_BY (a key's name, or a callable), reads what
    the options show in it and closes it by Escape."""
    mark = len(menus)
    key(opened_by) if isinstance(opened_by, str) else opened_by()
    menu = wait(10, "%s opened no menu" % opened_by, lambda: menus[mark:] and menus[-1])
    shown = {name: checked for name, _, checked in items(menu)}
    tempo = next(menu.getChildAtIndex(i) for i in range(menu.childCount) if menu.getChildAtIndex(i).name == "Tempo")
    paces = [name for name, _, checked in items(tempo.getChildAtIndex(0)) if checked]
    got = {"Muzyka": shown["Muzyka"], "Odgłosy walki": shown["Odgłosy walki"],
           "Tasuj zebrane karty": shown["Tasuj zebrane karty"], "Tempo": paces}
    if got != options:
        fail("after the keys the menu opened by %s shows %s, not %s" % (opened_by, got, options))
    key("Escape")
    wait(5, "Escape did not close the menu", lambda: not showing(menu))


def right_click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "3"], check=True)


def figure(story, name):
    label = next((n for n in walk(story) if n.getRoleName() == "label" and n.name.startswith(name + ": ")), None)
    return label.name if label else None


def steer_at_a_notice(app, seen):
    seen, notice = next_notice(seen)
    text = text_of(notice)
    key("p")
    time.sleep(3)  # twice a notice's time
    if not showing(notice) or text_of(notice) != text or len(notices) != seen:
        fail("P did not hold the notice %r" % text)
    ok("P holds the notice %r past its time" % text)
    key("minus", "m", "s", "t")
    menu_shows("Menu", {"Muzyka": False, "Odgłosy walki": False, "Tasuj zebrane karty": True, "Tempo": ["Szybkie"]})
    ok("−, M, S and T act while the notice waits, and so does the Menu key")
    mark = len(focused)
    key("g")
    story = wait(10, "G opened no story window", lambda: window(app, "Przebieg gry"))
    wait(10, "the story window did not take the focus",
         lambda: any(node.getRoleName() == "chart" for node in focused[mark:]))
    ok("G opens the story window, and it takes the focus")
    # T again: the house rule off, so that the frozen clock's game goes on as it always does.
    key("plus", "m", "s", "t")
    as_at_start = {"Muzyka": True, "Odgłosy walki": True, "Tasuj zebrane karty": False, "Tempo": ["Bardzo szybkie"]}
    menu_shows("shift+F10", as_at_start)
    chart = next(n for n in walk(story) if n.getRoleName() == "chart")
    menu_shows(lambda: right_click(chart), as_at_start)
    if not showing(notice) or text_of(notice) != text:
        fail("the notice %r went while paused" % text)
    ok("in the story window +, M, S, T, Shift+F10 and a right-click act, the notice still waiting")
    key("p")
    wait(15, "the notice %r did not close after P again" % text, lambda: not showing(notice) or len(notices) > seen)
    ok("P again: the notice closes by itself")
    return seen, story


def stop_at_a_notice(app, seen, story):
    seen, notice = next_notice(seen)
    key("a")
    # What is left of the hand check waits in boxes now; OK closes each.
    answered = 0
    while True:
        shown = pump(4, lambda: boxes(app) or notices[seen:])
        if notices[seen:]:
            fail("after A a notice came on the table: auto-play went on")
        if not shown:
            break
        box = shown[0]
        text = text_of(box)
        if not text.startswith(NOTICE_STARTS):
            fail("after A a box reads %r" % text)
        key("Return")
        wait(10, "Return did not close the box %r" % text, lambda: not showing(box))
        answered += 1
    duels = figure(story, "Pojedynki")
    time.sleep(2)
    if figure(story, "Pojedynki") != duels or boxes(app) or notices[seen:]:
        fail("the table did not come to rest after A: %s, then %s" % (duels, figure(story, "Pojedynki")))
    ok("A in the story window stops auto-play at a notice: %d boxes waited, the table rests at %s"
       % (answered, duels))
    key("a")
    wait(20, "A in the story window did not start auto-play again", lambda: figure(story, "Pojedynki") != duels)
    ok("A there starts it again")
    return seen


def stays_away(app, seen, other, minimised):
    """Notices until the question; none brings the game forward. The number of
    notices seen, and the question's box."""
    count = 0
    end = time.monotonic() + GAME_SECONDS
    while True:
        shown = wait(max(1, end - time.monotonic()), "the game did not reach its end",
                     lambda: boxes(app) or notices[seen:])
        if boxes(app):
            return count, shown[0]
        seen += 1
        count += 1
        pump(2, lambda: not showing(notices[seen - 1]))
        # The question may come forward, as any question does.
        if boxes(app):
            return count, boxes(app)[0]
        if active_window() != other:
            fail("a notice took the keyboard from the other program: %s is active" % active_window())
        states = subprocess.run(["xprop", "-id", GAME_WINDOW, "_NET_WM_STATE"], capture_output=True, text=True).stdout
        if minimised and "_NET_WM_STATE_HIDDEN" not in states:
            fail("a notice brought the minimised game back: %s" % states)
        if count == 2 and not minimised:
            return count, None


def main():
    app = wait(20, "the game did not come on the accessibility bus", game)
    pyatspi.Registry.registerEventListener(on_shown, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    key("Return", "plus", "plus", "a")
    seen, story = steer_at_a_notice(app, 0)
    seen = stop_at_a_notice(app, seen, story)

    other_program = subprocess.Popen(["xev", "-name", "other", "-geometry", "300x200+20+20"],
                                     stdout=subprocess.DEVNULL)
    try:
        other = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^other$"],
                               capture_output=True, text=True, timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", other], check=True)
        behind, question = stays_away(app, len(notices), other, False)
        if question is not None or behind < 2:
            fail("the game ended before two notices came with it behind")
        subprocess.run(["xdotool", "windowminimize", "--sync", GAME_WINDOW], check=True)
        subprocess.run(["xdotool", "windowactivate", "--sync", other], check=True)
        away, question = stays_away(app, len(notices), other, True)
        if away < 1:
            fail("no notice came while the game was minimised")
        ok("%d notices with the game behind another program, %d minimised: the other kept the keyboard"
           % (behind, away))
    finally:
        other_program.terminate()
    text = wait(5, "the question showed no text", lambda: text_of(question))
    if text not in LOST:
        fail("the game ended in %r" % text)
    ok("the question at the game's end comes: %r" % text)
    activate("^Informacja$")
    # Tak has the keyboard.
    key("space")
    wait(10, "Tak did not answer the question", lambda: not showing(question))
    finish_at_a_notice(app, len(notices))
    # Tak has the keyboard: Tab to Nie, then Space.
    key("Tab", "space")


def activate(name):
    """The player brings a window of the game to the front: the first shown of that name."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], capture_output=True,
                           text=True).stdout.split()
    if not found:
        fail("no window %s is shown" % name)
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=True)


def finish_at_a_notice(app, seen):
    """The same deal again by auto-play from the story window; D at its first
    notice plays the rest at once, once the hand check under the notice is
    over. What the check has left waits in boxes, then the finish's
    summing-up, then the question at the game's end, which is left open."""
    activate("^Przebieg gry$")
    key("a")
    seen, notice = next_notice(seen)
    key("d")
    texts = []
    box = None
    while True:
        box = wait(30, "after D no box came: %s" % texts, lambda: next((b for b in boxes(app) if b != box), None))
        if notices[seen:]:
            fail("after D a notice came on the table: auto-play went on")
        texts.append(wait(5, "a box showed no text", lambda: text_of(box)))
        if texts[-1] in LOST:
            break
        if not texts[-1].startswith(NOTICE_STARTS + (SUMMARY_START,)):
            fail("after D a box reads %r" % texts[-1])
        key("Return")
    if not any(text.startswith(SUMMARY_START) for text in texts):
        fail("D at a notice did not finish the game: %s" % texts)
    ok("D in the story window at a notice finishes the game at once: %s" % " | ".join(texts))


main()
