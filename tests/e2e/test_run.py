"""A window blocked by a long series: moved, clicked at, covered and
uncovered and closed while the run lasts."""

import time

import quorx_window as q
from harness import wait_until
from screen_measures import runs
from Xlib import X

# The longest series there is, two seconds of drawing or more even on an
# idle machine: the twenty clicks and the drag must all land while it runs.
LONG_RUN = 2_147_483_646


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


def bar_fault(app):
    """What is wrong with the progress bar as the screen shows it, or None:
    its grey top edge and its groove, navy then silver, whole from end to
    end, and nothing of another window's white in it."""
    shot = app.capture(*q.PROGRESS)
    top = runs(shot, 0, (0, shot.width - 1))
    if [r.rgb for r in top] != [(128, 128, 128)]:
        return f"its top edge shows {[(r.start, r.length, r.rgb) for r in top]}"
    middle = runs(shot, shot.height // 2, (1, shot.width - 1))
    colours = [r.rgb for r in middle]
    if colours not in ([(0, 0, 128), (192, 192, 192)], [(192, 192, 192)], [(0, 0, 128)]):
        return f"its groove shows {[(r.start, r.length, r.rgb) for r in middle]}"
    return None


def done_length(app):
    """How far the bar's navy reaches, in pixels of its groove."""
    shot = app.capture(*q.PROGRESS)
    first = runs(shot, shot.height // 2, (1, shot.width - 1))[0]
    return first.length if first.rgb == (0, 0, 128) else 0


def scenario_the_bar_is_painted_whole_when_shown_and_when_uncovered(desktop, program):
    # Without a compositor (openbox), what a window covered shows the
    # other window's picture until the program paints it again.
    app = q.start(desktop, program)
    q.start_series(app, LONG_RUN)
    # Painted whole at once: the first picture of it with a step of the
    # run already shows all of it.
    wait_until(lambda: app.pixel(q.PROGRESS.x + 2, q.PROGRESS.y + 8) == (0, 0, 128),
               "the bar's first step")
    fault = bar_fault(app)
    assert fault is None, f"the bar as it first appears: {fault}"
    # Covered ahead of its navy, where no step of the run paints until the
    # navy gets there: only a paint of the whole bar takes the white away
    # before.
    ahead = 190
    x, y = app.to_root(q.PROGRESS.x + ahead, q.PROGRESS.y - 10)
    cover = desktop.root.create_window(
        x, y, 150, 40, 0, X.CopyFromParent, background_pixel=desktop.display.screen().white_pixel,
        override_redirect=True)
    cover.map()
    desktop.display.sync()
    wait_until(lambda: app.pixel(q.PROGRESS.x + ahead + 20, q.PROGRESS.y + 8) == (255, 255, 255),
               "the white window over the bar")
    cover.destroy()
    desktop.display.sync()
    seen = []

    def whole_ahead_of_the_navy():
        seen[:] = [done_length(app), bar_fault(app)]
        assert seen[0] < ahead, (
            f"the navy reached {seen[0]} px before the bar was whole again ({seen[1]}); if it "
            f"got there before the cover went, the test needs a longer run")
        return seen[1] is None

    wait_until(whole_ahead_of_the_navy, "the bar whole again once uncovered, while the run lasts")
    q.wait_run_end(app)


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
