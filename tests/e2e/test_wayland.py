"""A Wayland session (headless Weston): with XWayland the window keeps its
place and the compositor's frame; without an X server it still opens."""

import quorx_window as q
from harness import App, Desktop, harness_options, wait_until
from wayland import Weston

FRAME_TOP_LEFT = q.PLACE


def client_on_screen(session, size):
    """The orange client area on Weston's output, once it has that size."""
    def found():
        box = session.screenshot().bounding_box(q.ORANGE)
        return box if box and (box.width, box.height) == size else None

    return wait_until(found, f"a {size[0]}x{size[1]} Quorx window on the output", timeout=60)


def frame_top_left(shot, client):
    """Where the frame around the client starts: the run of the frame's
    colour left of and above the client (the title bar's left part)."""
    colour = shot.pixel(client.x - 1, client.y + client.height // 2)
    x = client.x - 1
    while x > 0 and shot.pixel(x - 1, client.y + client.height // 2) == colour:
        x -= 1
    y = client.y - 1
    while y > 0 and shot.pixel(client.x + 60, y - 1) == colour:
        y -= 1
    return x, y


@harness_options(x_server=False)
def scenario_xwayland_keeps_the_place_and_both_heights(_, program):
    with Weston(xwayland=True) as session:
        process = session.start(program)  # no platform chosen
        client = client_on_screen(session, q.COMPACT)
        shot = session.screenshot()
        assert frame_top_left(shot, client) == FRAME_TOP_LEFT, (
            f"frame at {frame_top_left(shot, client)}, client {client}")
        desktop = Desktop.attach(session.x_display, session.size)
        windows = [w for w in desktop.top_levels(process.pid) if desktop.window_name(w) == q.TITLE]
        assert windows, "no X11 window: the program took native Wayland"
        app = App(desktop, process, q.TITLE)
        app.window = windows[0]
        # Weston's window manager keeps the X frame at the X root's origin
        # and moves it to where the output shows it only when the window
        # next repaints, as the spin button does under the pointer: a click
        # placed by the X geometry before then has its release (after the
        # press repainted) land beside the window.
        up = (q.COUNT.x + q.COUNT.width - 10, q.COUNT.y + 8)
        app.move(*up)
        wait_until(lambda: app.client()[:2] == client[:2],
                   f"the X window at {client[:2]}, where the output shows it", timeout=30)
        # A series of 2 draws: the spin button's up arrow, Zufall, Start,
        # each seen on the output before the next.
        def field(shot):
            return [shot.pixel(client.x + q.COUNT.x + x, client.y + q.COUNT.y + 16)
                    for x in range(4, 40)]

        one = field(shot)
        app.click(*up)
        wait_until(lambda: field(session.screenshot()) != one, "the count to go up", timeout=30)
        q.click(app, q.ZUFALL)

        def tip_shown():
            shot = session.screenshot()
            return sum(shot.pixel(client.x + x + q.CELL_SAMPLE[0], client.y + y + q.CELL_SAMPLE[1])
                       == (128, 128, 128) for x, y in map(q.cell_origin, range(1, 50))) == 6

        wait_until(tip_shown, "a random tip in the matrix", timeout=30)
        q.click(app, q.START)
        enlarged = client_on_screen(session, q.ENLARGED)
        assert enlarged[:2] == client[:2], f"moved from {client} to {enlarged}"
        shot = session.screenshot()
        assert frame_top_left(shot, enlarged) == FRAME_TOP_LEFT
        # The frame's 6-pixel border below and right of the client included.
        assert enlarged.x + enlarged.width + 6 <= shot.width and (
            enlarged.y + enlarged.height + 6 <= shot.height), f"{enlarged} leaves the screen"
        process.kill()


@harness_options(x_server=False)
def scenario_without_x_server_opens_on_native_wayland(_, program):
    with Weston(xwayland=False) as session:
        process = session.start(program)
        client_on_screen(session, q.COMPACT)
        assert process.poll() is None
        process.kill()
        process.wait()
        with open(process.log, errors="replace") as f:
            output = f.read()
        assert "xcb" not in output, f"an X11 attempt was reported: {output}"


@harness_options(x_server=False)
def scenario_a_chosen_platform_is_honoured(_, program):
    with Weston(xwayland=True) as session:
        process = session.start(program, {"QT_QPA_PLATFORM": "wayland"})
        client_on_screen(session, q.COMPACT)
        desktop = Desktop.attach(session.x_display, session.size)
        assert not desktop.top_levels(process.pid), "took X11 although Wayland was chosen"
        process.kill()
