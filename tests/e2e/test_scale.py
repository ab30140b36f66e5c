"""The window at the scale factors of other desktops, set by QT_SCALE_FACTOR
and by the X resource Xft.dpi, on a screen as large in logical pixels as
the designed one: its size, and the self-painted grids and frames as
device pixels show them, at start, after a single draw and after a series.
One program per case, each on a fresh X server.
"""

import quorx_window as q
import scaled_window as sw
from grid_profile import profile
from harness import Rect, harness_options, wait_until
from screen_measures import runs

DRAWN = ("red", "yellow", "lime", "purple")

# Where a scan crosses a cell, as a share of its width and height: clear of
# the number, which starts at the cell's top left.
ACROSS = 22 / 24
DOWN = 28 / 30


def check_axis(p, what, scale, pitches):
    """The frame is as wide on both ends; the cells that show whole
    (`pitches`, logical, each with its line) are within a device pixel of
    their size and of each other, and every grid line between them is one
    width, the factor rounded."""
    lw = sw.line_width(scale)
    assert p.near == p.far, f"{what}: frame lines {p.near} at one end, {p.far} at the other"
    assert len(p.cells) >= len(pitches), f"{what}: {len(p.cells)} cells, not {len(pitches)}"
    for i, (cell, pitch) in enumerate(zip(p.cells, pitches)):
        nominal = pitch * scale - lw
        assert abs(cell.length - nominal) < 1, (
            f"{what}: cell {i} is {cell.length} device pixels, not {nominal:g}: "
            f"{[c.length for c in p.cells]}")
    whole = [c.length for c in p.cells[: len(pitches)]]
    assert max(whole) - min(whole) <= 1 or len(set(pitches)) > 1, f"{what}: cells {whole}"
    between = [line.length for line in p.lines[: len(pitches) - 1]]
    assert all(w == lw for w in between), f"{what}: lines {between}, not all {lw} wide"
    assert all(line.length <= lw for line in p.lines), f"{what}: lines {[l.length for l in p.lines]}"


def grid_profiles(window, logical, column, row=0):
    """Profiles of a grid across `row` (below its texts, which must have no
    descenders) and down `column` (a logical x within the grid, clear of
    texts)."""
    shot = window.capture(logical)
    across = round((2 + 25 * row + 24 * ACROSS) * window.scale)
    down = round(column * window.scale)
    return shot, profile(shot, across), profile(shot, down, vertical=True)


def check_frame(shot, what, at_row, at_column):
    """A frame drawn by the program, as wide on each side: the first and
    last two runs of a row and a column through the control."""
    for fixed, vertical, name in ((at_row, False, "left and right"), (at_column, True, "top and bottom")):
        found = runs(shot, fixed, (0, shot.height if vertical else shot.width), vertical)
        near = [r.length for r in found[:2]]
        far = [r.length for r in found[-1:-3:-1]]
        assert near == far, f"{what}: frame lines {near} and {far} at {name}"


def check_matrix_cells(window, columns, rows, states):
    """Every cell is filled whole with one state colour, as its number
    asks, and its number lies inside it, clear of its right and bottom
    edges. `columns` and `rows` are the cells' spans from the silver matrix."""
    shot = window.capture(q.MATRIX)
    for r, row in enumerate(rows):
        for c, col in enumerate(columns):
            n = 7 * r + c + 1
            y = row.start + round(row.length * ACROSS)
            x = col.start + round(col.length * DOWN)
            across = {shot.pixel(i, y) for i in range(col.start, col.start + col.length)}
            down = {shot.pixel(x, i) for i in range(row.start, row.start + row.length)}
            assert len(across) == 1 and len(down) == 1 and across == down, (
                f"{n} is not filled whole: {across} across, {down} down")
            fill = across.pop()
            assert q.COLOURS.get(fill) == states[n], f"{n} is {fill}, not {states[n]}"
            ink = [(i, j) for j in range(row.length) for i in range(col.length)
                   if shot.pixel(col.start + i, row.start + j) != fill]
            assert ink, f"{n} shows no number"
            right = max(i for i, _ in ink)
            bottom = max(j for _, j in ink)
            assert right < col.length - 1 and bottom < row.length - 1, (
                f"the number {n} reaches the cell's edge ({right}, {bottom} in "
                f"{col.length}x{row.length}): clipped")


def scale_case(scale, xft_dpi=None, env=None):
    size = (round(1280 * scale), round(800 * scale))

    @harness_options(size=size, xft_dpi=xft_dpi)
    def scenario(desktop, program):
        window = sw.start(desktop, program, scale, env)
        app = window.app
        assert window.is_size(q.COMPACT), f"{window.client_size()} is not {q.COMPACT} at {scale}"
        width = window.client_size()[0]
        frame = app.frame()
        place = (sw.edge(q.PLACE[0], scale), sw.edge(q.PLACE[1], scale))
        assert (frame.x, frame.y) == place, f"the frame is at {frame[:2]}, not at {place}"

        # Rows and columns of the silver matrix, where the focus on 1 is
        # not crossed: across the second row, down the second column.
        shot = window.capture(q.MATRIX)
        row_1 = round((2 + 25 + 24 * ACROSS) * scale)
        column_1 = round((2 + 31 + 30 * DOWN) * scale)
        columns = profile(shot, row_1)
        rows = profile(shot, column_1, vertical=True)
        check_axis(columns, "matrix columns", scale, [31] * 7)
        check_axis(rows, "matrix rows", scale, [25] * 7)
        list_shot = window.capture(q.STOP_LIST)
        check_frame(list_shot, "stop-target list", round(2.5 * scale), round(2.5 * scale))

        # A single draw: coloured cells, and the tip and draw rows filled.
        window.click(q.ZUFALL)
        wait_until(lambda: len(window.numbers_in("grey")) == 6, "a random tip")
        window.click(q.START)
        states = wait_until(
            lambda: (lambda s: s if sum(c in DRAWN for c in s.values()) == 7 else None)(
                window.matrix()), "the single draw: seven cells in a draw colour")
        check_matrix_cells(window, columns.cells[:7], rows.cells[:7], states)
        for name, row in (("tip row", q.TIP_ROW), ("draw row", q.DRAW_ROW)):
            _, across, down = grid_profiles(window, row, 2 + 31 * 2 + 28)
            check_axis(across, f"{name} columns", scale, [31] * 6)
            check_axis(down, f"{name} row", scale, [25])

        # A series: the enlarged window, as wide as before, its table.
        window.click(q.NEU)
        wait_until(lambda: set(window.matrix().values()) == {"silver"}, "Neu to clear the matrix")
        window.click(q.MATRIX)  # the focus back on the matrix, where the count is typed from
        wait_until(lambda: window.numbers_in("grey"), "the click on the matrix to add a number")
        sw.series(window, 1000)
        assert window.client_size()[0] == width, f"the width went from {width} to {window.client_size()[0]}"
        assert app.frame()[:2] == place, f"the enlarged frame moved to {app.frame()[:2]}"
        _, across, down = grid_profiles(window, q.TABLE, 2 + 159 + 1 + 250, row=1)
        check_axis(across, "result table columns", scale, [160, 275])
        check_axis(down, "result table rows", scale, [25] * 7)

    return scenario


for _factor, _name in ((1.25, "1_25"), (1.5, "1_5"), (2, "2")):
    globals()[f"scenario_qt_scale_factor_{_name}"] = scale_case(
        _factor, env={"QT_SCALE_FACTOR": str(_factor)})
    globals()[f"scenario_xft_dpi_{round(96 * _factor)}"] = scale_case(
        _factor, xft_dpi=round(96 * _factor))


# What the grids show at a factor of one along a row and a column of their
# cells: cells and lines across, cells and lines down. The rows' last
# lines lie past their frames, the matrix's last column line too; its last
# row line ends with its frame. Scanned where the focus on 1 is not.
GRID_ENDS = {
    "tip row": (q.TIP_ROW, 0, 2 + 31 * 2 + 28, (6, 5), (1, 0)),
    "draw row": (q.DRAW_ROW, 0, 2 + 31 * 2 + 28, (6, 5), (1, 0)),
    "matrix": (q.MATRIX, 1, 2 + 31 + 28, (7, 6), (7, 7)),
}


def check_grid_ends(window, what):
    """The grids end as they do at a factor of one: as many cells and
    lines, every line as wide as the factor rounded (no sliver of a line
    the frame cuts), no line the frame hides at one, and no strip of
    silver between the last line and the frame (it would count as a
    cell)."""
    lw = sw.line_width(window.scale)
    for name, (grid, row, column, across, down) in GRID_ENDS.items():
        _, *found = grid_profiles(window, grid, column, row)
        for direction, p, (cells, lines) in zip(("across", "down"), found, (across, down)):
            shown = (f"{what}: the {name} {direction}: cells {[c.length for c in p.cells]}, "
                     f"lines {[l.length for l in p.lines]}")
            assert (len(p.cells), len(p.lines)) == (cells, lines), (
                f"{shown}; not {cells} cells and {lines} lines as at 1")
            assert all(l.length == lw for l in p.lines), f"{shown}; not all {lw} wide"


def check_size_hints(window, what):
    """The size hints hold the window to its size: where they give resize
    increments, the base is the size itself, so that a window manager that
    keeps to the increments leaves the size as it is."""
    hints = window.app.window.get_wm_normal_hints()
    size = window.client_size()
    if hints.width_inc > 1 or hints.height_inc > 1:
        base = (hints.base_width, hints.base_height)
        assert base == size, (
            f"{what}: the size hints give a base of {base} for the size {size}, with increments "
            f"of {(hints.width_inc, hints.height_inc)}")


def check_box_centred(window, what):
    """The "?" box's frame where the centring rule puts it on the screen:
    the free room halved, an odd pixel left over on the right and bottom."""
    app = window.app
    window.click(q.ABOUT)
    box = q.wait_box(app)
    width, height = app.desktop.size
    seen = {}

    def centred():
        client, frame = app.geometry_of(box)
        seen.update(frame=tuple(frame), hints=box.get_wm_normal_hints())
        return (frame.x, frame.y) == ((width - frame.width) // 2, (height - frame.height) // 2)

    try:
        wait_until(centred, f"{what}: the box centred", timeout=3)
    except AssertionError:
        hints = seen["hints"]
        raise AssertionError(
            f"{what}: the box's frame {seen['frame']} on the {width}x{height} screen is not at "
            f"the centre; its hints: minimum {hints.min_width}x{hints.min_height}, base "
            f"{hints.base_width}x{hints.base_height}, increments {hints.width_inc}x{hints.height_inc}"
        ) from None
    app.desktop.key("Return")
    q.wait_box_closed(app)


def box_case(scale, size=None, xft_dpi=None):
    size = size or (round(1280 * scale), round(800 * scale))
    env = None if xft_dpi else {"QT_SCALE_FACTOR": str(scale)}

    @harness_options(size=size, xft_dpi=xft_dpi)
    def scenario(desktop, program):
        window = sw.start(desktop, program, scale, env)
        what = f"at {scale} on {size[0]}x{size[1]}"
        check_grid_ends(window, what)
        check_size_hints(window, what)
        check_box_centred(window, what)

    return scenario


for _factor, _name in ((1, "1"), (1.25, "1_25"), (1.5, "1_5"), (1.75, "1_75"), (2, "2"),
                       (2.5, "2_5"), (3, "3")):
    globals()[f"scenario_the_grid_ends_size_hints_and_box_at_{_name}"] = box_case(_factor)
scenario_the_grid_ends_size_hints_and_box_on_a_laptop_at_125_percent = box_case(
    1.25, size=(1366, 768), xft_dpi=120)
