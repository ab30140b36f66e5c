"""Runs the scenarios of one file, each on a fresh desktop with a fresh
program:

    /usr/bin/python3 run.py PROGRAM SCENARIO_FILE [--screenshots DIR] [-k NAME]

A scenario is a module-level function scenario_<name>(desktop, program)
that starts the program itself (so that it can prepare the desktop first).
Decorate it with @harness_options(window_manager=False) for a bare X
server, or @harness_options(x_server=False) for none (desktop is then None;
the scenario brings its own screen, e.g. wayland.Weston). On failure the
newest screen still alive is saved as DIR/<file>-<name>.png and its path
printed, and so is what the X server, the window manager and the program
said; the exit status is the number of failed scenarios.
"""

import argparse
import contextlib
import importlib.util
import os
import signal
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402


def load(path):
    name = os.path.splitext(os.path.basename(path))[0]
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return name, module


def main():
    # Terminated (a test timeout): unwind, so that every server and program
    # started is killed on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("scenarios")
    parser.add_argument("--screenshots", default=os.getcwd())
    parser.add_argument("-k", dest="only", help="run only scenarios containing this")
    args = parser.parse_args()

    file_name, module = load(args.scenarios)
    scenarios = [(n[len("scenario_"):], f) for n, f in vars(module).items()
                 if n.startswith("scenario_") and callable(f)]
    if args.only:
        scenarios = [(n, f) for n, f in scenarios if args.only in n]
    if not scenarios:
        print("no scenarios", file=sys.stderr)
        return 1

    failed = 0
    for name, function in scenarios:
        options = dict(getattr(function, "harness_options", {}))
        started = time.monotonic()
        shot = os.path.join(args.screenshots, f"{file_name}-{name}.png")
        if os.path.exists(shot):
            os.remove(shot)
        harness.failure_screenshot = shot
        with contextlib.ExitStack() as stack:
            desktop = None
            if options.pop("x_server", True):
                desktop = stack.enter_context(harness.Desktop(**options))
            try:
                function(desktop, args.program)
            except Exception:
                failed += 1
                traceback.print_exc(file=sys.stdout)
                where = harness.save_on_failure(desktop) if desktop else (
                    f"screenshot: {shot}" if os.path.exists(shot) else "no screenshot")
                if desktop:
                    harness.report_on_failure(desktop)
                print(f"FAIL {name} ({time.monotonic() - started:.1f} s) {where}", flush=True)
                continue
        print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)
    print(f"{file_name}: {len(scenarios) - failed} passed, {failed} failed")
    return failed


if __name__ == "__main__":
    sys.exit(main())
