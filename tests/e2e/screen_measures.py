"""Measures of what a screen capture shows, for desktops of other scales
and styles: runs of colour along a line of pixels, contrast as WCAG 2.1
counts it, the colour a surface is painted in and the darkest or lightest
mark on it, lines of text. Plain functions on harness Images.
"""

from collections import Counter, namedtuple

Run = namedtuple("Run", "start length rgb")


def runs(image, fixed, along, vertical=False):
    """The runs of one colour along row `fixed` (or column, if vertical)
    from along[0] to along[1] (exclusive), in image coordinates."""
    found = []
    for i in range(*along):
        rgb = image.pixel(fixed, i) if vertical else image.pixel(i, fixed)
        if found and found[-1].rgb == rgb:
            last = found[-1]
            found[-1] = Run(last.start, last.length + 1, rgb)
        else:
            found.append(Run(i, 1, rgb))
    return found


def _linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = (_linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def surface(image):
    """The colour most of the image has: what a text or mark sits on."""
    return Counter(rgb for _, _, rgb in image.pixels()).most_common(1)[0][0]


def mark(image, background):
    """The pixel that stands out most from `background`: the colour a text
    or mark is drawn in, where anti-aliasing blends its edges."""
    return max((rgb for _, _, rgb in image.pixels()), key=lambda rgb: contrast(rgb, background))


def mark_contrast(image, background=None):
    """How far the image's strongest mark stands out from its surface."""
    background = background or surface(image)
    return contrast(mark(image, background), background)


def inked(image, background, threshold=2.0):
    """Pixels that differ from `background` by at least `threshold`."""
    return [(x, y) for x, y, rgb in image.pixels() if contrast(rgb, background) >= threshold]


def groups(values):
    """Runs of consecutive integers in a sorted collection, as (first, last)."""
    found = []
    for v in sorted(set(values)):
        if found and v == found[-1][1] + 1:
            found[-1] = (found[-1][0], v)
        else:
            found.append((v, v))
    return found
