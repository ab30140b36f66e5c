"""The Quorx window at a scale factor: where its controls lie in device
pixels, read from the layout quorx_window gives in logical ones, and the
actions the scenarios of other desktops need. Every point and rectangle
here is in device pixels of the client area unless it says logical.
"""

import math

import quorx_window as q
from harness import Rect, wait_until


def edge(logical, scale):
    """The device pixel boundary Qt rounds a logical edge to (half up)."""
    return math.floor(logical * scale + 0.5)


def scaled(rect, scale):
    left, top = edge(rect.x, scale), edge(rect.y, scale)
    return Rect(left, top, edge(rect.x + rect.width, scale) - left,
                edge(rect.y + rect.height, scale) - top)


def line_width(scale):
    """A line of one logical pixel, as the program paints it: the factor
    rounded, at least one device pixel."""
    return max(1, math.floor(scale + 0.5))


class ScaledWindow:
    def __init__(self, app, scale):
        self.app = app
        self.scale = scale

    def rect(self, logical):
        return scaled(logical, self.scale)

    def point(self, x, y):
        return edge(x, self.scale), edge(y, self.scale)

    def capture(self, logical):
        return self.app.capture(*self.rect(logical))

    def pixel(self, x, y):
        """The device pixel at a logical point; None off the screen."""
        shot = self.app.capture(*self.point(x, y), 1, 1)
        return shot.pixel(0, 0) if shot.width else None

    def click(self, logical):
        r = self.rect(logical)
        self.app.click(r.x + r.width // 2, r.y + r.height // 2)

    def on_screen(self, logical):
        """Whether the whole of a control lies on the screen."""
        r = self.rect(logical)
        x, y = self.app.to_root(r.x, r.y)
        width, height = self.app.desktop.size
        return x >= 0 and y >= 0 and x + r.width <= width and y + r.height <= height

    def tip_complete(self):
        """Whether each of the six tip cells shows a number: more than its
        fill, below the grid line's reach."""
        shot = self.capture(q.TIP_ROW)
        for c in range(6):
            cell = self.rect(Rect(2 + 31 * c + 1, 2 + 1, 28, 22))
            colours = {shot.pixel(x, y) for y in range(cell.y, cell.y + cell.height)
                       for x in range(cell.x, cell.x + cell.width)}
            if len(colours) < 2:
                return False
        return True

    def matrix(self):
        """Colour name (or RGB) of each matrix number, sampled where the
        cell's number leaves it free."""
        shot = self.capture(q.MATRIX)
        states = {}
        for n in range(1, 50):
            x, y = q.cell_origin(n)
            dx, dy = self.point(x + q.CELL_SAMPLE[0], y + q.CELL_SAMPLE[1])
            origin = self.rect(q.MATRIX)
            rgb = shot.pixel(dx - origin.x, dy - origin.y)
            states[n] = q.COLOURS.get(rgb, rgb)
        return states

    def numbers_in(self, *colours):
        return {n for n, c in self.matrix().items() if c in colours}

    def client_size(self):
        c = self.app.client()
        return c.width, c.height

    def is_size(self, logical_size):
        return all(abs(d - v * self.scale) < 1
                   for d, v in zip(self.client_size(), logical_size))


def start(desktop, program, scale, env=None):
    """A fresh Quorx at `scale`, waited for until it is painted: its tip row,
    and its matrix where that is on the screen."""
    app = desktop.start(program, q.TITLE, env=env)
    window = ScaledWindow(app, scale)
    wait_until(lambda: window.pixel(q.TIP_ROW.x, q.TIP_ROW.y) == (128, 128, 128), "the tip row")
    if window.on_screen(q.MATRIX):
        wait_until(lambda: set(window.matrix().values()) == {"silver"}, "the silver matrix")
    return window


def set_count(window, text):
    """Types the draw count into its field as a user does, with keys alone,
    so that nothing depends on how a style shows the field's focus: Tab
    backwards from the matrix, which has the focus in a fresh window, onto
    the field (the last in the tab order), select all, type."""
    desktop = window.app.desktop
    desktop.key("Tab", "Shift_L")
    desktop.key("a", "Control_L")
    desktop.type(text)


def series(window, count, wait_enlarged=True, timeout=60.0):
    """From a fresh window: the count typed in, a random tip, Start. Keys
    typed before a click arrive before it."""
    set_count(window, str(count))
    window.click(q.ZUFALL)
    wait_until(window.tip_complete, "a random tip")
    window.click(q.START)
    if wait_enlarged:
        wait_until(lambda: window.is_size(q.ENLARGED), "the window enlarged by the series",
                   timeout=timeout)
        # Painted: the table's frame in the newly shown part, the matrix back.
        wait_until(lambda: window.pixel(q.TABLE.x, q.TABLE.y) == (128, 128, 128) and
                   (not window.on_screen(q.MATRIX) or window.matrix()[1] != "orange"),
                   "the result table and the matrix painted")
