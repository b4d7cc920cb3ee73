# SPDX-License-Identifier: GPL-3.0-or-later
"""A game played by real X key events while Orca listens, checked against
what Orca itself says it spoke: the deal, both cards of each placement, each
outcome with both counts, once each (after a duel by keys the deck, which
the focus comes back to, tells it); the focus back on the deck after every
duel; a held key and a storm of presses on the banner that never deal; flat
review and "where am I" reading the values; the help window closed by
Escape. Prints the figures: key or screen to speech, and seconds of speech
per ordinary duel."""
import array
import datetime
import re
import statistics
import subprocess
import sys
import tempfile
import time

LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)$")
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*?)'\s*[\[{]")
FULL_PLACED = re.compile(r"^Ty: (\S+ (kier|pik)), komputer: (\S+ (kier|pik))\. Pojedynek czeka\.$")
SHORT_PLACED = re.compile(r"^\S+ kontra \S+\.$")
FULL_OUTCOME = re.compile(r"^(Wygrywasz|Przegrywasz)( wojnę)?\. Masz (\d+) \S+, komputer (\d+)\.$")
SHORT_OUTCOME = re.compile(r"^(Wygrywasz|Przegrywasz)( wojnę)?, (\d+) do (\d+)\.$")
WAR = "Wojna!"
DEAL = "Nowe rozdanie: po 26 kart."
# Orca 43 at its default rate, espeak-ng in Polish: about this many characters a second.
CHARACTERS_A_SECOND = 15.0


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def ok(what):
    print("ok: " + what, flush=True)


def now():
    t = datetime.datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


class OrcaLog:
    """Orca's debug log as (time of day, text) entries, read as it grows."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.entries = []
        self.partial = ""

    def read(self):
        lines = (self.partial + self.file.read()).split("\n")
        # A line still being written is read whole next time.
        self.partial = lines.pop()
        for line in lines:
            match = LINE.match(line)
            if match:
                h, m, s, text = match.groups()
                self.entries.append((int(h) * 3600 + int(m) * 60 + float(s), text))
        return self.entries

    def mark(self):
        return len(self.read())

    def spoken(self, since=0):
        """(time, words) of each SPEECH OUTPUT line since the mark."""
        said = []
        for when, text in self.read()[since:]:
            match = SPOKEN.match(text)
            if match:
                said.append((when, match.group(1).strip()))
        return said

    def wait(self, what, found, since, seconds=15):
        """Waits for found(entries since the mark) to give something."""
        end = time.monotonic() + seconds
        while True:
            result = found(since)
            if result or time.monotonic() > end:
                break
            time.sleep(0.05)
        if not result:
            tail = [w for _, w in self.spoken(since)][-8:]
            fail("%s (waited %d s; Orca said since: %s)" % (what, seconds, tail))
        return result

    def wait_said(self, what, test, since, seconds=15):
        return self.wait(what, lambda m: [(t, w) for t, w in self.spoken(m) if test(w)], since, seconds)[0]

    def focus_moves(self, since):
        """The controls Orca's focus moved to since the mark, with the time."""
        moves = []
        for when, text in self.read()[since:]:
            match = re.match(r"ORCA: Changing locusOfFocus from .* to \[[^|]*\| (.*)\]\. Notify", text)
            if match:
                moves.append((when, match.group(1)))
        return moves

    def wait_focus(self, name, since, seconds=15):
        return self.wait("Orca's focus did not move to %s" % name,
                         lambda m: [t for t, n in self.focus_moves(m) if n == name], since, seconds)[0]

    def banner_shown(self, since):
        return [t for t, text in self.read()[since:]
                if "object:state-changed:showing for [push button | Pojedynek]" in text and "(1, 0," in text]


def key(*names):
    pressed = now()
    subprocess.run(["xdotool", "key", *names], check=True)
    return pressed


def tab_to(log, name):
    """Tab round the ring until Orca's focus is on the named control."""
    mark = log.mark()
    for _ in range(8):
        key("Tab")
        listen(0.7)
        if [n for _, n in log.focus_moves(mark)][-1:] == [name]:
            return
    log.wait_focus(name, mark)


def counted(words):
    match = FULL_OUTCOME.match(words) or SHORT_OUTCOME.match(words)
    return (int(match.group(3)), int(match.group(4))) if match else None


def placed(words):
    return FULL_PLACED.match(words) or SHORT_PLACED.match(words)


def outcome(words):
    """An outcome, as news or as the deck's description: a war's comes with the counts there."""
    return words.startswith(WAR) or counted(words) is not None


def listen(seconds):
    """A player listens to the end of what is said before the next key."""
    time.sleep(seconds)


def speech_seconds(log, start, end):
    """Seconds of speech between two moments, by Orca's log: Orca queues what
    it says and cuts the queue short only where it interrupts itself (a key
    pressed, the focus moved); each line takes as long as its words."""
    total, playing_until = 0.0, 0.0
    for when, text in log.read():
        if not start <= when < end:
            continue
        if text.startswith("DEFAULT: Interrupting presentation"):
            total -= max(0.0, playing_until - when)
            playing_until = min(playing_until, when)
            continue
        match = SPOKEN.match(text)
        if match:
            length = len(match.group(1).strip()) / CHARACTERS_A_SECOND
            playing_until = max(when, playing_until) + length
            total += length
    return total - max(0.0, playing_until - end)


class Ear:
    """What the speech synthesiser really played: the null sink's monitor,
    recorded from the start, as 20 ms frames that hold sound or not."""
    RATE = 16000
    FRAME = RATE // 50

    def __init__(self):
        self.began = now()
        self.file = tempfile.NamedTemporaryFile(suffix=".raw")
        self.recorder = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", "--rate=%d" % self.RATE, "--channels=1",
             "--device=ear.monitor", self.file.name], stderr=subprocess.DEVNULL)

    def voiced(self, start, end):
        """Seconds of sound between two moments of the day."""
        samples = array.array("h", open(self.file.name, "rb").read())
        first = max(0, int((start - self.began) * self.RATE))
        last = min(len(samples), int((end - self.began) * self.RATE))
        frames = 0
        for i in range(first, last - self.FRAME + 1, self.FRAME):
            if max(map(abs, samples[i:i + self.FRAME])) > 300:
                frames += 1
        return frames * self.FRAME / self.RATE

    def stop(self):
        self.recorder.terminate()
        self.recorder.wait()


def main():
    log = OrcaLog(sys.argv[1])
    ear = Ear()
    log.wait_focus("Rozdaj", 0, 30)
    ok("Orca reads the start-up focus: Rozdaj")

    mark = log.mark()
    key("Return")
    log.wait_said("the deal was not told", lambda w: w == DEAL, mark)
    ok('the deal is told: "%s"' % DEAL)
    key("shift+Tab")
    log.wait_focus("Twoja talia", mark)

    # Duels by keys: Space on the deck, Tab to the banner, Return on it.
    duels = []  # (Space pressed, next Space or end, outcome words, first of its kind)
    key_to_outcome, shown_to_cards = [], []
    counts_seen = 0
    for duel in range(6):
        mark = log.mark()
        pressed = key("space")
        _, cards = log.wait_said("the placed cards were not told", placed, mark)
        shown = log.banner_shown(mark)
        if not shown:
            fail("the banner's arrival was not seen by Orca")
        told = [w for _, w in log.spoken(mark) if placed(w)]
        when = [t for t, w in log.spoken(mark) if placed(w)][0]
        shown_to_cards.append(when - shown[0])
        if len(told) != 1:
            fail("the placement was told %d times: %s" % (len(told), told))
        if duel == 0 and not FULL_PLACED.match(cards):
            fail('the first placement was not told in full: "%s"' % cards)
        listen(len(cards) / CHARACTERS_A_SECOND)
        key("Tab")
        log.wait_focus("Pojedynek", mark)
        listen(1.5)
        mark = log.mark()
        fought = key("Return")
        when, words = log.wait_said("the duel's outcome was not told", outcome, mark)
        key_to_outcome.append(when - fought)
        log.wait_focus("Twoja talia", mark)
        listen(len(words) / CHARACTERS_A_SECOND + 0.5)
        told = [w for _, w in log.spoken(mark) if outcome(w)]
        if len(told) != 1:
            fail("the outcome was told %d times: %s" % (len(told), told))
        moved = [n for _, n in log.focus_moves(mark)]
        if "Rozdaj" in moved or moved[0] != "Twoja talia":
            fail("after the duel the focus moved to %s, not back to the deck" % moved)
        if counted(words):
            mine, theirs = counted(words)
            # Every card is in a hand or a won pile once no war is on the table.
            if mine + theirs != 52:
                fail('the counts told in "%s" add up to %d, not 52' % (words, mine + theirs))
            if counts_seen == 0 and not FULL_OUTCOME.match(words):
                fail('the first outcome was not told in full: "%s"' % words)
            counts_seen += 1
        duels.append([pressed, None, words, duel == 0 or bool(counted(words) and counts_seen == 1)])
        ok('duel %d: "%s" then "%s"; the focus back on the deck' % (duel + 1, cards, words))
        if duel:
            duels[-2][1] = pressed
    duels[-1][1] = now()

    # A held key is one press: Return held on the deck places once.
    mark = log.mark()
    subprocess.run(["xdotool", "keydown", "Return"], check=True)
    time.sleep(2.5)
    subprocess.run(["xdotool", "keyup", "Return"], check=True)
    log.wait_said("Return held on the deck placed no card", placed, mark)
    listen(2)
    said = [w for _, w in log.spoken(mark)]
    if len([w for w in said if placed(w)]) != 1 or DEAL in said:
        fail("Return held on the deck for 2.5 s: Orca said %s" % said)
    ok("Return held on the deck for 2.5 s placed one card; Orca heard one press")

    # A storm of Space on the banner: one duel, then the deck; never a deal.
    # The storm's next press places the next card at once, and its news may
    # come before the reader has read the outcome off the deck.
    key("Tab")
    log.wait_focus("Pojedynek", mark)
    mark = log.mark()
    subprocess.run(["xdotool", "key", "--delay", "40"] + ["space"] * 12, check=True)
    log.wait_said("the storm on the banner fought no duel", lambda w: outcome(w) or placed(w), mark)
    listen(3)
    said = [w for _, w in log.spoken(mark)]
    moved = [n for _, n in log.focus_moves(mark)]
    if DEAL in said or "Rozdaj" in moved or len([w for w in said if outcome(w)]) > 1 or \
            len([w for w in said if placed(w)]) > 1:
        fail("12 quick presses of Space on the banner: the focus went %s and Orca said %s" % (moved, said))
    ok("12 quick presses of Space on the banner fought one duel, placed once and dealt nothing: %s" % [
        w for w in said if outcome(w) or placed(w)])
    if not [w for w in said if placed(w)]:
        mark = log.mark()
        key("space")
        log.wait_said("no placement", placed, mark)

    # "Where am I" on the deck: both counts; keypad Enter places nothing.
    listen(2)
    mark = log.mark()
    key("KP_Enter")
    _, where = log.wait_said("where am I gave no counts", lambda w: "Masz " in w and "komputer" in w, mark)
    listen(2)
    if [w for _, w in log.spoken(mark) if placed(w)]:
        fail("keypad Enter, Orca's where am I, placed a card")
    ok('where am I on the deck: "%s"' % where)

    # The results shown, then flat review from the top of the window.
    tab_to(log, "Wyniki")
    key("Return")
    listen(1)
    mark = log.mark()
    key("KP_Subtract")
    log.wait_said("flat review did not start", lambda w: "flat review" in w.lower(), mark)
    key("Insert+KP_Home")
    listen(1)
    for _ in range(8):
        key("KP_Page_Up")
        listen(0.8)
    review = " | ".join(w for _, w in log.spoken(mark))
    key("KP_Subtract")
    for wanted in (r"Twoja karta: \S+ (kier|pik)", r"Karta komputera: \S+ (kier|pik)",
                   r"Talia komputera: \d+ kart", r"Punkty gracza: \d+", r"Punkty komputera: \d+",
                   r"Wynik pojedynku"):
        if not re.search(wanted, review):
            fail("flat review did not read /%s/; it read: %s" % (wanted, review))
    ok("flat review reads the values: %s" % review)

    # The help window, opened by Return on "?" and closed by Escape.
    listen(1)
    tab_to(log, "Pomoc")
    mark = log.mark()
    key("Return")
    log.wait_said("the help window was not read", lambda w: w.startswith("Pomoc i informacje"), mark)
    listen(1)
    mark = log.mark()
    key("Escape")
    log.wait_focus("Pomoc", mark)
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pomoc i informacje$"],
                           capture_output=True, text=True).stdout.split()
    if shown:
        fail("Escape left the help window shown")
    ok("Escape closed the help window; Orca is back on the help mark")

    # The figures.
    ear.stop()
    ordinary = [(start, end) for start, end, words, first in duels if not first and not words.startswith(WAR)]
    by_log = [speech_seconds(log, start, end) for start, end in ordinary]
    heard = [ear.voiced(start, end) for start, end in ordinary]
    print("figure: banner shown to cards spoken, ms: %s" % [round(1000 * x) for x in shown_to_cards])
    print("figure: Return on the banner to outcome spoken, ms: %s" % [round(1000 * x) for x in key_to_outcome])
    if ordinary:
        print("figure: seconds of speech per ordinary duel by Orca's log (%g characters a second): %s, mean %.1f" % (
            CHARACTERS_A_SECOND, [round(x, 1) for x in by_log], statistics.mean(by_log)))
        print("figure: seconds of sound at the speech's sink per ordinary duel: %s, mean %.1f" % (
            [round(x, 1) for x in heard], statistics.mean(heard)))


main()
