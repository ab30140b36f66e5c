"""Ctrl+C in the tip row, the draw row and the result table, read back
from the X clipboard as another program pastes it."""

import subprocess

import quorx_window as q
from harness import wait_until

LABELS = ["Ziehungen", "3 Treffer", "3 Treffer mit Zz.", "4 Treffer", "4 Treffer mit Zz.",
          "5 Treffer", "5 Treffer mit Zz.", "6 Treffer"]


def clipboard(desktop):
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=desktop.env,
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def copied(desktop, expected_check, what):
    """Presses Ctrl+C until the clipboard passes the check: copying again
    changes nothing, and a modifier now and then lost by the fake input
    must not fail the test."""
    for _ in range(5):
        desktop.key("c", "Control_L")
        try:
            return wait_until(
                lambda: (lambda t: t if t is not None and expected_check(t) else None)(
                    clipboard(desktop)), what, timeout=1)
        except AssertionError:
            continue
    raise AssertionError(f"nothing copied: {what}; the clipboard holds {clipboard(desktop)!r}")


def random_tip(app):
    """Clicks "Zufall" until the tip shows, and returns it. Input sent in
    the first moments after start-up is now and then lost on a busy
    machine; once one click has come through, the rest do."""
    for _ in range(3):
        q.click(app, q.ZUFALL)
        try:
            return wait_until(lambda: (lambda g: g if len(g) == 6 else None)(
                q.numbers_in(app, "grey")), "a random tip", timeout=2)
        except AssertionError:
            continue
    raise AssertionError("no click on Zufall came through")


def tab(desktop, times):
    for _ in range(times):
        desktop.key("Tab")


def scenario_the_rows_copy_their_numbers(desktop, program):
    app = q.start(desktop, program)
    tip = random_tip(app)
    # Tab order from "Zufall": Neu, the tip row.
    tab(desktop, 2)
    expected = "\t".join(str(n) for n in sorted(tip))
    assert copied(desktop, lambda t: t == expected, "the tip on the clipboard") == expected
    # Copying changed nothing on screen: the tip is still there.
    assert q.numbers_in(app, "grey") == tip

    q.click(app, q.START)
    wait_until(lambda: len(q.numbers_in(app, "red", "yellow")) == 6, "the draw in the matrix")
    drawn = q.numbers_in(app, "red", "yellow")
    # From Start: Zufall, Neu, the tip row, the draw row.
    tab(desktop, 4)
    expected = "\t".join(str(n) for n in sorted(drawn))
    assert copied(desktop, lambda t: t == expected, "the draw on the clipboard") == expected


def scenario_the_result_table_copies_as_tab_separated_rows(desktop, program):
    app = q.start(desktop, program)
    random_tip(app)
    # A series without typing: until the first "3 Richtige", whose box is
    # at the left edge of the list.
    app.click(q.STOP_LIST.x + 2 + 8, q.STOP_LIST.y + q.STOP_LIST.height // 2)
    q.click(app, q.START)
    q.wait_size(app, q.ENLARGED, "the enlarged window", timeout=20)
    wait_until(lambda: not q.matrix_hidden(app), "the run to end", timeout=20)
    # From Start: Zufall, Neu, tip row, draw row, Exit, the table.
    tab(desktop, 6)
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
