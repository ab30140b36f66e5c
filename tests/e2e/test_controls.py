"""The "?" box, the draw-count field and the stop-target list as they look
and take input."""

import quorx_window as q
from harness import wait_until


def orange_hued(rgb):
    r, g, b = rgb
    return r - b > 60 and r > g + 25


def scenario_about_box_opens_centred_and_closes(desktop, program):
    app = q.start(desktop, program)
    q.click(app, q.ABOUT)
    box = q.wait_box(app)
    width, height = desktop.size
    frame = None

    def centred():
        # As seen: the frame's middle on the screen's, to the pixel (the
        # window manager may place the frame only once the box is up).
        nonlocal frame
        _, frame = app.geometry_of(box)
        dx = frame.x + frame.width / 2 - width / 2
        dy = frame.y + frame.height / 2 - height / 2
        return abs(dx) <= 1 and abs(dy) <= 1

    try:
        wait_until(centred, "the box centred on the screen", timeout=3)
    except AssertionError:
        raise AssertionError(f"the box's frame {frame} is not centred on the {width}x{height} screen") from None
    desktop.key("Return")
    q.wait_box_closed(app)
    assert app.running()


def text_colour(app, rect):
    return q.darkest(app.capture(rect.x + 4, rect.y + 6, 40, rect.height - 12))


def scenario_disabled_count_field_shows_grey_text(desktop, program):
    app = q.start(desktop, program)
    assert text_colour(app, q.COUNT) == (0, 0, 0), "the enabled field's text is not black"
    app.click(q.STOP_LIST.x + 10, q.STOP_LIST.y + 11)  # the first item's check box

    def greyed():
        # A neutral grey between black and the field's silver, as disabled
        # texts are drawn; the exact shade is the style's.
        r, g, b = colour = text_colour(app, q.COUNT)
        return 96 <= min(colour) and max(colour) <= 176 and max(colour) - min(colour) <= 16 and colour

    wait_until(greyed, "the field's text in grey")


def scenario_controls_keep_their_own_colours(desktop, program):
    app = q.start(desktop, program)
    # Inside the field's and the list's frames: check box, spin buttons and
    # scroll bar, with none of the window's orange in their outlines.
    for name, rect in (("draw-count field", q.COUNT), ("stop-target list", q.STOP_LIST)):
        inner = app.capture(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4)
        orange = [(x, y) for x, y, rgb in inner.pixels() if orange_hued(rgb)]
        assert not orange, f"{len(orange)} orange pixels in the {name}, first at {orange[0]}"


def scenario_stop_list_shows_the_focus(desktop, program):
    app = q.start(desktop, program)
    unfocused = app.capture(*q.STOP_LIST)
    desktop.key("Tab", "Shift_L")  # matrix -> count field
    desktop.key("Tab", "Shift_L")  # -> stop-target list, nothing selected
    wait_until(lambda: app.capture(*q.STOP_LIST) != unfocused, "a focus mark in the list")


def scenario_stop_list_shows_only_its_top_item(desktop, program):
    app = q.start(desktop, program)
    bar_x = q.STOP_LIST.x + q.STOP_LIST.width - 8
    item_row = q.Rect(q.STOP_LIST.x + 24, q.STOP_LIST.y + 2, q.STOP_LIST.width - 46, 18)
    first_item = app.capture(*item_row)
    first_item_upper = app.capture(item_row.x, item_row.y, item_row.width, item_row.height - 1)
    app.click(bar_x, q.STOP_LIST.y + 17)  # scroll down: item 2 on top
    wait_until(lambda: app.capture(*item_row) != first_item, "item 2 scrolled into view")
    shown = app.capture(*item_row)
    app.click(q.STOP_LIST.x + 100, q.STOP_LIST.y + 11)  # item 2 current
    wait_until(lambda: app.capture(*item_row) != shown, "item 2 selected")
    app.click(bar_x, q.STOP_LIST.y + 5)  # scroll back to item 1
    upper = q.Rect(item_row.x, item_row.y, item_row.width, item_row.height - 1)
    wait_until(lambda: app.capture(*upper) == first_item_upper, "item 1 back on top")
    bottom = app.capture(item_row.x, item_row.y + item_row.height - 1, item_row.width, 1)
    colours = {rgb for _, _, rgb in bottom.pixels()}
    assert len(colours) == 1, f"item 2 shows through under item 1: {sorted(colours)}"


def typed_count_series(desktop, program, keysym, modifiers):
    keycode = desktop.map_keysym(keysym)  # before the program reads the keyboard
    app = q.start(desktop, program)
    q.click(app, q.ZUFALL)
    wait_until(lambda: len(q.numbers_in(app, "grey")) == 6, "a random tip")
    q.select_count(app)
    desktop.type("2")
    desktop.key_code(keycode, *modifiers)
    desktop.type("5")
    q.click(app, q.START)
    # 25 draws enlarge the window; a field read as 1 gives a single draw.
    wait_until(lambda: q.client_size(app) == q.ENLARGED or
               q.numbers_in(app, "red", "yellow", "lime", "purple"), "the draws")
    assert q.client_size(app) == q.ENLARGED, "the field took an invisible character and read as 1"


def scenario_count_field_refuses_ctrl_soft_hyphen(desktop, program):
    typed_count_series(desktop, program, 0x00AD, ("Control_L",))


def scenario_count_field_refuses_ctrl_shift_right_to_left_mark(desktop, program):
    typed_count_series(desktop, program, 0x100200F, ("Control_L", "Shift_L"))
