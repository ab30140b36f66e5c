"""The window as a screen reader reads it: the AT-SPI tree of the real
program, walked with python3-pyatspi. Runs inside a D-Bus session
(dbus-run-session), which starts the AT-SPI bus on demand; the program is
told to talk to it whether or not a screen reader is running."""

import pyatspi
from gi.repository import GLib

import quorx_window as q
from harness import wait_until

ACCESSIBLE = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

# The words each matrix colour stands for.
WORDS = {"red": "Treffer", "yellow": "Niete", "grey": "Tipp", "lime": "Zusatztreffer",
         "purple": "Zusatzflop", "silver": ""}

LABELS = ["Ziehungen", "3 Treffer", "3 Treffer mit Zz.", "4 Treffer", "4 Treffer mit Zz.",
          "5 Treffer", "5 Treffer mit Zz.", "6 Treffer"]


def start(desktop, program):
    app = q.start(desktop, program, env=ACCESSIBLE)
    registry = pyatspi.Registry.getDesktop(0)

    def found():
        for candidate in registry:
            if candidate is not None and candidate.get_process_id() == app.pid:
                return candidate
        return None

    return app, wait_until(found, "the program on the AT-SPI bus", timeout=10)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        # Cells and items are read through their table or list.
        if child.getRoleName() not in ("table", "list"):
            yield from descendants(child)


def by_name(root, role, name):
    def look():
        return next((n for n in descendants(root) if n.getRoleName() == role and n.name == name),
                    None)

    return wait_until(look, f"a {role} named {name!r}")


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def cell_names(table):
    t = table.queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def random_tip(app, tip):
    """Clicks "Zufall" and returns the six numbers the tip row then reads."""
    q.click(app, q.ZUFALL)
    return wait_until(lambda: (lambda row: [int(t) for t in row] if all(row) else None)(
        cell_names(tip)[0]), "six tip numbers")


def scenario_every_control_has_a_german_name(desktop, program):
    _, root = start(desktop, program)
    found = {(n.getRoleName(), n.name) for n in descendants(root)}
    expected = {
        ("table", "Tipp"), ("table", "Ziehung"), ("text", "Zusatzzahl"),
        ("spin button", "Anzahl der Ziehungen"), ("list", "Ziehen bis"), ("table", "Zahlenfeld"),
        ("table", "Ergebnistabelle"), ("progress bar", "Fortschritt der Serie"),
        ("push button", "Zufall"), ("push button", "Start"), ("push button", "Neu"),
        ("push button", "Exit"), ("push button", "?"), ("label", "Ziehungen"),
        ("label", "Ziehen bis "), ("label", "Loading..."),
    }
    assert expected <= found, f"missing: {sorted(expected - found)}"
    # The window reads as a window with its title; the label beneath the
    # matrix is not on screen while the matrix shows.
    window = root.getChildAtIndex(0)
    assert (window.getRoleName(), window.name) == ("frame", "Quorx")
    assert "showing" not in states(by_name(root, "label", "Loading..."))
    matrix = by_name(root, "table", "Zahlenfeld")
    assert cell_names(matrix) == [[str(7 * r + c + 1) for c in range(7)] for r in range(7)]
    # At start the matrix has the focus and its current cell is 1.
    first = matrix.queryTable().getAccessibleAt(0, 0)
    assert {"focused", "selected"} <= states(first), states(first)
    assert "focused" not in states(matrix.queryTable().getAccessibleAt(0, 1))


def scenario_a_single_draw_reads_as_on_screen(desktop, program):
    app, root = start(desktop, program)
    tip = by_name(root, "table", "Tipp")
    draw = by_name(root, "table", "Ziehung")
    supplementary = by_name(root, "text", "Zusatzzahl")
    matrix = by_name(root, "table", "Zahlenfeld")
    tipped = random_tip(app, tip)
    q.click(app, q.START)
    wait_until(lambda: all(cell_names(draw)[0]), "six drawn numbers")

    # A drawn number reads with its words, a hit or a miss (checked below).
    drawn = [int(t.split(", ")[0]) for t in cell_names(draw)[0]]
    extra = int(supplementary.queryText().getText(0, -1))
    assert tipped == sorted(tipped) and drawn == sorted(drawn)
    assert len(set(drawn) | {extra}) == 7

    # Each matrix cell says what its colour on screen shows.
    def coloured():
        m = q.matrix(app)
        return m if sum(c in ("red", "yellow", "lime", "purple") for c in m.values()) == 7 else None

    colours = wait_until(coloured, "the coloured matrix")
    names = cell_names(matrix)
    for n in range(1, 50):
        words = WORDS[colours[n]]
        expected = f"{n}, {words}" if words else str(n)
        assert names[(n - 1) // 7][(n - 1) % 7] == expected, (n, colours[n], names)
    # The words come from the rows as read: a drawn number is a hit or a
    # miss, and reads in the draw row as in the matrix.
    for n, name in zip(drawn, cell_names(draw)[0]):
        assert names[(n - 1) // 7][(n - 1) % 7].endswith("Treffer" if n in tipped else "Niete")
        assert name == names[(n - 1) // 7][(n - 1) % 7], (name, n)

    # The current cell follows the pointer and the keys: 1, then Right to 2.
    first = matrix.queryTable().getAccessibleAt(0, 0)
    second = matrix.queryTable().getAccessibleAt(0, 1)
    q.click_number(app, 1)
    wait_until(lambda: "focused" in states(first), "cell 1 focused")
    desktop.key("Right")
    wait_until(lambda: "focused" in states(second), "cell 2 focused")
    assert "focused" not in states(first)


def scenario_a_stop_target_toggles_through_its_action(desktop, program):
    _, root = start(desktop, program)
    stop = by_name(root, "list", "Ziehen bis")
    items = [stop.getChildAtIndex(i) for i in range(stop.childCount)]
    assert [i.name for i in items] == [
        "3 Richtige", "4 Richtige", "5 Richtige", "6 Richtige",
        "3 Richtige + Zz.", "4 Richtige + Zz.", "5 Richtige + Zz."]
    assert all(i.getRoleName() == "check box" and "checked" not in states(i) for i in items)

    count = by_name(root, "spin button", "Anzahl der Ziehungen")
    assert "enabled" in states(count)
    target = items[2]
    action = target.queryAction()
    assert action.nActions == 1 and action.getName(0).lower() == "toggle", action.getName(0)
    action.doAction(0)
    wait_until(lambda: "checked" in states(target), "5 Richtige checked")
    # The check handler ran: the draw count is off while a target is set.
    wait_until(lambda: "enabled" not in states(count), "the draw count disabled")
    assert all("checked" not in states(i) for i in items if i is not target)
    action.doAction(0)
    wait_until(lambda: "checked" not in states(target), "5 Richtige unchecked")
    wait_until(lambda: "enabled" in states(count), "the draw count enabled again")


def scenario_the_result_table_reads_its_rows(desktop, program):
    app, root = start(desktop, program)
    table = by_name(root, "table", "Ergebnistabelle")
    random_tip(app, by_name(root, "table", "Tipp"))
    # A series until the first "3 Richtige", checked through its action.
    stop = by_name(root, "list", "Ziehen bis")
    stop.getChildAtIndex(0).queryAction().doAction(0)
    wait_until(lambda: "checked" in states(stop.getChildAtIndex(0)), "3 Richtige checked")
    q.click(app, q.START)
    wait_until(lambda: cell_names(table)[1][1] == "1", "the first 3 Treffer in the table")
    rows = cell_names(table)
    assert [r[0] for r in rows] == LABELS
    draws = int(rows[0][1])
    assert rows[0][2] == "100%"
    for label, count, percent in rows:
        assert abs(float(percent[:-1]) - 100 * int(count) / draws) < 0.00006, (label, count, percent)


def scenario_targets_and_fields_read_as_shown(desktop, program):
    app, root = start(desktop, program)
    stop = by_name(root, "list", "Ziehen bis")
    items = [stop.getChildAtIndex(i) for i in range(stop.childCount)]
    # The list shows its top target whole; the next, cut off, is not on screen.
    assert "showing" in states(items[0]) and "showing" not in states(items[1]), (
        states(items[0]), states(items[1]))
    assert [i.description for i in items[:2]] == ["1 von 7 in Ziehen bis", "2 von 7 in Ziehen bis"]
    assert stop.description.startswith("7 Trefferklassen, keine gewählt"), stop.description

    # The supplementary box, reached with Tab, selects its number on screen
    # and tells no selection; the count field, emptied, no value but its state.
    random_tip(app, by_name(root, "table", "Tipp"))
    supplementary = by_name(root, "text", "Zusatzzahl")
    q.click(app, q.START)
    wait_until(lambda: supplementary.queryText().characterCount > 0, "a supplementary number")
    for _ in range(7):  # from Start: Zufall, Neu, Tipp, Ziehung, Exit, Ergebnistabelle
        desktop.key("Tab")
    wait_until(lambda: "focused" in states(supplementary), "the supplementary box focused")
    assert supplementary.queryText().getNSelections() == 0
    count = by_name(root, "spin button", "Anzahl der Ziehungen")
    q.select_count(app)
    desktop.key("BackSpace")
    wait_until(lambda: count.queryText().characterCount == 0, "the count field empty")
    assert count.description == "leer, zählt als 1", count.description


class Heard:
    """The events a screen reader hears, as (type, source name, detail1).
    They arrive on the GLib main loop, which waiting pumps."""

    TYPES = ("focus:", "object:state-changed:focused", "object:state-changed:checked",
             "object:property-change:accessible-name")

    def __init__(self, types=TYPES):
        self.events = []
        self.types = types
        pyatspi.Registry.registerEventListener(self._hear, *self.types)

    def _hear(self, event):
        self.events.append((event.type, event.source.name if event.source else None,
                            event.detail1))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._hear, *self.types)

    def wait_for(self, wanted, what):
        self.wait_until(lambda: wanted in self.events, f"{what}: {wanted}")

    def wait_until(self, condition, what):
        context = GLib.MainContext.default()

        def heard():
            while context.iteration(False):
                pass
            return condition()

        wait_until(heard, what)


def scenario_focus_and_changes_are_announced(desktop, program):
    # Listening before the program starts: it sends only the events that
    # someone listens to, and hears of a listener added later only some
    # time after, so that what it does meanwhile goes unheard.
    heard = Heard()
    try:
        app, root = start(desktop, program)
        stop = by_name(root, "list", "Ziehen bis")
        tip_row = by_name(root, "table", "Tipp")
        matrix = by_name(root, "table", "Zahlenfeld")
        # "Zufall" rewrites the tip: the matrix cells say their new state.
        tip = random_tip(app, tip_row)
        heard.wait_for(("focus:", "Zufall", 0), "the button focused")
        for n in tip:
            heard.wait_for(("object:property-change:accessible-name", f"{n}, Tipp", 0),
                           "a tip number's new words")
        # Back in the matrix on 1, Right makes 2 the current cell.
        q.click_number(app, 1)
        wait_until(lambda: "focused" in states(matrix.queryTable().getAccessibleAt(0, 0)),
                   "cell 1 focused")
        desktop.key("Right")
        name = "2, Tipp" if 2 in tip else "2"
        heard.wait_for(("focus:", name, 0), "the new current cell focused")
        heard.wait_for(("object:state-changed:focused", name, 1), "its focused state")
        # A check mark set through the action is heard as a state change.
        stop.getChildAtIndex(0).queryAction().doAction(0)
        heard.wait_for(("object:state-changed:checked", "3 Richtige", 1), "the check mark")
    finally:
        heard.close()


def scenario_a_series_sends_no_progress_steps(desktop, program):
    # A screen reader cannot ask about a step while the run blocks the
    # program; the bar's steps, delivered after it, would bury what the
    # window says of the run's end.
    heard = Heard(("object:property-change:accessible-value",))
    try:
        app, root = start(desktop, program)
        count = by_name(root, "spin button", "Anzahl der Ziehungen")

        def set_count(value):
            # The way a screen reader sets it, and the events it sends since.
            before = sum(name == count.name for _, name, _ in heard.events)
            count.queryValue().currentValue = value
            heard.wait_until(
                lambda: sum(name == count.name for _, name, _ in heard.events) > before,
                f"the count field's value {value} announced")
            wait_until(lambda: count.queryValue().currentValue == value,
                       f"the count field reading {value}")

        random_tip(app, by_name(root, "table", "Tipp"))
        set_count(1000)
        q.click(app, q.START)
        q.wait_run_end(app)
        # The field's next value comes after everything the run sent.
        set_count(999)
        steps = [e for e in heard.events if e[1] == "Fortschritt der Serie"]
        assert not steps, f"{len(steps)} progress steps reached the screen reader"
    finally:
        heard.close()
