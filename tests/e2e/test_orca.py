"""What a blind user hears: Debian's Orca reading the real program, its
speech taken from its own debug log (screen_reader.py).

Each scenario is a table of steps: the keys a user presses and the phrases
Orca must speak after them, in that order. A phrase given as a function is
worked out from what the earlier steps heard (a random tip, a draw). Where
a phrase names numbers, the matrix on screen is checked to show the same.
A step may also name phrases that must come exactly once, or not at all,
among all it makes Orca say; a pattern there must match a whole utterance.

Orca 43 reads the whole row of a table whenever the focus comes to another
row than the one it was on (its default "speak row" for application
tables), so Up and Down in the matrix and the result table, and entering
a grid from anything but the same row of another grid, read the row first;
the current cell's description, read after it, says which cell it was."""

import re
from dataclasses import dataclass

import quorx_window as q
from screen_reader import ScreenReader

NUMBERS = r"\d+(?:, \d+)*"
TIP = re.compile(rf"Neuer Tipp: ({NUMBERS}), Start bereit")
ECHOED_SHIFT = re.compile(r"^Umschalt links\s*$")
SHIFT_TAB = ("Tab", "Shift_L")
SELECT_ALL = ("a", "Control_L")
DRAW = re.compile(rf"(\d Treffer(?: \+ Zz\.)?), gezogen ({NUMBERS}), Zusatzzahl (\d+)")
SERIES = re.compile(r"Serie beendet: (\d+) Ziehungen, Ergebnis in der Ergebnistabelle")
DRAWN_NUMBER = re.compile(r"^(\d+), (Treffer|Niete)\.?$")
TIP_KEYS = "Pfeiltasten, Pos1, Ende und Klick nehmen die Zahl aus dem Tipp, auf die sie gehen"


@dataclass
class Step:
    keys: tuple            # key names, or (name, modifier, ...) tuples
    says: list             # phrases in order: str, re.Pattern, or f(heard) -> either
    once: tuple = ()       # phrases said exactly once after the keys, or f(heard) -> list
    never: tuple = ()      # phrases not said after the keys
    check: object = None   # check(app, heard, matches) after the phrases came
    remember: str = ""     # keeps the matches as heard[remember]


def numbers(text):
    return [int(n) for n in text.split(", ")]


def utterance(text):
    """A pattern for an utterance that is exactly `text` (Orca may end it
    with a full stop)."""
    return re.compile(rf"^{re.escape(text)}\.?$")


def run(desktop, program, steps):
    with ScreenReader(desktop) as reader:
        # Orca may speak the window before start() has seen it on screen:
        # what it says from the program's start on belongs to the first step.
        since = reader.mark()
        app = q.start(desktop, program, env=reader.env)
        heard = {}  # what steps asked to remember
        for step in steps:
            for key in step.keys:
                name, *modifiers = key if isinstance(key, tuple) else (key,)
                desktop.key(name, *modifiers)
            phrases = [p(heard) if callable(p) else p for p in step.says]
            matches = reader.wait_for(*phrases, since=since)
            if step.remember:
                heard[step.remember] = matches
            if step.check:
                step.check(app, heard, matches)
            if step.once or step.never:
                _check_counts(reader, step, heard, since, until=_settled(desktop, reader))
            since = reader.mark()


def _settled(desktop, reader):
    """The index of the first utterance after everything the keys so far
    made Orca say: a lone Shift, which changes nothing in the program, is
    echoed after all that came before it, and nothing follows the echo."""
    since = reader.mark()
    desktop.key("Shift_L")
    reader.wait_for(ECHOED_SHIFT, since=since)
    return next(i for i, u in enumerate(reader.said(since), since) if ECHOED_SHIFT.match(u))


def _said_in(phrase, text):
    return bool(phrase.search(text)) if isinstance(phrase, re.Pattern) else phrase in text


def _check_counts(reader, step, heard, since, until):
    said = reader.said(since)[: until - since]
    once = []
    for phrase in step.once:
        once += phrase(heard) if callable(phrase) else [phrase]
    for phrase in once:
        count = sum(_said_in(phrase, u) for u in said)
        assert count == 1, f"{phrase!r} said {count} times after {step.keys}\n{reader.report(since)}"
    for phrase in step.never:
        assert not any(_said_in(phrase, u) for u in said), (
            f"{phrase!r} said after {step.keys}\n{reader.report(since)}")


# -- checks against the screen --------------------------------------------

def shows_draw(app, heard, matches):
    drawn, extra = numbers(matches[-1].group(2)), int(matches[-1].group(3))
    assert len(drawn) == 6 and drawn == sorted(drawn), drawn
    q.wait_until(lambda: q.numbers_in(app, "red", "yellow") == set(drawn),
                 f"the drawn numbers {drawn} in colour")
    assert q.numbers_in(app, "lime", "purple") == {extra}, (extra, q.matrix(app))


def shows_tip(app, heard, matches):
    tip = numbers(matches[-1].group(1))
    assert len(tip) == 6 and tip == sorted(tip), tip
    q.wait_until(lambda: q.numbers_in(app, "grey", "red", "lime") == set(tip),
                 f"the tip {tip} in the matrix")


def hit_as_shown(app, heard, matches):
    """A drawn number read as a hit is red in the matrix, one read as a
    miss yellow."""
    for match in matches:
        if isinstance(match, re.Match) and match.re is DRAWN_NUMBER:
            number, words = int(match.group(1)), match.group(2)
            colour = q.matrix(app)[number]
            assert colour == ("red" if words == "Treffer" else "yellow"), (number, words, colour)


# -- what earlier steps heard ---------------------------------------------

def tip_of(heard):
    return numbers(heard["tip"][-1].group(1))


def tip_said(tip, tail):
    return "Tipp: " + ", ".join(map(str, tip)) + f", {len(tip)} von 6, " + tail


def removed(removed_number, tip, now_empty=False):
    """What a move in the tip row says that took a number out, leaving its
    cell empty or not."""
    return (f"{removed_number} aus dem Tipp, " + ("leer, " if now_empty else "")
            + tip_said(tip, "Start gesperrt"))


def each_number_once(heard):
    return [utterance(str(n)) for n in tip_of(heard)]


def draw_of(heard):
    return heard["draw"][-1]


def draws_announced(heard):
    return int(heard["series"][-1].group(1))


# -- the scenarios ----------------------------------------------------------

def scenario_a_tip_and_a_single_draw(desktop, program):
    run(desktop, program, [
        # The window, the matrix and its current cell, and how to fill the tip.
        Step((), ["Quorx Rahmen", "Zahlenfeld", "Tabelle mit 7 Zeilen 7 Spalten",
                  "1 nicht im Tipp, Tipp leer. Die Zahlen 1 bis 49; Pfeiltasten"]),
        # Each move: the new cell once, and what it did to the tip.
        Step(("Right",), ["2, Tipp", "2 im Tipp, 1 von 6"], once=("2, Tipp",), never=("1.",)),
        Step(("Right",), ["3, Tipp", "3 im Tipp, 2 von 6"], once=("3, Tipp",)),
        # Down reads the row, then says which number it was.
        Step(("Down",), ["10, Tipp", "10 im Tipp, 3 von 6"], once=("10, Tipp", "im Tipp"),
             never=("Pfeiltasten",)),
        Step(("Up",), [utterance("3, Tipp"), "3 im Tipp, 3 von 6"], once=("im Tipp",)),
        Step(("Down", "Right", "Right"), ["12 im Tipp, 5 von 6"]),
        # The sixth number makes "Start" usable.
        Step(("Right",), ["13, Tipp", "13 im Tipp, 6 von 6, Start bereit"]),
        Step(("Right",), ["14", "14 nicht im Tipp, 6 von 6, Start bereit"]),
        # Where am I: the cell with its place and state.
        Step(("KP_Enter",), ["Tabellenzelle", "14", "Spalte 7 von 7 Zeile 2 von 7",
                             "14 nicht im Tipp"]),
        # A single draw: the hit text, the six numbers, the supplementary number.
        Step(("Tab",), ["Start Druckknopf"]),
        Step(("space",), [DRAW], check=shows_draw, remember="draw"),
        # "Zufall": the new tip.
        Step(("Tab",), ["Zufall Druckknopf"]),
        Step(("space",), [TIP], check=shows_tip, remember="tip"),
        # The tip row, entered: its numbers read once, how full it is and,
        # once, how its keys take numbers out.
        Step(("Tab", "Tab"), ["Tipp", "Tabelle mit 1 Zeile 6 Spalten",
                              "6 von 6, Start bereit. " + TIP_KEYS],
             once=(each_number_once, TIP_KEYS)),
        # Each key that takes a number out names it and says what is left.
        Step(("Right",), [lambda h: removed(tip_of(h)[1], tip_of(h)[:1] + tip_of(h)[2:])],
             never=(TIP_KEYS,)),
        Step(("End",), [lambda h: "leer, " + tip_said(tip_of(h)[:1] + tip_of(h)[2:],
                                                      "Start gesperrt")]),
        Step(("Left",), [lambda h: removed(tip_of(h)[5], tip_of(h)[:1] + tip_of(h)[2:5],
                                           now_empty=True)]),
        Step(("Home",), [lambda h: removed(tip_of(h)[0], tip_of(h)[2:5])]),
        # The draw row, entered from the tip row's same row: its numbers
        # each a hit or a miss, the whole draw once, and its keys.
        Step(("Tab",), ["Ziehung", "Tabelle mit 1 Zeile 6 Spalten", DRAWN_NUMBER,
                        lambda h: draw_of(h).group(0) + ". Die sechs gezogenen Zahlen"],
             check=hit_as_shown, once=("gezogen",)),
        # A move says the next number, whether a hit, and nothing more.
        Step(("Right",), [DRAWN_NUMBER], check=hit_as_shown, never=("gezogen", "Pfeiltasten")),
        # The supplementary box: its number, as a value, not as a choice.
        Step(("Tab", "Tab", "Tab"), ["Zusatzzahl nur lesbar",
                                     lambda h: utterance(draw_of(h).group(3))],
             never=("ausgewählt",)),
        # Leaving it says nothing of a selection.
        Step(("Tab",), ["? Druckknopf"], never=("ausgewählt",)),
        # Orca's title command.
        Step((("KP_Enter", "Insert"),), [re.compile(r"^Quorx$")]),
        Step((SHIFT_TAB, SHIFT_TAB), ["Ergebnistabelle", "Noch keine Serie"]),
    ])


def scenario_b_stop_targets_and_the_draw_count(desktop, program):
    unavailable = "3 Richtige ausgewählt, Anzahl der Ziehungen nicht verfügbar"
    run(desktop, program, [
        Step((), ["Zahlenfeld"]),
        # The count field, last in the tab order: a spin field with its value,
        # not a selection.
        Step((SHIFT_TAB,), ["Anzahl der Ziehungen 1 Einstellknopf", "Pfeil hoch und runter"],
             never=("ausgewählt",)),
        # At its ends a step changes nothing, and the value is said all the same.
        Step(("Down",), ["1, kleinster Wert"], never=("ausgewählt",)),
        # Emptied, it reads as empty, and what a Start makes of it.
        Step((SELECT_ALL, "BackSpace"), ["Anzahl der Ziehungen leer, zählt als 1"]),
        Step(("KP_Enter",), ["Einstellknopf Anzahl der Ziehungen", "leer, zählt als 1"]),
        Step((SELECT_ALL,) + tuple("2147483646"), [utterance("2147483646")]),
        Step(("Up",), ["2147483646, größter Wert"]),
        Step(("Down",), [utterance("2147483645")]),
        Step((SELECT_ALL, "1", "0", "0", "0"), [utterance("1000")]),
        Step(("Up",), [utterance("1001")]),
        # Entering the list: its size, and that none is chosen yet.
        Step((SHIFT_TAB,), ["Ziehen bis", "Liste", "7 Trefferklassen, keine gewählt", "Leertaste"],
             never=("ausgewählt",)),
        # Each target says its place.
        Step(("Down",), ["3 Richtige Kontrollkästchen nicht ausgewählt", "1 von 7 in Ziehen bis"]),
        Step(("KP_Enter",), ["3 Richtige Kontrollkästchen nicht ausgewählt",
                             "1 von 7 in Ziehen bis"]),
        # Reviewing the screen finds the one target on screen, not the next
        # one the list cuts off.
        Step(("KP_Subtract", "KP_8", "KP_9", "KP_9", "KP_Subtract"),
             ["3 Richtige", "Die Übersicht wird verlassen"], never=("4 Richtige",)),
        # Checking the first target takes the count away, and says so.
        Step(("space",), [re.compile("^ausgewählt$"), unavailable]),
        # A second target changes nothing of the count: no word of it.
        Step(("Down",), ["4 Richtige Kontrollkästchen nicht ausgewählt", "2 von 7 in Ziehen bis"]),
        Step(("space",), [re.compile("^ausgewählt$")], never=("Anzahl der Ziehungen",)),
        # Tab passes the unavailable field; back in the list the item speaks,
        # its place and, entering, the list's keys.
        Step(("Tab",), ["Zahlenfeld"], never=("Anzahl der Ziehungen",)),
        Step((SHIFT_TAB,), ["Ziehen bis", "4 Richtige Kontrollkästchen ausgewählt",
                            "2 von 7 in Ziehen bis. Trefferklasse"]),
        # Every toggle is heard, also after the focus came back.
        Step(("space",), [re.compile("^nicht ausgewählt$")]),
        Step(("Up",), ["3 Richtige Kontrollkästchen ausgewählt"]),
        Step(("space",), [re.compile("^nicht ausgewählt$"),
                          "3 Richtige nicht ausgewählt, Anzahl der Ziehungen wieder verfügbar"]),
        Step(("Tab",), ["Anzahl der Ziehungen 1001 Einstellknopf"]),
        # "Neu" takes back all the user set: the target and the count too.
        Step((SHIFT_TAB, "space"), [unavailable]),
        Step(("Tab", "Tab", "Tab"), ["Neu Druckknopf"]),
        Step(("space",), ["Alles zurückgesetzt: Tipp leer, Start gesperrt, Ziehen bis: "
                          "nichts angehakt, Anzahl der Ziehungen wieder verfügbar, 1"]),
        # The empty tip row says so, and where numbers come from; so does a move.
        Step(("Tab",), ["Tipp", "Tipp leer; Zahlen kommen aus dem Zahlenfeld oder mit Zufall"]),
        Step(("Right",), [utterance("Tipp leer")]),
        Step(("Tab",), ["Ziehung", "Keine Einzelziehung; Start mit Anzahl 1 zieht eine"]),
        Step(("Right",), [utterance("Keine Einzelziehung")]),
    ])


def a_tip_and_a_count_of_1000():
    """The steps to a random tip and the count 1000, the focus left in the
    count field."""
    return [
        Step((), ["Zahlenfeld"]),
        Step(("Tab", "space"), [TIP], check=shows_tip),
        Step((SHIFT_TAB, SHIFT_TAB, SHIFT_TAB), ["Anzahl der Ziehungen 1 Einstellknopf"]),
        Step((SELECT_ALL, "1", "0", "0", "0"), [utterance("1000")]),
    ]


def scenario_c_a_series_and_its_table(desktop, program):
    run(desktop, program, a_tip_and_a_count_of_1000() + [
        Step(("Tab", "Tab"), ["Start Druckknopf"]),
        # A series: that it has ended, and how many draws it made.
        Step(("space",), ["Serie beendet: 1000 Ziehungen"]),
        # The table: whose result it holds, and each cell with its row
        # label and its column.
        Step(("Tab",) * 6, ["Ergebnistabelle", "Tabelle mit 8 Zeilen 3 Spalten", "Ziehungen",
                            "Ergebnis der letzten Serie mit 1000 Ziehungen. Wie oft",
                            "Strg+C kopiert die Tabelle"]),
        Step(("Right",), ["Anzahl Spaltenkopf 1000", "Ziehungen, Anzahl"]),
        Step(("Right",), ["Anteil Spaltenkopf 100%", "Ziehungen, Anteil"]),
        # Scrolled now: the label column is out of sight, the cell still says it.
        Step(("Down",), [re.compile(r"^\d+(,\d+)?%"), "3 Treffer, Anteil"],
             once=("3 Treffer, Anteil",), never=("Strg+C",)),
        Step(("KP_Enter",), ["Anteil", "3 Treffer", "Spalte 3 von 3 Zeile 2 von 8"]),
        # A single draw after the series says the draw, not the series.
        Step(("Tab",) * 4, ["Anzahl der Ziehungen 1000 Einstellknopf"]),
        Step((SELECT_ALL, "1"), [utterance("1")]),
        Step(("Tab", "Tab"), ["Start Druckknopf"]),
        Step(("space",), [DRAW], check=shows_draw, never=("Serie beendet",)),
        # The table, out of sight in the compact window, says it holds the
        # last series and is not to be seen.
        Step(("Tab",) * 6, ["Ergebnistabelle",
                            "Ergebnis der letzten Serie mit 1000 Ziehungen, zurzeit nicht zu sehen"]),
        # Reviewing the screen finds the matrix, not the label beneath it,
        # and no nameless button.
        Step((SHIFT_TAB,) * 7, ["Zahlenfeld"]),
        Step(("KP_Subtract",) + ("KP_Page_Up",) * 7,
             [re.compile(r"\b22\b.*\b28\b"), re.compile(r"\b29\b.*\b35\b")],
             never=("Loading", "Ziehungen laufen", "Druckknopf")),
    ])


def scenario_d_a_series_to_a_stop_target(desktop, program):
    # The count, 1000, the target makes no use of.
    run(desktop, program, a_tip_and_a_count_of_1000() + [
        Step((SHIFT_TAB, "Down", "space"), ["3 Richtige ausgewählt, Anzahl der Ziehungen nicht"]),
        Step(("Tab", "Tab"), ["Start Druckknopf"]),
        # The end of the run says the draws it made, which the table shows.
        Step(("space",), [SERIES], remember="series"),
        Step(("Tab",) * 6, ["Ergebnistabelle", "Ziehungen",
                            lambda h: utterance(str(draws_announced(h))), "100%",
                            lambda h: f"Ergebnis der letzten Serie mit {draws_announced(h)} "
                                      "Ziehungen"]),
        # The target's row counts the one draw that reached it.
        Step(("Down",), [utterance("3 Treffer"), utterance("1")]),
    ])
