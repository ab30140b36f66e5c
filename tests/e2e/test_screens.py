"""The window on screens too small for its designed place and enlarged
height, in the window's own pixels: it keeps its whole frame on the
screen that holds the designed place (or the title bar, where the frame
is larger), moving by the least distance at start and when a series
enlarges it, and not at all when it shrinks again; it stays placed by its
frame for the window manager. One program per case, each on a fresh X
server.
"""

import shutil
import subprocess

import quorx_window as q
import scaled_window as sw
from harness import Rect, harness_options, wait_until
from Xlib import X

# The frame's top-left corner where it lies wholly on `area`, moved by the
# least distance from `place`; a frame larger than the area at its start.
def fitted(place, frame_size, area):
    def fit(start, length, area_start, area_length):
        if length > area_length:
            return area_start
        return min(max(start, area_start), area_start + area_length - length)

    return (fit(place[0], frame_size[0], area.x, area.width),
            fit(place[1], frame_size[1], area.y, area.height))


def check_on(app, area, place, what):
    """Waits for the frame at `place` fitted onto `area` (the window
    manager may take a moment to move it); returns where it is."""
    seen = []

    def there():
        frame = app.frame()
        seen[:] = [frame]
        return frame[:2] == fitted(place, frame[2:], area)

    try:
        wait_until(there, what, timeout=3)
    except AssertionError:
        frame = seen[0]
        raise AssertionError(
            f"{what}: the {frame.width}x{frame.height} frame is at {frame[:2]}, not at "
            f"{fitted(place, frame[2:], area)} on {tuple(area)}") from None
    return seen[0][:2]


@harness_options(size=(1280, 800))
def scenario_a_shrink_leaves_a_frame_partly_off_the_screen_where_it_is(desktop, program):
    # Moved by a script partly off the screen's right and bottom edges, the
    # enlarged window shrinks where it stands: shrinking never moves it.
    window = sw.start(desktop, program, 1)
    app = window.app
    sw.series(window, 1000)
    subprocess.run(["wmctrl", "-i", "-r", str(app.window.id), "-e", "0,900,500,-1,-1"],
                   env=desktop.env, check=True)
    wait_until(lambda: app.frame()[:2] == (900, 500), "the script to move the frame to 900,500",
               timeout=3)
    window.click(q.NEU)
    wait_until(lambda: window.is_size(q.COMPACT), "Neu to make the window compact")
    # A click answered after the shrink: whatever the program asked of the
    # window manager for it has been carried out by then.
    window.click(q.ZUFALL)
    wait_until(window.tip_complete, "a random tip")
    frame = app.frame()
    assert frame[:2] == (900, 500), f"the frame moved from (900, 500) to {frame[:2]} when it shrank"


def gravity(app):
    return app.window.get_wm_normal_hints().win_gravity


def wait_north_west(app, what):
    """North-west gravity, set back once the program has heard that its
    frame stands where it belongs: a moment after the X server has it
    there, which is when the test sees it."""
    try:
        wait_until(lambda: gravity(app) == X.NorthWestGravity, f"north-west gravity {what}",
                   timeout=3)
    except AssertionError:
        raise AssertionError(f"gravity {gravity(app)} {what}: a script's move would place the "
                             f"client") from None


def screens_case(scale, size, home_area, xft_dpi=None, env=None, monitors=(), moved_by_script=False):
    @harness_options(size=size, xft_dpi=xft_dpi, monitors=monitors)
    def scenario(desktop, program):
        window = sw.start(desktop, program, scale, env)
        app = window.app
        designed = (sw.edge(q.PLACE[0], scale), sw.edge(q.PLACE[1], scale))
        started = check_on(app, home_area, designed, "at start")
        wait_north_west(app, "at start")

        sw.series(window, 1000)
        enlarged = check_on(app, home_area, started, "after a series")
        wait_north_west(app, "after a series")

        window.click(q.NEU)
        wait_until(lambda: window.is_size(q.COMPACT), "Neu to make the window compact")
        assert app.frame()[:2] == enlarged, (
            f"the window moved from {enlarged} to {app.frame()[:2]} when it shrank")

        if moved_by_script:
            # What a script does: a move by the window's own gravity.
            subprocess.run(["wmctrl", "-i", "-r", str(app.window.id), "-e", "0,100,50,-1,-1"],
                           env=desktop.env, check=True)
            wait_until(lambda: app.frame()[:2] == (100, 50),
                       "the script to move the frame to 100,50", timeout=3)

    return scenario


scenario_small_screen = screens_case(1, (800, 600), Rect(0, 0, 800, 600))
scenario_laptop_at_125_percent = screens_case(
    1.25, (1366, 768), Rect(0, 0, 1366, 768), xft_dpi=120, moved_by_script=True)
scenario_full_hd_at_200_percent = screens_case(
    2, (1920, 1080), Rect(0, 0, 1920, 1080), xft_dpi=192)
scenario_two_monitors_the_designed_place_on_the_small_one = screens_case(
    1, (2080, 1024), Rect(0, 0, 800, 600),
    monitors=(Rect(0, 0, 800, 600), Rect(800, 0, 1280, 1024)))
# The primary monitor on the right: the designed place lies on the small
# one all the same, and that is the one the frame must fit onto.
scenario_the_designed_place_on_a_monitor_that_is_not_the_primary = screens_case(
    1, (2080, 1024), Rect(0, 0, 800, 600),
    monitors=(Rect(800, 0, 1280, 1024), Rect(0, 0, 800, 600)))
scenario_window_larger_than_the_screen = screens_case(
    3, (1280, 800), Rect(0, 0, 1280, 800), env={"QT_SCALE_FACTOR": "3"})
