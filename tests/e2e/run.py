"""Runs the scenarios of one file, each on a fresh desktop with a fresh
program:

    /usr/bin/python3 run.py PROGRAM SCENARIO_FILE [--screenshots DIR] [-k NAME]

A scenario is a module-level function scenario_<name>(desktop, program)
that starts the program itself (so that it can prepare the desktop first).
Decorate it with @harness_options(window_manager=False) for a bare X
server. On failure the screen is saved as DIR/<file>-<name>.png and its path
printed; the exit status is the number of failed scenarios.
"""

import argparse
import importlib.util
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Desktop  # noqa: E402


def load(path):
    name = os.path.splitext(os.path.basename(path))[0]
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return name, module


def main():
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
        options = getattr(function, "harness_options", {})
        started = time.monotonic()
        with Desktop(**options) as desktop:
            try:
                function(desktop, args.program)
            except Exception:
                failed += 1
                os.makedirs(args.screenshots, exist_ok=True)
                shot = os.path.join(args.screenshots, f"{file_name}-{name}.png")
                try:
                    desktop.screenshot(shot)
                    where = f"screenshot: {shot}"
                except Exception as e:  # the server itself may be gone
                    where = f"no screenshot ({e})"
                traceback.print_exc()
                print(f"FAIL {name} ({time.monotonic() - started:.1f} s) {where}", flush=True)
                continue
        print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)
    print(f"{file_name}: {len(scenarios) - failed} passed, {failed} failed")
    return failed


if __name__ == "__main__":
    sys.exit(main())
