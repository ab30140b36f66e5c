"""Building the tip with the mouse, the wheel and the keys."""

import time

import quorx_window as q
from harness import wait_until

# Keys typed at a person's pace: slow enough for the grid's 60 ms drag
# timer to fire between them, had a drag been left running.
KEY_PACE = 0.2


def start_looks_enabled(app):
    text = app.capture(q.START.x + 20, q.START.y + 6, q.START.width - 40, q.START.height - 12)
    return q.darkest(text) == (0, 0, 0)


def wait_tip(app, numbers, what):
    wait_until(lambda: q.numbers_in(app, "grey") == set(numbers), what)


def scenario_six_clicks_make_a_tip(desktop, program):
    app = q.start(desktop, program)
    assert not start_looks_enabled(app), "Start looks enabled before a tip"
    q.make_tip(app, (30, 4, 49, 12, 41, 9))  # in any order
    wait_until(lambda: start_looks_enabled(app), "Start to look enabled")
    # A seventh number stays out of a complete tip; the click on the tip row
    # after it shows once both have been handled.
    q.click_number(app, 1)
    q.click_tip_slot(app, 0)
    wait_tip(app, {9, 12, 30, 41, 49}, "4 removed and 1 never added")


def scenario_wheel_moves_the_focused_matrix_from_anywhere(desktop, program):
    app = q.start(desktop, program)
    # Over the matrix, over the orange background, over the tip row: each
    # notch toward the user moves the focused matrix one row down.
    for pointer, tip in (
        (q.centre(q.MATRIX), {8}),
        ((304, 100), {8, 15}),
        (q.centre(q.TIP_ROW), {8, 15, 22}),
    ):
        app.move(*pointer)
        desktop.wheel(-1)
        wait_tip(app, tip, f"a notch at {pointer} to add {max(tip)}")
    assert q.focus_marks(app) == {22}


def scenario_release_lost_to_a_modal_box_ends_the_drag(desktop, program):
    app = q.start(desktop, program)
    x, y = q.cell_origin(25)
    app.press(x + 15, y + 12)
    corner = q.COMPACT[0] - 1, q.COMPACT[1] - 1
    for i in range(1, 11):
        app.move(x + 15 + (corner[0] - x - 15) * i / 10, y + 12 + (corner[1] - y - 12) * i / 10)
    # Held outside the grid toward its lower right, the current cell runs to 49.
    wait_until(lambda: q.focus_marks(app) == {49}, "the held drag to reach 49")
    for _ in range(8):  # matrix -> Zufall, Neu, tip, draw, Exit, table, box, "?"
        desktop.key("Tab")
    desktop.key("space")
    q.wait_box(app)
    desktop.release()
    desktop.key("Return")
    q.wait_box_closed(app)
    for _ in range(3):  # "?" -> stop list, count, matrix
        desktop.key("Tab")
    wait_until(lambda: q.focus_marks(app) == {49}, "the matrix focused on 49")
    assert not q.numbers_in(app, "grey"), "the abandoned drag added a number"
    tip = set()
    for key, number in (("Left", 48), ("Left", 47), ("Up", 40)):
        time.sleep(KEY_PACE)
        desktop.key(key)
        tip.add(number)
        wait_tip(app, tip, f"{key} to add {number}")
    assert q.focus_marks(app) == {40}


def scenario_release_lost_to_a_run_started_from_the_keyboard_ends_the_drag(desktop, program):
    app = q.start(desktop, program)
    q.click(app, q.ZUFALL)  # a complete tip: Start is enabled, keys add nothing
    wait_until(lambda: len(q.numbers_in(app, "grey")) == 6, "a random tip")
    q.set_count(app, "100000000")
    x, y = q.cell_origin(25)
    app.press(x + 15, y + 12)
    corner = q.COMPACT[0] - 1, q.COMPACT[1] - 1
    for i in range(1, 11):
        app.move(x + 15 + (corner[0] - x - 15) * i / 10, y + 12 + (corner[1] - y - 12) * i / 10)
    wait_until(lambda: q.focus_marks(app) == {49}, "the held drag to reach 49")
    desktop.key("Tab")  # matrix -> Start
    desktop.key("space")
    wait_until(lambda: q.matrix_hidden(app), "the run started from the keyboard")
    desktop.release()
    q.wait_run_end(app)
    desktop.key("Tab", "Shift_L")  # Start -> matrix
    wait_until(lambda: q.focus_marks(app) == {49}, "the matrix focused on 49")
    for key, number in (("Left", 48), ("Left", 47), ("Up", 40)):
        time.sleep(KEY_PACE)
        desktop.key(key)
        wait_until(lambda: q.focus_marks(app) == {number}, f"{key} to move to {number}")
