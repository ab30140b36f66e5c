"""Starts Debian's Orca the way /usr/bin/orca does, for a test:

    /usr/bin/python3 orca_launch.py --user-prefs DIR --debug-file FILE

with a settings folder of the test's own and the debug log written line by
line, so that each utterance ("SPEECH OUTPUT: '...'") can be read as soon as
Orca sends it to speech. Two things of /usr/bin/orca are left out: its debug
file is block-buffered, which would hold the last utterances back until more
log follows, and it refuses to start while the user runs an Orca of their
own (pgrep -x orca), which only --replace gets past, by ending the user's
screen reader. This Orca talks to the test's own D-Bus session, X display
and speech server and to nothing of the user's.
"""

import argparse
import sys

from orca import debug


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user-prefs", required=True)
    parser.add_argument("--debug-file", required=True)
    args = parser.parse_args()

    # As /usr/bin/orca --debug-file sets it up, but line-buffered.
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(args.debug_file, "w", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    if not manager:
        print("orca_launch: Orca has no settings manager", file=sys.stderr)
        return 1
    manager.activate(args.user_prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
