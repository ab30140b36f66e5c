"""Ctrl+C in the tip row, the draw row and the result table, read back
from the X clipboard as another program pastes it."""

import subprocess

import quorx_window as q
from harness import wait_until


def clipboard(desktop):
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=desktop.env,
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def copied(desktop, expected_check, what):
    desktop.key("c", "Control_L")
    return wait_until(lambda: (lambda t: t if t is not None and expected_check(t) else None)(
        clipboard(desktop)), what)


def tab(desktop, times):
    for _ in range(times):
        desktop.key("Tab")


def scenario_the_rows_copy_their_numbers(desktop, program):
    app = q.start(desktop, program)
    for n in (30, 4, 49, 12, 41, 9):
        q.click_number(app, n)
    wait_until(lambda: q.numbers_in(app, "grey") == {4, 9, 12, 30, 41, 49}, "the tip")
#Tab order from the matrix : Start, Zufall, Neu, the tip row.
    tab(desktop, 4)
    text = copied(desktop, lambda t: t == "4\t9\t12\t30\t41\t49", "the tip on the clipboard")
    assert text == "4\t9\t12\t30\t41\t49"
#Copying changed nothing on screen : the tip is still there.
    assert q.numbers_in(app, "grey") == {4, 9, 12, 30, 41, 49}

    q.click(app, q.START)
    wait_until(lambda: len(q.numbers_in(app, "red", "yellow")) == 6, "the draw in the matrix")
    drawn = q.numbers_in(app, "red", "yellow")
#From Start : Zufall, Neu, the tip row, the draw row.
    tab(desktop, 4)
    expected = "\t".join(str(n) for n in sorted(drawn))
    assert copied(desktop, lambda t: t == expected, "the draw on the clipboard") == expected


def scenario_the_result_table_copies_as_tab_separated_rows(desktop, program):
    app = q.start(desktop, program)
    q.click(app, q.ZUFALL)
    q.set_count(app, "1000")
    q.click(app, q.START)
    q.wait_size(app, q.ENLARGED, "the enlarged window", timeout=20)
    wait_until(lambda: not q.matrix_hidden(app), "the run to end", timeout=20)
#From Start : Zufall, Neu, tip row, draw row, Exit, the table.
    tab(desktop, 6)
    text = copied(desktop, lambda t: t.startswith("Ziehungen\t"), "the table on the clipboard")
    rows = [line.split("\t") for line in text.split("\n")]
    assert [r[0] for r in rows] == ["Ziehungen", "3 Treffer", "3 Treffer mit Zz.", "4 Treffer",
                                    "4 Treffer mit Zz.", "5 Treffer", "5 Treffer mit Zz.",
                                    "6 Treffer"], text
    assert rows[0] == ["Ziehungen", "1000", "100%"], text
    assert all(len(r) == 3 for r in rows), text
    for label, count, percent in rows[1:]:
        assert percent == f"{int(count) / 10:g}%", (label, count, percent)
    assert sum(int(r[1]) for r in rows[1:]) <= 1000
