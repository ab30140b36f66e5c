"""What the Quorx window looks like on screen: where its controls are
(client coordinates, as laid out), the matrix cell colours, and the few
actions every scenario needs. Built on harness; reads pixels only.
"""

from collections import Counter

from harness import Rect, wait_until

TITLE = "Quorx"
COMPACT = (543, 197)
ENLARGED = (543, 420)
PLACE = (408, 242)

ORANGE = (255, 128, 0)
COLOURS = {
    (192, 192, 192): "silver",
    (255, 0, 0): "red",        # treffer
    (255, 255, 0): "yellow",   # niete
    (128, 0, 128): "purple",   # zusatzflop
    (0, 255, 0): "lime",       # zusatztreffer
    (128, 128, 128): "grey",   # tipp
    ORANGE: "orange",          # the matrix is hidden
}

# Controls, client coordinates.
TIP_ROW = Rect(8, 8, 189, 28)
DRAW_ROW = Rect(8, 46, 189, 28)
ABOUT = Rect(120, 84, 33, 29)          # "?"
SUPPLEMENTARY = Rect(163, 84, 34, 28)
COUNT = Rect(8, 123, 169, 32)
STOP_LIST = Rect(88, 166, 209, 22)
PROGRESS = Rect(8, 168, 289, 17)
ZUFALL = Rect(208, 8, 89, 29)
START = Rect(208, 47, 89, 29)
NEU = Rect(208, 88, 89, 29)
EXIT = Rect(208, 128, 89, 29)
MATRIX = Rect(312, 8, 220, 179)
TABLE = Rect(8, 208, 524, 201)
TABLE_COLUMNS = (0, 159, 274, 102)  # widths; column c starts after the sum before it

# Inside the matrix's 2-pixel frame, cell (c, r) starts at 31c, 25r.
MATRIX_CELLS = (MATRIX.x + 2, MATRIX.y + 2)
# Below the digits and clear of the focus rectangle on the cell's edge.
CELL_SAMPLE = (16, 20)


def centre(rect):
    return rect.x + rect.width // 2, rect.y + rect.height // 2


def cell_origin(number):
    c, r = (number - 1) % 7, (number - 1) // 7
    return MATRIX_CELLS[0] + 31 * c, MATRIX_CELLS[1] + 25 * r


def start(desktop, program, env=None):
    """A fresh Quorx, waited for until its matrix is on screen."""
    app = desktop.start(program, TITLE, env=env)
    wait_until(lambda: set(matrix(app).values()) == {"silver"}, "the silver matrix")
    if desktop.window_manager:
        # Activated: the focused matrix marks its current cell.
        wait_until(lambda: focus_marks(app) == {1}, "the focus rectangle around 1")
    return app


def matrix(app):
    """Colour name (or the RGB triple if none) of each number 1 to 49."""
    shot = app.capture(MATRIX.x, MATRIX.y, MATRIX.width, MATRIX.height)
    states = {}
    for n in range(1, 50):
        x, y = cell_origin(n)
        rgb = shot.pixel(x - MATRIX.x + CELL_SAMPLE[0], y - MATRIX.y + CELL_SAMPLE[1])
        states[n] = COLOURS.get(rgb, rgb)
    return states


def focus_marks(app):
    """Numbers whose cell carries the dotted focus rectangle: black dots on
    every other pixel of the cell's top edge."""
    shot = app.capture(MATRIX.x, MATRIX.y, MATRIX.width, MATRIX.height)
    marks = set()
    for n in range(1, 50):
        x, y = cell_origin(n)
        x, y = x - MATRIX.x, y - MATRIX.y
        dots = sum(1 for i in range(0, 30, 2) if shot.pixel(x + i, y) == (0, 0, 0))
        if dots >= 12:
            marks.add(n)
    return marks


def numbers_in(app, *colours):
    return {n for n, c in matrix(app).items() if c in colours}


def click_number(app, number):
    x, y = cell_origin(number)
    app.click(x + 15, y + 12)


def make_tip(app, numbers):
    """Clicks the numbers one by one, each waited for in grey: two quick
    clicks make a double click, whose second press is no click."""
    made = set()
    for n in numbers:
        click_number(app, n)
        made.add(n)
        wait_until(lambda: numbers_in(app, "grey") == made, f"{n} in grey")


def click_tip_slot(app, slot):
    app.click(TIP_ROW.x + 2 + 31 * slot + 15, TIP_ROW.y + 14)


def click(app, rect):
    app.click(*centre(rect))


def client_size(app):
    c = app.client()
    return c.width, c.height


def wait_size(app, size, what, timeout=5.0):
    wait_until(lambda: client_size(app) == size, what, timeout=timeout)


def matrix_hidden(app):
    """True while a run has the matrix hidden: its corners show the
    window's orange, its middle the "Loading..." label."""
    states = matrix(app)
    return all(states[n] == "orange" for n in (1, 7, 43, 49))


def wait_box(app):
    """The "?" box, once it is on screen."""
    return wait_until(lambda: next(iter(app.other_windows()), None), 'the "?" box')


def wait_box_closed(app):
    wait_until(lambda: not app.other_windows(), 'the "?" box to close')


def start_series(app, count, long=True):
    """Zufall, the count typed in, Start; a long run is waited for until it
    has hidden the matrix (a short one may end before it shows)."""
    click(app, ZUFALL)
    wait_until(lambda: len(numbers_in(app, "grey")) == 6, "a random tip")
    set_count(app, str(count))
    click(app, START)
    if long:
        wait_until(lambda: matrix_hidden(app), "the run to hide the matrix")


def wait_run_end(app, size=ENLARGED, timeout=60.0):
    """Waits for the window of a finished run: its size, the matrix back."""
    wait_size(app, size, f"the window to become {size[0]}x{size[1]} after the run", timeout)
    wait_until(lambda: matrix(app)[1] != "orange", "the matrix to come back")


def darkest(image):
    """The darkest pixel's RGB (by sum) of an image."""
    return min((rgb for _, _, rgb in image.pixels()), key=sum)


def bluish(rgb):
    r, g, b = rgb
    return b > r + 60


def select_count(app):
    """Clicks into the draw-count field and selects its text with Ctrl+A.

    Each step is waited for on screen: a window manager holds a click back
    until it has seen it, and keys typed meanwhile would overtake it."""
    click(app, COUNT)
    wait_until(lambda: bluish(app.pixel(COUNT.x + COUNT.width // 2, COUNT.y)),
               "the count field's focus frame")
    app.desktop.key("a", "Control_L")
    wait_until(lambda: selection(app.capture(COUNT.x + 2, COUNT.y + 8, 20, 16)),
               "the count field's text selected")


def selection(image):
    """The fill of a text selection in `image`, or None: a bluish colour
    behind at least a fifth of it, whichever blue the style gives and the
    program darkens or lightens for its text to stand out (a focus frame's
    blue is a line, no fill)."""
    fills = Counter(rgb for _, _, rgb in image.pixels() if bluish(rgb))
    if not fills:
        return None
    rgb, count = fills.most_common(1)[0]
    return rgb if 5 * count >= image.width * image.height else None


def set_count(app, text):
    """Replaces the draw-count field's text as a user types it."""
    select_count(app)
    app.desktop.type(text)
