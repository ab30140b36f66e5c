"""The "?" box where its sentences are wider than the screen: each sentence
on a line of its own where it fits, otherwise wrapped at word boundaries
in a box that holds every line whole; the box centred on the monitor that
holds the main window, its frame on that monitor, and fitted anew when
the monitor shrinks while the box is open. One program per case, each on
a fresh X server.
"""

import subprocess

import quorx_window as q
import scaled_window as sw
from harness import Rect, harness_options, wait_until
from screen_measures import groups, inked, surface


def text_lines(app, box):
    """The heights of the box's lines of text, top down: runs of rows with
    ink in its left half, where the text starts and "OK" is not."""
    client, _ = app.geometry_of(box)
    shot = app.desktop.capture(client.x, client.y, client.width * 45 // 100, client.height)
    ink = inked(shot, surface(shot), threshold=3)
    return [last - first + 1 for first, last in groups(y for _, y in ink)]


def whole_lines(heights):
    """How many lines of text the box shows, if none is cut: a line cut
    through its glyphs is much lower than the others."""
    if not heights or min(heights) < 0.7 * max(heights):
        return None
    return len(heights)


def check_box(app, area, lines, what):
    """The box on `area` (its frame wholly, centred where it fits), its text
    in `lines` whole lines (or at least as many, where `lines` is a
    minimum: the wrap depends on the face)."""
    box = q.wait_box(app)
    seen = {}

    def right():
        _, frame = app.geometry_of(box)
        seen.update(frame=tuple(frame), heights=text_lines(app, box))
        # Each line of text, whole.
        inside = (area.x <= frame.x and area.y <= frame.y and
                  frame.x + frame.width <= area.x + area.width and
                  frame.y + frame.height <= area.y + area.height)
        dx = frame.x + frame.width / 2 - (area.x + area.width / 2)
        dy = frame.y + frame.height / 2 - (area.y + area.height / 2)
        centred = (abs(dx) <= 0.5 or frame.width >= area.width) and abs(dy) <= 0.5
        shown = whole_lines(seen["heights"])
        return inside and centred and shown is not None and shown >= lines

    try:
        wait_until(right, what, timeout=5)
    except AssertionError:
        raise AssertionError(
            f"{what}: the frame {seen.get('frame')} on {tuple(area)}, ink rows of heights "
            f"{seen.get('heights')} ({lines} whole lines of text wanted)"
        ) from None
    return box


@harness_options(size=(1280, 800))
def scenario_at_3x_on_1280x800_the_first_sentence_wraps_and_none_is_cut(desktop, program):
    window = sw.start(desktop, program, 3, env={"QT_SCALE_FACTOR": "3"})
    window.click(q.ABOUT)
    # The first sentence on two lines at least, the second on one.
    check_box(window.app, Rect(0, 0, 1280, 800), 3, "the box at 3x")
    desktop.key("Return")
    q.wait_box_closed(window.app)


@harness_options(size=(1680, 1024), monitors=(Rect(0, 0, 400, 600), Rect(400, 0, 1280, 1024)))
def scenario_a_narrow_primary_monitor_and_the_window_on_the_other(desktop, program):
    # The designed place lies on the wide monitor; the primary one is too
    # narrow for either sentence.
    app = q.start(desktop, program)
    q.click(app, q.ABOUT)
    check_box(app, Rect(400, 0, 1280, 1024), 2, "the box on the main window's monitor")
    desktop.key("Return")
    q.wait_box_closed(app)


@harness_options(size=(1280, 800), monitors=(Rect(0, 0, 1280, 800),))
def scenario_the_monitor_shrinks_under_the_open_box(desktop, program):
    app = q.start(desktop, program)
    q.click(app, q.ABOUT)
    check_box(app, Rect(0, 0, 1280, 800), 2, "the box before")
    # The monitor taken away and given again, 400 by 600: the box fits
    # onto it anew, its lines wrapped and whole, "OK" on the screen.
    for command in (["xrandr", "--delmonitor", "M0"],
                    ["xrandr", "--setmonitor", "M0", "400/106x600/159+0+0", "screen"]):
        subprocess.run(command, env=desktop.env, check=True)
    check_box(app, Rect(0, 0, 400, 600), 3, "the box after the monitor shrank")
    desktop.key("Return")
    q.wait_box_closed(app)
