"""How much longer than on a quiet machine a wait for the client may take.

The tests run this server beside the client they test, with the factors
their own waits are stretched by in the environment: the sanitizer build's
(VM_TEST_BUILD_TIME_SCALE) and a busy machine's (VM_TEST_TIME_SCALE, set by
whoever runs the tests). The bounds on waits for the client (an expected
frame, its close, its screen through the automation channel) are there to
end a run whose client hangs; scaled() stretches them by both factors. The
game's own clocks, which the client shows, are not stretched.
"""

import os


def factor(name):
    """The factor in the environment variable: 1 to 100, else 1."""
    try:
        value = float(os.environ.get(name) or 1)
    except ValueError:
        return 1.0
    return value if 1 <= value <= 100 else 1.0


SCALE = factor("VM_TEST_BUILD_TIME_SCALE") * factor("VM_TEST_TIME_SCALE")


def scaled(seconds):
    """A bound of `seconds` on a quiet machine, as this run must allow it."""
    return seconds * SCALE
