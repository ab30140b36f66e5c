"""A screen reader's actions and values during a run: Qt's bridge queues
them while the run blocks the program, as the X server queues a user's
clicks and keys, and like those they must count for nothing once the run
is over: no second series from "Start" pressed, no new tip from "Zufall",
no count or stop target changed. Once the run is over they work again.
Walks the AT-SPI tree with python3-pyatspi inside a D-Bus session of its
own; each call blocks until the program answers it, after the run.
"""

import time

import quorx_window as q
from harness import wait_until
from test_access import by_name, cell_names, random_tip, start, states

# The longest series there is, two seconds of drawing or more: the call
# goes out well before its end.
RUN = 2_147_483_646

# Long enough for what a queued press would have started: a button's
# press clicks a tenth of a second after it arrives.
WATCHED = 1.5


def watch(condition, what):
    """Fails if `condition` stops holding while it is watched."""
    watched_until = time.monotonic() + WATCHED
    while time.monotonic() < watched_until:
        assert condition(), what
        time.sleep(0.02)


def during_a_run(app, root, act):
    """A random tip, then a series started with the mouse and `act` called
    while it runs (it returns once the program has answered, after the
    run), and the run's end waited for. Returns the tip. `act` makes one
    call: the interface it calls on is fetched before, or fetching it would
    be the call that waits for the run, and the action come after it."""
    tip = random_tip(app, by_name(root, "table", "Tipp"))
    q.set_count(app, str(RUN))
    q.click(app, q.START)
    wait_until(lambda: q.matrix_hidden(app), "the run to hide the matrix")
    act()
    q.wait_run_end(app)
    return tip


def scenario_start_pressed_during_a_run_starts_no_second_series(desktop, program):
    app, root = start(desktop, program)
    press = by_name(root, "push button", "Start").queryAction()
    during_a_run(app, root, lambda: press.doAction(0))
    watch(lambda: not q.matrix_hidden(app), "a second series began after the run")
    # Pressed now, it starts one.
    press.doAction(0)
    wait_until(lambda: q.matrix_hidden(app), "Start pressed after the run to begin a series",
               timeout=10)
    q.wait_run_end(app)


def scenario_zufall_pressed_during_a_run_leaves_the_tip(desktop, program):
    app, root = start(desktop, program)
    row = by_name(root, "table", "Tipp")
    press = by_name(root, "push button", "Zufall").queryAction()
    tip = during_a_run(app, root, lambda: press.doAction(0))
    shown = [str(n) for n in tip]
    watch(lambda: cell_names(row)[0] == shown, "Zufall made a new tip after the run")
    press.doAction(0)
    wait_until(lambda: cell_names(row)[0] != shown, "Zufall pressed after the run")


def scenario_a_count_set_during_a_run_is_dropped(desktop, program):
    app, root = start(desktop, program)
    value = by_name(root, "spin button", "Anzahl der Ziehungen").queryValue()

    def set_count():
        value.currentValue = 5

    during_a_run(app, root, set_count)
    watch(lambda: value.currentValue == RUN, "the count set during the run took")
    set_count()
    wait_until(lambda: value.currentValue == 5, "the count set after the run")


def scenario_a_stop_target_toggled_during_a_run_stays_unchecked(desktop, program):
    app, root = start(desktop, program)
    first = by_name(root, "list", "Ziehen bis").getChildAtIndex(0)
    toggle = first.queryAction()
    during_a_run(app, root, lambda: toggle.doAction(0))
    watch(lambda: "checked" not in states(first), "the stop target toggled during the run")
    toggle.doAction(0)
    wait_until(lambda: "checked" in states(first), "the stop target toggled after the run")
