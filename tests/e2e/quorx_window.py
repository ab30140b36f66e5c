"""What the Quorx window looks like on screen: where its controls are
(client coordinates, as laid out), the matrix cell colours, and the few
actions every scenario needs. Built on harness; reads pixels only.
"""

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


def numbers_in(app, *colours):
    return {n for n, c in matrix(app).items() if c in colours}


def click_number(app, number):
    x, y = cell_origin(number)
    app.click(x + 15, y + 12)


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
    """True while a run has the matrix hidden ("Loading..." shows)."""
    return set(matrix(app).values()) == {"orange"}


def darkest(image):
    """The darkest pixel's RGB (by sum) of an image."""
    return min((rgb for _, _, rgb in image.pixels()), key=sum)


def set_count(app, text):
    """Replaces the draw-count field's text as a user types it."""
    click(app, COUNT)
    app.desktop.key("a", "Control_L")
    app.desktop.type(text)
