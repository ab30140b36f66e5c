"""The structure of a self-painted grid along one line of its pixels: its
sunken frame's lines on both ends, and the cells and grid lines between,
as the screen shows them. Lines are the grid's grey; the frame runs from
grey and dark grey outside to light grey and white inside-out on the far
end.
"""

from collections import namedtuple

from screen_measures import runs

LINE = (128, 128, 128)
FRAME_NEAR = ((128, 128, 128), (64, 64, 64))      # outer, inner: top or left
FRAME_FAR = ((212, 208, 200), (255, 255, 255))    # inner, outer: bottom or right

Profile = namedtuple("Profile", "near far cells lines")
Span = namedtuple("Span", "start length")


def profile(image, fixed, vertical=False):
    """Frame line widths on both ends (outer first), the cells' and the
    grid lines' spans along row `fixed` of a grid's capture (or column).
    Raises AssertionError, saying what it found, where the line is no grid."""
    found = runs(image, fixed, (0, image.height if vertical else image.width), vertical)
    colours = [r.rgb for r in found]
    if len(found) < 5 or tuple(colours[:2]) != FRAME_NEAR or tuple(colours[-2:]) != FRAME_FAR:
        raise AssertionError(f"no sunken frame around the line: {found[:3]} ... {found[-3:]}")
    near = (found[0].length, found[1].length)
    far = (found[-1].length, found[-2].length)
    cells, lines = [], []
    for r in found[2:-2]:
        (lines if r.rgb == LINE else cells).append(Span(r.start, r.length))
    return Profile(near, far, cells, lines)
