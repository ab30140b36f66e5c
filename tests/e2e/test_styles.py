"""The window under the styles and platform themes users have: Fusion,
Windows, and the gtk3 theme light and dark. The designed colours hold;
every check box, step arrow and the progress bar shows, texts (selected
ones too) stand out from what they are drawn on as WCAG 2.1 asks, and the "?" box keeps each
sentence on one line, centred on the screen. One program per case, each
on a fresh X server.
"""

import quorx_window as q
import scaled_window as sw
from harness import Rect, harness_options, wait_until
from screen_measures import contrast, groups, inked, mark_contrast, surface

SILVER = (192, 192, 192)
GREY = (128, 128, 128)
BLACK = (0, 0, 0)

# The texts a user must read, logical rectangles around them with their
# surface; large texts (bold from 18.7 pixels) need 3:1, the others 4.5:1.
TEXTS = {
    '"Ziehungen"': (Rect(8, 90, 79, 18), 4.5),
    '"Ziehen bis "': (Rect(8, 169, 79, 17), 4.5),
    '"Zufall"': (Rect(211, 11, 83, 23), 4.5),
    '"Neu"': (Rect(211, 91, 83, 23), 4.5),
    '"Exit"': (Rect(211, 131, 83, 23), 4.5),
    '"?"': (Rect(123, 87, 27, 23), 3),
    "the draw count": (Rect(11, 126, 60, 26), 3),
    "the first stop target": (Rect(110, 168, 120, 18), 4.5),
    "the matrix's numbers": (Rect(314 + 31, 10, 30, 24), 3),
}


def box_fault(window, checked):
    """What is wrong with the first stop target's box, or None: it must
    have a border that stands out 3:1 from the list's silver all round,
    and a tick inside exactly when checked."""
    # Left of where a selection starts.
    area = window.capture(Rect(q.STOP_LIST.x + 2, q.STOP_LIST.y + 2, 17, q.STOP_LIST.height - 4))
    border = inked(area, SILVER, threshold=1.5)
    if not border:
        return "no check box in the list"
    xs, ys = [x for x, _ in border], [y for _, y in border]
    left, top, right, bottom = min(xs), min(ys), max(xs), max(ys)
    if not (11 <= right - left + 1 <= 15 and 11 <= bottom - top + 1 <= 15):
        return f"the check box is {right - left + 1}x{bottom - top + 1} pixels"
    ring = ([(x, top) for x in range(left, right + 1)] + [(x, bottom) for x in range(left, right + 1)]
            + [(left, y) for y in range(top, bottom + 1)] + [(right, y) for y in range(top, bottom + 1)])
    weakest = min(contrast(area.pixel(x, y), SILVER) for x, y in ring)
    if weakest < 3:
        return f"the check box's border stands out only {weakest:.2f}:1 from the silver"
    inside = Rect(left + 2, top + 2, right - left - 3, bottom - top - 3)
    fill = area.pixel(inside.x, inside.y)
    tick = [(x, y) for y in range(inside.y, inside.y + inside.height)
            for x in range(inside.x, inside.x + inside.width)
            if contrast(area.pixel(x, y), fill) >= 3]
    if checked and len(tick) < 10:
        return f"a checked box shows {len(tick)} pixels of a tick"
    if not checked and tick:
        return f"an unchecked box shows {len(tick)} marks that read as a tick"
    return None


def wait_box(window, checked):
    faults = []

    def right():
        faults[:] = [box_fault(window, checked)]
        return faults[0] is None

    try:
        wait_until(right, f"the box {'checked' if checked else 'unchecked'}")
    except AssertionError as e:
        raise AssertionError(f"{e}: {faults[0]}") from None


def check_arrows(window, control, bar_width, buttons, what):
    """Step buttons stacked in the right edge of `control` (`bar_width`
    logical pixels wide, `buttons` high each, below a 2-pixel frame): each
    shows a mark 3:1 against its face, in the middle, clear of its bevel."""
    for i in range(2):
        middle = Rect(control.x + control.width - 2 - bar_width + 3,
                      control.y + 2 + i * buttons + 2, bar_width - 6, buttons - 4)
        shot = window.capture(middle)
        face = surface(shot)
        marks = inked(shot, face, threshold=3)
        assert len(marks) >= 3, f"{what}: the {'upper' if i == 0 else 'lower'} button shows no arrow"


def check_texts(window):
    for name, (rect, needed) in TEXTS.items():
        ratio = mark_contrast(window.capture(rect))
        assert ratio >= needed, f"{name} stands out only {ratio:.2f}:1, not {needed}:1"


def check_about_box(window):
    """Two lines, each sentence whole, and the frame centred on the screen."""
    app = window.app
    window.click(q.ABOUT)
    box = q.wait_box(app)
    width, height = app.desktop.size
    seen = {}

    def shown():
        # Read afresh each time: the box may still be placed anew for the
        # size it takes once its text is laid out.
        client, frame = app.geometry_of(box)
        seen.update(frame=frame, lines=text_lines(app.desktop.capture(*client)))
        dx = frame.x + frame.width / 2 - width / 2
        dy = frame.y + frame.height / 2 - height / 2
        # At least the two lines: a box caught while it is painted shows fewer.
        return abs(dx) <= 1 and abs(dy) <= 1 and seen["lines"] >= 2

    try:
        wait_until(shown, "the box centred on the screen by its frame, with its text", timeout=3)
    except AssertionError as e:
        raise AssertionError(f"{e}: its frame {tuple(seen['frame'])} on the {width}x{height} "
                             f"screen, {seen['lines']} lines") from None
    assert seen["lines"] == 2, f"the box shows its text in {seen['lines']} lines, not two"
    app.desktop.key("Return")
    q.wait_box_closed(app)


def text_lines(shot):
    """Lines of left-aligned text: runs of rows with ink where the text
    begins. Each line starts with a letter at the left edge."""
    background = surface(shot)
    ink = inked(shot, background, threshold=3)
    if not ink:
        return 0
    left = min(x for x, _ in ink)
    rows = [y for x, y in ink if left <= x < left + 4]
    return len([g for g in groups(rows) if g[1] - g[0] >= 3])


def check_silver(window):
    for name, (x, y) in {"the supplementary box": (q.SUPPLEMENTARY.x + 17, q.SUPPLEMENTARY.y + 14),
                         "the draw-count field": (q.COUNT.x + 100, q.COUNT.y + 16),
                         "the stop-target list": (q.STOP_LIST.x + 160, q.STOP_LIST.y + 11),
                         "the matrix": (q.MATRIX.x + 20, q.MATRIX.y + 22)}.items():
        assert window.pixel(x, y) == SILVER, f"{name} is {window.pixel(x, y)}, not silver"
    assert window.pixel(q.MATRIX.x + 2 + 30, q.MATRIX.y + 12) == GREY, "the grid lines are not grey"
    number = window.capture(Rect(q.MATRIX.x + 2 + 31 + 2, q.MATRIX.y + 4, 12, 16))  # 2
    assert BLACK in {rgb for _, _, rgb in number.pixels()}, "the matrix numbers are not black"


def check_progress_bar(window):
    """While a series runs: its filled part stands out 3:1 from the rest."""
    def split():
        row = window.capture(Rect(q.PROGRESS.x + 3, q.PROGRESS.y + q.PROGRESS.height // 2,
                                  q.PROGRESS.width - 6, 1))
        filled, empty = row.pixel(3, 0), row.pixel(row.width - 4, 0)
        return (filled, empty) if filled != empty and row.pixel(12, 0) == filled else None

    filled, empty = wait_until(split, "the progress bar to fill a little", timeout=20)
    assert contrast(filled, empty) >= 3, (
        f"the bar's filled part {filled} stands out only {contrast(filled, empty):.2f}:1 from {empty}")


def check_current_cell(window, name, cell):
    """A grid's current cell, shown as a selection while another control
    has the focus: its text stands out 4.5:1 from the fill."""
    shot = window.capture(cell)
    fill = surface(shot)
    assert fill != SILVER, f"the {name}'s current cell is not shown as a selection"
    ratio = mark_contrast(shot)
    assert ratio >= 4.5, f"the {name}'s current cell: its text stands out only {ratio:.2f}:1 from {fill}"


def check_field_selection(window):
    """The draw count's text selected: it stands out 4.5:1 from the
    selection, measured inside the selection's extent only (the field's
    black text and frame outside it would pass for its text). Selected by
    a drag across its number: not every style shows the focus that keys
    would wait for, and a double click depends on its timing."""
    app = window.app
    middle = q.COUNT.y + q.COUNT.height // 2
    app.desktop.drag(*app.to_root(q.COUNT.x + 4, middle), *app.to_root(q.COUNT.x + 120, middle))
    area = Rect(q.COUNT.x + 2, q.COUNT.y + 8, 20, 16)
    fill = wait_until(lambda: q.selection(window.capture(area)), "the draw count's text selected")
    shot = window.capture(area)
    filled = [(x, y) for x, y, rgb in shot.pixels() if rgb == fill]
    xs, ys = [x for x, _ in filled], [y for _, y in filled]
    ratio = max(contrast(shot.pixel(x, y), fill) for y in range(min(ys), max(ys) + 1)
                for x in range(min(xs), max(xs) + 1))
    assert ratio >= 4.5, f"the draw count's selected text stands out only {ratio:.2f}:1 from {fill}"


def style_case(env):
    def scenario(desktop, program):
        window = sw.start(desktop, program, 1, env)
        check_silver(window)
        check_texts(window)
        # The focus on the matrix: the rows' first cells show as selections.
        window.click(q.ZUFALL)
        wait_until(window.tip_complete, "a random tip")
        check_current_cell(window, "tip row", Rect(q.TIP_ROW.x + 2, q.TIP_ROW.y + 2, 30, 24))
        window.click(q.START)
        draw_cell = Rect(q.DRAW_ROW.x + 2, q.DRAW_ROW.y + 2, 30, 24)
        wait_until(lambda: len({rgb for _, _, rgb in window.capture(draw_cell).pixels()}) > 2,
                   "the single draw in the draw row")
        check_current_cell(window, "draw row", draw_cell)
        wait_box(window, checked=False)
        check_arrows(window, q.STOP_LIST, 14, 9, "the stop-target list's scroll bar")
        check_arrows(window, q.COUNT, 15, 14, "the draw count's step buttons")

        # Checked: the tick, and the draw count disabled in grey on silver.
        window.click(Rect(q.STOP_LIST.x + 4, q.STOP_LIST.y + 4, 13, 13))
        wait_box(window, checked=True)
        field = window.capture(Rect(q.COUNT.x + 4, q.COUNT.y + 6, 40, q.COUNT.height - 12))
        colours = {rgb for _, _, rgb in field.pixels()}
        assert SILVER in colours and BLACK not in colours, f"the disabled field shows {colours}"
        # Selected: its text on the selection.
        window.click(Rect(q.STOP_LIST.x + 60, q.STOP_LIST.y + 4, 40, 14))
        selection = Rect(q.STOP_LIST.x + 22, q.STOP_LIST.y + 3, 110, 16)
        wait_until(lambda: surface(window.capture(selection)) != SILVER, "the item selected")
        ratio = mark_contrast(window.capture(selection))
        assert ratio >= 4.5, f"the selected stop target stands out only {ratio:.2f}:1"
        window.click(Rect(q.STOP_LIST.x + 4, q.STOP_LIST.y + 4, 13, 13))
        wait_box(window, checked=False)

        # The focus on the matrix, where the count is typed from: the click
        # has landed once the list, which had the focus, shows it no more
        # (the matrix itself shows nothing of a click on a full tip).
        focused_list = list(window.capture(selection).pixels())
        window.click(q.MATRIX)
        wait_until(lambda: list(window.capture(selection).pixels()) != focused_list,
                   "the click on the matrix to take the focus from the stop list")
        # The longest series: its bar shows for two seconds or more.
        sw.series(window, 2_147_483_646, wait_enlarged=False)
        check_progress_bar(window)
        wait_until(lambda: window.is_size(q.ENLARGED), "the series to end", timeout=120)
        # Its second row, clear of the current cell's selection; bold 19
        # pixels is large text.
        table = Rect(q.TABLE.x + 4, q.TABLE.y + 2 + 25 + 2, 150, 20)
        wait_until(lambda: mark_contrast(window.capture(table)) >= 3, "the table's text")
        check_current_cell(window, "result table", Rect(q.TABLE.x + 2, q.TABLE.y + 2, 159, 24))
        # After the series: the count's keys find the focus where the
        # stop-target list's clicks left it.
        check_field_selection(window)
        # Last: of a click right after the modal box had closed, the
        # stop-target list now and then saw nothing.
        check_about_box(window)

    return scenario


scenario_fusion = style_case({"QT_STYLE_OVERRIDE": "fusion"})
scenario_windows = style_case({"QT_STYLE_OVERRIDE": "windows"})
scenario_gtk3_light = style_case({"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"})
scenario_gtk3_dark = style_case({"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"})


def about_box_case(env):
    @harness_options(window_manager=False, size=(800, 600))
    def scenario(desktop, program):
        check_about_box(sw.start(desktop, program, 1, env))

    return scenario


# Without a window manager nothing frames or places the box: it is centred
# by the size it takes once its text is laid out.
scenario_about_box_without_a_window_manager_on_a_small_screen = about_box_case({})
scenario_about_box_without_a_window_manager_on_a_small_screen_gtk3 = about_box_case(
    {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"})
