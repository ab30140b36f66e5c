"""Ctrl+C in the tip row, the draw row and the result table, read back
from the X clipboard as another program pastes it."""

import subprocess

import quorx_window as q
from harness import wait_until

SILVER = (192, 192, 192)
LABELS = ["Ziehungen", "3 Treffer", "3 Treffer mit Zz.", "4 Treffer", "4 Treffer mit Zz.",
          "5 Treffer", "5 Treffer mit Zz.", "6 Treffer"]


def clipboard(desktop):
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=desktop.env,
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def copied(desktop, expected_check, what):
    """Presses Ctrl+C once and returns the clipboard once it passes the check."""
    desktop.key("c", "Control_L")
    try:
        return wait_until(
            lambda: (lambda t: t if t is not None and expected_check(t) else None)(
                clipboard(desktop)), what)
    except AssertionError:
        raise AssertionError(f"nothing copied: {what}; the clipboard holds "
                             f"{clipboard(desktop)!r}") from None


def random_tip(app):
    """Clicks "Zufall", which takes the focus, and returns the tip it made."""
    q.click(app, q.ZUFALL)
    return wait_until(lambda: (lambda g: g if len(g) == 6 else None)(q.numbers_in(app, "grey")),
                      "a random tip")


def has_focus(app, grid, first_column_width):
    """A grid's current cell (its first, here) is filled with the highlight
    colour while another control has the focus, and silver while it has."""
    corner = (grid.x + 2 + first_column_width - 4, grid.y + 2 + 20)
    return app.pixel(*corner) == SILVER


# The tab order from a button to a grid: matrix, Start, Zufall, Neu, tip
# row, draw row, Exit, result table.
TABS = {("Zufall", "tip row"): 2, ("Start", "draw row"): 4, ("Start", "result table"): 6}


def tab_to(app, grid, first_column_width, focused, what):
    """From the focused button, the Tab presses that lead to the grid."""
    for _ in range(TABS[focused, what]):
        app.desktop.key("Tab")
    wait_until(lambda: has_focus(app, grid, first_column_width), f"Tab to reach {what}")


def scenario_the_rows_copy_their_numbers(desktop, program):
    app = q.start(desktop, program)
    tip = random_tip(app)
    tab_to(app, q.TIP_ROW, 30, "Zufall", "tip row")
    expected = "\t".join(str(n) for n in sorted(tip))
    assert copied(desktop, lambda t: t == expected, "the tip on the clipboard") == expected
    # Copying changed nothing on screen: the tip is still there.
    assert q.numbers_in(app, "grey") == tip

    q.click(app, q.START)
    drawn = wait_until(lambda: (lambda d: d if len(d) == 6 else None)(
        q.numbers_in(app, "red", "yellow")), "the draw in the matrix")
    tab_to(app, q.DRAW_ROW, 30, "Start", "draw row")
    expected = "\t".join(str(n) for n in sorted(drawn))
    assert copied(desktop, lambda t: t == expected, "the draw on the clipboard") == expected


def scenario_the_result_table_copies_as_tab_separated_rows(desktop, program):
    app = q.start(desktop, program)
    random_tip(app)
    # A series without typing: until the first "3 Richtige", whose box is
    # at the left edge of the list.
    box = (q.STOP_LIST.x + 4, q.STOP_LIST.y + 4, 13, 13)
    app.click(box[0] + 6, box[1] + 6)
    wait_until(lambda: q.darkest(app.capture(*box)) == (0, 0, 0), "the check mark")
    q.click(app, q.START)
    q.wait_run_end(app)
    tab_to(app, q.TABLE, 159, "Start", "result table")
    text = copied(desktop, lambda t: t.startswith("Ziehungen\t"), "the table on the clipboard")
    rows = [line.split("\t") for line in text.split("\n")]
    assert [r[0] for r in rows] == LABELS, text
    assert all(len(r) == 3 for r in rows), text
    draws = int(rows[0][1])
    assert rows[0][2] == "100%", text
    assert rows[1][1] == "1", text  # the run stopped at its first "3 Treffer"
    for label, count, percent in rows:
        assert percent.endswith("%") and "," not in percent, (label, percent)
        assert abs(float(percent[:-1]) - 100 * int(count) / draws) < 0.00006, (label, count, percent)
    assert sum(int(r[1]) for r in rows[1:]) <= draws
