"""Building the tip with the mouse, the wheel and the keys."""

import quorx_window as q
from harness import wait_until


def start_text_is_black(app):
    inner = q.START
    return q.darkest(app.capture(inner.x + 20, inner.y + 6, inner.width - 40, inner.height - 12)) == (0, 0, 0)


def scenario_six_clicks_make_a_tip(desktop, program):
    app = q.start(desktop, program)
    assert not start_text_is_black(app), "Start looks enabled before a tip"
    for n in (30, 4, 49, 12, 41, 9):
        q.click_number(app, n)
    wait_until(lambda: q.numbers_in(app, "grey") == {4, 9, 12, 30, 41, 49}, "six grey tip numbers")
    wait_until(lambda: start_text_is_black(app), "Start to look enabled")
    # A seventh number stays out of a complete tip; the click on the tip row
    # after it shows once both have been handled.
    q.click_number(app, 1)
    q.click_tip_slot(app, 0)
    wait_until(lambda: q.numbers_in(app, "grey") == {9, 12, 30, 41, 49}, "4 removed, 1 never added")
