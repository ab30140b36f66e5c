"""Scale settings the window cannot be shown at: a factor that is no number,
not finite, zero or below, below a quarter or wider than a thousand
screens, in QT_SCALE_FACTOR, in an entry of QT_SCREEN_SCALE_FACTORS (by
place and by name) or as the X resource Xft.dpi. For each the program says
one line on standard error naming the setting and its value, and shows its
window at factor 1 where it belongs: 543 by 197 device pixels, the frame at
its designed place, and a click on a number takes it into the tip.
"""

import quorx_window as q
from harness import harness_options, wait_until

# What the environment sets, and the setting and value the line names.
ENVIRONMENT_CASES = (
    ({"QT_SCALE_FACTOR": "0"}, "QT_SCALE_FACTOR=0"),
    ({"QT_SCALE_FACTOR": "nan"}, "QT_SCALE_FACTOR=nan"),
    ({"QT_SCALE_FACTOR": "-1"}, "QT_SCALE_FACTOR=-1"),
    ({"QT_SCALE_FACTOR": "inf"}, "QT_SCALE_FACTOR=inf"),
    ({"QT_SCALE_FACTOR": "1e9"}, "QT_SCALE_FACTOR=1e9"),
    ({"QT_SCREEN_SCALE_FACTORS": "0.2"}, "QT_SCREEN_SCALE_FACTORS-Eintrag 0.2"),
    # Xvfb's one output is called "screen".
    ({"QT_SCREEN_SCALE_FACTORS": "screen=inf"}, "QT_SCREEN_SCALE_FACTORS-Eintrag screen=inf"),
)


def line(subject):
    return f"quorx: {subject} kann nicht dargestellt werden; Skalierung 1"


def said(app):
    """The program's lines that begin with its name, from its log (its
    standard output and error)."""
    with open(app.process.log, errors="replace") as f:
        return [l for l in f.read().splitlines() if l.startswith("quorx:")]


def check_shown_at_factor_1(desktop, program, env, subject):
    what = f"{subject or env}"
    try:
        app = q.start(desktop, program, env=env)
    except (AssertionError, RuntimeError) as e:
        raise AssertionError(f"{what}: {e}") from e
    assert said(app) == [line(subject)], f"{what}: the program said {said(app)}"
    assert q.client_size(app) == q.COMPACT, f"{what}: the window is {q.client_size(app)}"
    frame = app.frame()
    assert (frame.x, frame.y) == q.PLACE, f"{what}: the frame is at {frame[:2]}, not {q.PLACE}"
    q.click_number(app, 17)
    wait_until(lambda: q.numbers_in(app, "grey") == {17}, f"{what}: the click to put 17 in the tip")
    app.close_request()
    status = app.wait_exit(f"{what}: the program to end on the close request")
    assert status == 0, f"{what}: the program ended with status {status}"


def scenario_refused_environment(desktop, program):
    for env, subject in ENVIRONMENT_CASES:
        check_shown_at_factor_1(desktop, program, env, subject)


# Qt 6.4's Fusion style divides by zero at a dpi of 6 and below.
@harness_options(xft_dpi=5)
def scenario_refused_xft_dpi(desktop, program):
    check_shown_at_factor_1(desktop, program, {"QT_STYLE_OVERRIDE": "fusion"}, "Xft.dpi=5")
