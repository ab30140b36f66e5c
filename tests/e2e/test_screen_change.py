"""The window moved between two monitors of different scale factors, as
Plasma sets them on X11 (QT_SCREEN_SCALE_FACTORS): on each it takes the
size that monitor's factor gives (543 by 197, or 420 enlarged, times the
factor), paints its whole layout at that factor, and fits its frame onto
the monitor by the rule it keeps at start: where the frame does not fit
there, the least move that brings it on. Moved by the window manager
(an EWMH move request, as a script or a pager sends it), both ways. One
program per case, each on a fresh X server.
"""

import subprocess

import quorx_window as q
import scaled_window as sw
from harness import Rect, harness_options, wait_until

LEFT, RIGHT = Rect(0, 0, 1280, 1024), Rect(1280, 0, 1280, 1024)


def fitted(place, size, area):
    def fit(start, length, area_start, area_length):
        if length > area_length:
            return area_start
        return min(max(start, area_start), area_start + area_length - length)

    return (fit(place[0], size[0], area.x, area.width), fit(place[1], size[1], area.y, area.height))


def move_frame(desktop, app, x, y):
    """What a script does: wmctrl's move, by the window's own gravity."""
    subprocess.run(["wmctrl", "-i", "-r", str(app.window.id), "-e", f"0,{x},{y},-1,-1"],
                   env=desktop.env, check=True)


def check_on(window, size, place, area, what):
    """The window at `window.scale`: its client `size` (logical) times the
    factor, its frame fitted onto `area` from `place`, and its layout
    painted at that factor, the matrix at its right edge included."""
    app = window.app
    seen = {}

    def there():
        frame = app.frame()
        seen.update(client=window.client_size(), frame=tuple(frame))
        return window.is_size(size) and frame[:2] == fitted(place, frame[2:], area)

    try:
        wait_until(there, what, timeout=5)
    except AssertionError:
        expected = tuple(round(v * window.scale) for v in size)
        raise AssertionError(
            f"{what}: the client is {seen['client']} (wanted {expected}), the frame "
            f"{seen['frame']} (wanted at {fitted(place, seen['frame'][2:], area)} on "
            f"{tuple(area)})") from None
    wait_until(lambda: window.pixel(q.TIP_ROW.x, q.TIP_ROW.y) == (128, 128, 128),
               f"{what}: the tip row's frame at {window.scale}")
    colours = {}

    def matrix_painted():
        colours.update(window.matrix())
        return set(colours.values()) <= {"silver", "grey"} and "silver" in colours.values()

    try:
        wait_until(matrix_painted, f"{what}: the matrix at {window.scale}")
    except AssertionError:
        odd = sorted({str(c) for c in colours.values()} - {"silver", "grey"})
        raise AssertionError(f"{what}: the matrix at {window.scale} shows {odd}") from None


def change_case(left, right, enlarged=False):
    @harness_options(size=(2560, 1024), monitors=(LEFT, RIGHT))
    def scenario(desktop, program):
        env = {"QT_SCREEN_SCALE_FACTORS": f"M0={left};M1={right}"}
        window = sw.start(desktop, program, left, env)
        app = window.app
        size = q.COMPACT
        if enlarged:
            sw.series(window, 1000)
            size = q.ENLARGED
        # To the right monitor near its right edge, and back: where the
        # window is larger at the new factor, it does not fit there as
        # moved. The window's middle decides the monitor it is on.
        for place, scale, area, name in (((2000, 100), right, RIGHT, "on the right monitor"),
                                         ((300, 150), left, LEFT, "back on the left one")):
            move_frame(desktop, app, *place)
            window = sw.ScaledWindow(app, scale)
            check_on(window, size, place, area, f"moved {name}, at {scale}")

    return scenario


scenario_from_1_to_2_and_back = change_case(1, 2)
scenario_from_2_to_1_and_back = change_case(2, 1)
scenario_from_1_to_1_5_and_back = change_case(1, 1.5)
scenario_from_1_5_to_1_and_back = change_case(1.5, 1)
scenario_enlarged_from_1_to_2_and_back = change_case(1, 2, enlarged=True)
