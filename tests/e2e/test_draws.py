"""Single draws and series: the matrix colours, the result table, the
progress bar, and "Neu" after each."""

import time

import quorx_window as q
from harness import wait_until

DRAWN = ("red", "yellow", "lime", "purple")


def single_draw(app, tip):
    q.make_tip(app, sorted(tip))
    q.click(app, q.START)
    def drawn():
        # Whole: six drawn numbers and the supplementary one (a picture
        # caught while it reaches the screen shows fewer).
        states = q.matrix(app)
        return states if sum(c in DRAWN for c in states.values()) == 7 else None

    return wait_until(drawn, "the single draw: seven cells in a draw colour")


def scenario_single_draw_paints_seven_cells(desktop, program):
    app = q.start(desktop, program)
    tip = {3, 11, 19, 27, 35, 43}
    states = single_draw(app, tip)
    by_colour = {c: {n for n, s in states.items() if s == c}
                 for c in ("red", "yellow", "lime", "purple", "grey", "silver")}
    unknown = {n: s for n, s in states.items() if s not in by_colour}
    assert not unknown, f"cells in no state colour: {unknown}"
    drawn = by_colour["red"] | by_colour["yellow"]
    supplementary = by_colour["lime"] | by_colour["purple"]
    assert len(drawn) == 6 and len(supplementary) == 1, by_colour
    assert by_colour["red"] | by_colour["lime"] | by_colour["grey"] == tip, by_colour
    assert not (by_colour["yellow"] | by_colour["purple"]) & tip, by_colour
    assert q.client_size(app) == q.COMPACT


def table_cell_has_text(app, column, row):
    x = q.TABLE.x + 2 + sum(q.TABLE_COLUMNS[: column + 1]) + column
    y = q.TABLE.y + 2 + 25 * row
    cell = app.capture(x + 2, y + 2, 60, 18)
    return sum(q.darkest(cell)) < 100


def scenario_series_enlarges_the_window_and_neu_resets_it(desktop, program):
    app = q.start(desktop, program)
    assert q.client_size(app) == q.COMPACT
    q.start_series(app, 1000, long=False)
    q.wait_run_end(app)
    # Painted a moment after the window has its new size.
    empty = []

    def table_filled():
        empty[:] = [(column, row) for row in range(8) for column in (1, 2)
                    if not table_cell_has_text(app, column, row)]
        return not empty

    try:
        wait_until(table_filled, "the result table's counts and percentages", timeout=3)
    except AssertionError:
        raise AssertionError(f"table cells (column, row) {empty} are empty") from None
    assert len(q.numbers_in(app, "grey")) == 6 and q.numbers_in(app, "grey", "silver") == set(
        range(1, 50)), "after a series only the tip is marked"
    q.click(app, q.NEU)
    q.wait_size(app, q.COMPACT, "Neu to make the window compact")
    wait_until(lambda: set(q.matrix(app).values()) == {"silver"}, "Neu to clear the matrix")


def scenario_neu_clears_a_random_tip_from_the_matrix(desktop, program):
    app = q.start(desktop, program)
    q.click(app, q.ZUFALL)
    wait_until(lambda: len(q.numbers_in(app, "grey")) == 6, "a random tip in grey")
    q.click(app, q.NEU)
    wait_until(lambda: set(q.matrix(app).values()) == {"silver"}, "Neu to clear the matrix")


def scenario_neu_clears_a_single_draw_from_the_matrix(desktop, program):
    app = q.start(desktop, program)
    single_draw(app, {1, 2, 3, 4, 5, 6})
    q.click(app, q.NEU)
    wait_until(lambda: set(q.matrix(app).values()) == {"silver"}, "Neu to clear the matrix")


def bar_filled(desktop, bar):
    row = desktop.capture(bar.x, bar.y + bar.height // 2, bar.width, 1)
    return sum(1 for x, _, (r, g, b) in row.pixels() if b > r + 60)


def scenario_progress_bar_moves_in_single_percents(desktop, program):
    app = q.start(desktop, program)
    # Long enough for a hundred positions to be seen one by one: the
    # longest series there is, two seconds or more.
    q.start_series(app, 2_147_483_646)
    x, y = app.to_root(q.PROGRESS.x, q.PROGRESS.y)  # the window stays put
    bar = q.Rect(x, y, q.PROGRESS.width, q.PROGRESS.height)
    widths = set()
    samples = 0
    while samples % 20 or q.client_size(app) != q.ENLARGED:
        widths.add(bar_filled(desktop, bar))
        samples += 1
        time.sleep(0.002)  # sampling rhythm: leave the processor to the run
    shown = sorted(w for w in widths if 0 < w < q.PROGRESS.width)
    steps = [b - a for a, b in zip(shown, shown[1:])]
    # One percent of the bar is under 3 pixels, a 4 % chunk over 11: in
    # chunks no two positions seen lie closer than 11 pixels.
    fine = [s for s in steps if s <= 6]
    assert len(fine) >= 5, f"the bar moved in steps of {steps} pixels"
