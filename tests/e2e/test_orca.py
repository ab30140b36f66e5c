"""What a blind user hears: Debian's Orca reading the real program, its
speech taken from its own debug log (screen_reader.py).

Each scenario is a table of steps: the keys a user presses and the phrases
Orca must speak after them, in that order. A phrase given as a function is
worked out from what the earlier steps heard (a random tip, a draw). Where
a phrase names numbers, the matrix on screen is checked to show the same.
A step may also name phrases that must come exactly once, or not at all,
among all it makes Orca say."""

import re
from dataclasses import dataclass

import quorx_window as q
from screen_reader import ScreenReader

NUMBERS = r"\d+(?:, \d+)*"
TIP = re.compile(rf"Neuer Tipp: ({NUMBERS}), Start bereit")
ECHOED_SHIFT = re.compile(r"^Umschalt links\s*$")
SHIFT_TAB = ("Tab", "Shift_L")
DRAW = re.compile(rf"(\d Treffer(?: \+ Zz\.)?), gezogen ({NUMBERS}), Zusatzzahl (\d+)")


@dataclass
class Step:
    keys: tuple            # key names, or (name, modifier, ...) tuples
    says: list             # phrases in order: str, re.Pattern, or f(heard) -> either
    once: tuple = ()       # phrases said exactly once after the keys
    never: tuple = ()      # phrases not said after the keys
    check: object = None   # check(app, heard, matches) after the phrases came
    remember: str = ""     # keeps the matches as heard[remember]


def numbers(text):
    return [int(n) for n in text.split(", ")]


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
                _check_counts(reader, step, since, until=_settled(desktop, reader))
            since = reader.mark()


def _settled(desktop, reader):
    """The index of the first utterance after everything the keys so far
    made Orca say: a lone Shift, which changes nothing in the program, is
    echoed after all that came before it, and nothing follows the echo."""
    since = reader.mark()
    desktop.key("Shift_L")
    reader.wait_for(ECHOED_SHIFT, since=since)
    return next(i for i, u in enumerate(reader.said(since), since) if ECHOED_SHIFT.match(u))


def _check_counts(reader, step, since, until):
    said = reader.said(since)[: until - since]
    for phrase in step.once:
        count = sum(phrase in u for u in said)
        assert count == 1, f"{phrase!r} said {count} times after {step.keys}\n{reader.report(since)}"
    for phrase in step.never:
        assert not any(phrase in u for u in said), (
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


def tip_of(heard):
    return heard["tip"][-1].group(1)


def tip_without_second(heard):
    tip = numbers(tip_of(heard))
    return "Tipp: " + ", ".join(map(str, tip[:1] + tip[2:])) + ", 5 von 6, Start gesperrt"


def draw_of(heard):
    return heard["draw"][-1].group(0)


def supplementary_of(heard):
    """The supplementary number as an utterance of its own."""
    return re.compile(rf"^{heard['draw'][-1].group(3)}\.?$")


# -- the scenarios ----------------------------------------------------------

def scenario_a_tip_and_a_single_draw(desktop, program):
    run(desktop, program, [
        # The window, the matrix and its current cell, and how to fill the tip.
        Step((), ["Quorx Rahmen", "Zahlenfeld", "Tabelle mit 7 Zeilen 7 Spalten",
                  "1 nicht im Tipp, Tipp leer. Pfeiltasten oder Klick"]),
        # Each move: the new cell once, and what it did to the tip.
        Step(("Right",), ["2, Tipp", "2 im Tipp, 1 von 6"], once=("2, Tipp",), never=("1.",)),
        Step(("Right",), ["3, Tipp", "3 im Tipp, 2 von 6"], once=("3, Tipp",)),
        Step(("Down",), ["10, Tipp", "10 im Tipp, 3 von 6"], once=("10, Tipp", "im Tipp")),
        Step(("Right", "Right"), ["12 im Tipp, 5 von 6"]),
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
        # The tip row says its numbers on getting the focus; a move removes one.
        Step(("Tab", "Tab"), ["Tipp", "Tabelle mit 1 Zeile 6 Spalten",
                              lambda h: f"Tipp: {tip_of(h)}, 6 von 6, Start bereit"]),
        Step(("Right",), [tip_without_second]),
        # The draw row says the draw.
        Step(("Tab",), ["Ziehung", "Tabelle mit 1 Zeile 6 Spalten", draw_of]),
        # The supplementary box: its whole number, as a value, not as a choice.
        Step(("Tab", "Tab", "Tab"), ["Zusatzzahl nur lesbar", supplementary_of],
             never=("ausgewählt",)),
        # Orca's title command.
        Step((("KP_Enter", "Insert"),), [re.compile(r"^Quorx$")]),
        Step((SHIFT_TAB,), ["Ergebnistabelle"]),
    ])


def scenario_b_stop_targets_and_the_draw_count(desktop, program):
    unavailable = "3 Richtige ausgewählt, Anzahl der Ziehungen nicht verfügbar"
    run(desktop, program, [
        Step((), ["Zahlenfeld"]),
        # The count field, last in the tab order: a spin field with its value.
        Step((SHIFT_TAB,), ["Anzahl der Ziehungen 1 Einstellknopf", "Pfeil hoch und runter"]),
        Step((("a", "Control_L"), "1", "0", "0", "0"), [re.compile(r"^1000$")]),
        Step(("Up",), [re.compile(r"^1001$")]),
        # Entering the list; choosing and checking a target.
        Step((SHIFT_TAB,), ["Ziehen bis", "Liste", "Leertaste"]),
        Step(("Down",), ["3 Richtige Kontrollkästchen nicht ausgewählt"]),
        # Checking the first target takes the count away, and says so.
        Step(("space",), [re.compile("^ausgewählt$"), unavailable]),
        # A second target changes nothing of the count: no word of it.
        Step(("Down",), ["4 Richtige Kontrollkästchen nicht ausgewählt"]),
        Step(("space",), [re.compile("^ausgewählt$")], never=("Anzahl der Ziehungen",)),
        # Tab passes the unavailable field; back in the list the item speaks.
        Step(("Tab",), ["Zahlenfeld"], never=("Anzahl der Ziehungen",)),
        Step((SHIFT_TAB,), ["Ziehen bis", "4 Richtige Kontrollkästchen ausgewählt"]),
        # Every toggle is heard, also after the focus came back.
        Step(("space",), [re.compile("^nicht ausgewählt$")]),
        Step(("Up",), ["3 Richtige Kontrollkästchen ausgewählt"]),
        Step(("space",), [re.compile("^nicht ausgewählt$"),
                          "3 Richtige nicht ausgewählt, Anzahl der Ziehungen wieder verfügbar"]),
        Step(("Tab",), ["Anzahl der Ziehungen 1001 Einstellknopf"]),
    ])


def scenario_c_a_series_and_its_table(desktop, program):
    run(desktop, program, [
        Step((), ["Zahlenfeld"]),
        Step(("Tab", "space"), [TIP], check=shows_tip),
        # The count, 1000, then back to "Start".
        Step((SHIFT_TAB, SHIFT_TAB, SHIFT_TAB), ["Anzahl der Ziehungen 1 Einstellknopf"]),
        Step((("a", "Control_L"), "1", "0", "0", "0"), [re.compile(r"^1000$")]),
        Step(("Tab", "Tab"), ["Start Druckknopf"]),
        # A series: that it has ended, and how many draws it made.
        Step(("space",), ["Serie beendet: 1000 Ziehungen"]),
        # The table: each cell with its row label and its column.
        Step(("Tab",) * 6, ["Ergebnistabelle", "Tabelle mit 8 Zeilen 3 Spalten", "Ziehungen"]),
        Step(("Right",), ["Anzahl Spaltenkopf 1000", "Ziehungen, Anzahl"]),
        Step(("Right",), ["Anteil Spaltenkopf 100%", "Ziehungen, Anteil"]),
        # Scrolled now: the label column is out of sight, the cell still says it.
        Step(("Down",), [re.compile(r"^\d+(,\d+)?%"), "3 Treffer, Anteil"]),
        Step(("KP_Enter",), ["Anteil", "3 Treffer", "Spalte 3 von 3 Zeile 2 von 8"]),
        # Reviewing the screen finds the matrix, not the label beneath it,
        # and no nameless button.
        Step((SHIFT_TAB,) * 7, ["Zahlenfeld"]),
        Step(("KP_Subtract",) + ("KP_Page_Up",) * 7,
             [re.compile(r"\b22\b.*\b28\b"), re.compile(r"\b29\b.*\b35\b")],
             never=("Loading", "Ziehungen laufen", "Druckknopf")),
    ])
