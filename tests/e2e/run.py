"""Runs the scenarios of one file, each on a fresh desktop with a fresh
program:

    /usr/bin/python3 run.py PROGRAM SCENARIO_FILE [--screenshots DIR] [-k NAME]
                            [--dbus-session]

A scenario is a module-level function scenario_<name>(desktop, program)
that starts the program itself (so that it can prepare the desktop first).
Decorate it with @harness_options(window_manager=False) for a bare X
server, or @harness_options(x_server=False) for none (desktop is then None;
the scenario brings its own screen, e.g. wayland.Weston). On failure the
newest screen still alive is saved as DIR/<file>-<name>.png and its path
printed, and so is what the X server, the window manager and the program
said; the exit status is the number of failed scenarios.

--dbus-session runs the file inside a D-Bus session of its own
(dbus-run-session), with a runtime folder of its own: the accessibility
bus the session starts on demand puts its socket there, and without one
it would take ~/.cache/at-spi/bus, which every other session on the
machine takes too, so that one session's programs end up on another's
bus.
"""

import argparse
import contextlib
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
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


def in_dbus_session(argv):
    """This run again, without --dbus-session, in a D-Bus session whose
    services get a runtime folder of their own."""
    runtime = tempfile.mkdtemp(prefix="quorx-e2e-bus-")
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        argv = [a for a in argv if a != "--dbus-session"]
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                               *argv], env=env, check=False).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    # Terminated (a test timeout): unwind, so that every server and program
    # started is killed on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("scenarios")
    parser.add_argument("--screenshots", default=os.getcwd())
    parser.add_argument("-k", dest="only", help="run only scenarios containing this")
    parser.add_argument("--dbus-session", action="store_true")
    args = parser.parse_args()
    if args.dbus_session:
        return in_dbus_session(sys.argv[1:])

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
