"""The window and the "?" box placed by their frames under a window
manager that frames them late (late_frames.py): it frames and maps a
window at once, but publishes the frame's extents, or sends its first
configure notice and carries out what the program asks for, only later.
Where the designed place does not fit (the small monitor of two), the
frame must end up fitted onto it; the box's frame centred on the screen;
both to the pixel and for good, whichever comes late. One program per
case, each on a fresh X server.
"""

import time

import quorx_window as q
import scaled_window as sw
from harness import LateFrames, Rect, harness_options, wait_until

SMALL, LARGE = Rect(0, 0, 800, 600), Rect(800, 0, 1280, 1024)
TITLE, BORDER = 20, 2

# Late by most of a second: the program has framed, mapped and painted its
# window long before.
LATE = 0.7
RACES = {
    "extents_late": LateFrames(extents_delay=LATE, configure_delay=0, title=TITLE, border=BORDER),
    "configure_late": LateFrames(extents_delay=0, configure_delay=LATE, title=TITLE,
                                 border=BORDER),
    "both_late": LateFrames(extents_delay=LATE, configure_delay=LATE, title=TITLE, border=BORDER),
}


def frame_size(client_size):
    return client_size[0] + 2 * BORDER, client_size[1] + TITLE + BORDER


def stays_at(frame, place, what):
    """Waits until the frame stands where `place(frame)` puts it, then
    watches it there until the window manager has long done what it does
    late: it must not leave."""
    seen = []

    def there():
        seen[:] = [frame()]
        return seen[0][:2] == place(seen[0])

    try:
        wait_until(there, what, timeout=LATE + 5)
    except AssertionError:
        raise AssertionError(f"{what}: the frame {tuple(seen[0])} is not at "
                             f"{place(seen[0])}") from None
    watched_until = time.monotonic() + 2 * LATE + 0.5
    while time.monotonic() < watched_until:
        if not there():
            raise AssertionError(f"{what}: the frame left its place for {tuple(seen[0])}")
        time.sleep(0.01)


def window_race_case(manager):
    @harness_options(window_manager=manager, size=(2080, 1024), monitors=(SMALL, LARGE))
    def scenario(desktop, program):
        window = sw.start(desktop, program, 1)
        app = window.app
        # The designed place, as far left as the small monitor needs.
        width, _ = frame_size(q.COMPACT)
        stays_at(app.frame, lambda _: (SMALL.width - width, q.PLACE[1]), "at start")
        sw.series(window, 1000)
        width, height = frame_size(q.ENLARGED)
        stays_at(app.frame, lambda _: (SMALL.width - width, SMALL.height - height),
                 "after a series, the enlarged frame fitted onto the small monitor")

    return scenario


def box_race_case(manager):
    @harness_options(window_manager=manager)
    def scenario(desktop, program):
        app = q.start(desktop, program)
        q.click(app, q.ABOUT)
        box = q.wait_box(app)
        width, height = desktop.size

        # Its size is its own; its place follows from it.
        stays_at(lambda: app.geometry_of(box)[1],
                 lambda f: ((width - f.width) // 2, (height - f.height) // 2),
                 "the box centred by its frame")
        desktop.key("Return")
        q.wait_box_closed(app)

    return scenario


for _name, _manager in RACES.items():
    globals()[f"scenario_window_on_the_small_monitor_{_name}"] = window_race_case(_manager)
    globals()[f"scenario_about_box_{_name}"] = box_race_case(_manager)


# Framed first on the narrow primary monitor, as a window manager with a
# placement of its own may frame a new window, the box is still fitted and
# centred for the wide monitor that holds the main window: fitted for the
# narrow one on its way, it would be resized there and back, and its place
# follow whichever of the window manager's late answers came last.
@harness_options(window_manager=LateFrames(extents_delay=0, configure_delay=LATE, title=TITLE,
                                           border=BORDER, place=(0, 0)),
                 size=(1680, 1024), monitors=(Rect(0, 0, 400, 600), Rect(400, 0, 1280, 1024)))
def scenario_about_box_framed_first_on_another_monitor(desktop, program):
    wide = Rect(400, 0, 1280, 1024)
    app = q.start(desktop, program)
    # The main window, framed there first as well, moved to its designed
    # place on the wide monitor, and still there for longer than the window
    # manager is late.
    still = {"frame": None, "since": time.monotonic()}

    def main_window_placed():
        frame = tuple(app.frame())
        if frame != still["frame"]:
            still.update(frame=frame, since=time.monotonic())
        return frame[:2] == q.PLACE and time.monotonic() - still["since"] > 2 * LATE

    try:
        wait_until(main_window_placed, "the main window to stand still at its place",
                   timeout=3 * LATE + 5)
    except AssertionError as e:
        raise AssertionError(f"{e}: its frame is {still['frame']}, not at {q.PLACE}") from None
    q.click(app, q.ABOUT)
    box = q.wait_box(app)
    stays_at(lambda: app.geometry_of(box)[1],
             lambda f: (wide.x + (wide.width - f.width) // 2, wide.y + (wide.height - f.height) // 2),
             "the box centred on the wide monitor")
    frame = app.geometry_of(box)[1]
    assert frame.width > 400, f"the box is {frame.width} wide, fitted for the narrow monitor"
    desktop.key("Return")
    q.wait_box_closed(app)
