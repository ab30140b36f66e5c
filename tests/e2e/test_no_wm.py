"""A bare X server without a window manager: nobody activates the window
but the program itself."""

import quorx_window as q
from harness import harness_options, wait_until


@harness_options(window_manager=False)
def scenario_window_takes_the_focus_without_a_window_manager(desktop, program):
    desktop.move(2, 2)  # away from the window: no focus follows the pointer
    app = q.start(desktop, program)
    client = app.client()
    assert (client.x, client.y) == q.PLACE, f"opened at {client}"
    # The focused matrix: the dotted rectangle around 1, and 1 in black
    # rather than in the highlight text colour.
    wait_until(lambda: q.focus_marks(app) == {1}, "the focus rectangle around 1")
    x, y = q.cell_origin(1)
    digit = app.capture(x + 2, y + 3, 20, 16)
    assert q.darkest(digit) == (0, 0, 0), "1 is not drawn in black"
    desktop.key("Right")
    wait_until(lambda: q.numbers_in(app, "grey") == {2}, "Right to add 2")
