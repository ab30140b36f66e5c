"""A window blocked by a long series: moved, clicked at and closed while
the run lasts."""

import time

import quorx_window as q
from harness import wait_until

# Some seconds of drawing even on an idle machine (about 5 ns a draw): the
# twenty clicks and the drag must all land while it runs.
LONG_RUN = 1_000_000_000


def assert_still_running(app, what):
    assert q.matrix_hidden(app), f"the run ended before {what}; the test needs a longer one"


def scenario_window_moved_during_a_run_stays_there(desktop, program):
    app = q.start(desktop, program)
    frame = app.frame()
    assert (frame.x, frame.y) == q.PLACE, f"opened at {frame}"
    q.start_series(app, LONG_RUN)
    # Drag the title bar (well clear of its buttons) by 150, 100. The
    # window manager takes only the last of the motions it finds queued,
    # and one that starts the move does not yet move the frame: the pointer
    # keeps moving, ending where it should, until the frame has followed.
    grip = frame.x + 100, frame.y + (app.client().y - frame.y) // 2
    end = grip[0] + 150, grip[1] + 100
    desktop.move(*grip)
    desktop.press()
    for i in range(1, 11):
        desktop.move(grip[0] + 15 * i, grip[1] + 10 * i)
    moved = frame.x + 150, frame.y + 100

    def followed():
        if app.frame()[:2] == moved:
            return True
        desktop.move(end[0] + 1, end[1])
        desktop.move(*end)
        return False

    wait_until(followed, "the frame to follow the pointer")
    desktop.release()
    assert_still_running(app, "the move")
    q.wait_run_end(app)
    assert app.frame()[:2] == moved, f"moved to {moved}, the window went back to {app.frame()[:2]}"


def scenario_clicks_and_keys_during_a_run_start_no_further_runs(desktop, program):
    app = q.start(desktop, program)
    q.start_series(app, LONG_RUN)
    for _ in range(20):
        q.click(app, q.START)
        time.sleep(0.04)  # twenty clicks in under a second, as a user might
    for _ in range(3):
        desktop.key("space")  # on the focused Start
    assert_still_running(app, "the last click and key")
    q.wait_run_end(app)
    # Queued behind replayed runs, "Neu" would take a minute.
    q.click(app, q.NEU)
    q.wait_size(app, q.COMPACT, "Neu right after the run")


def scenario_close_request_during_a_run_closes_after_it(desktop, program):
    app = q.start(desktop, program)
    q.start_series(app, LONG_RUN)
    app.close_request()
    assert_still_running(app, "the close request")
    status = app.wait_exit("the program to end after the run", timeout=120)
    assert status == 0, f"exit status {status}"
