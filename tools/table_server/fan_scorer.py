"""The game's fans for the play mode's wins, from the client's own code.

The play mode does not value hands itself: it keeps the build's fan_score
tool running (the game's rules and fan calculator as the client uses them)
and asks it about each win, so the points it pays are those of the fan list
the client shows. One request line per win, one answer line back.
"""

import os
import subprocess

SELF_DRAWN, KONG_DRAW, ON_DISCARD = "self", "kong", "discard"


class ScoringError(Exception):
    """The tool is missing, ended, or refused a win."""


def default_tool():
    """The tool beside the data set the tests name, else the normal build's."""
    here = os.path.dirname(os.path.abspath(__file__))
    folders = [os.environ.get("VM_DATA_DIR", ""),
               os.path.join(here, "..", "..", "build", "normal", "bin")]
    for folder in folders:
        path = os.path.join(folder, "fan_score")
        if folder and os.access(path, os.X_OK):
            return os.path.normpath(path)
    return None


def request_line(hand, melds, way, tile):
    """The tool's request: the concealed tiles without the winning tile, the
    melds, how the tile came and the tile."""
    parts = []
    for m in melds:
        claimed = "%02x" % m.claimed if m.claimed is not None else ""
        source = m.source if m.source != 0xFF and m.claimed is not None else -1
        parts.append("%d:%s:%s:%d" % (m.type, bytes(m.tiles).hex(), claimed, source))
    return "%s %s %s %02x" % (bytes(sorted(hand)).hex() or "", ",".join(parts) or "-", way, tile)


class Win:
    """A valued win: the fans as (id, count, points) and their total."""

    def __init__(self, total, fans):
        self.total, self.fans = total, fans

    def fan_ids(self):
        return [f[0] for f in self.fans]


class FanScorer:
    def __init__(self, path):
        if not path or not os.access(path, os.X_OK):
            raise ScoringError("no fan_score tool%s: build it with the client "
                               "(cmake --build build/normal --target fan_score) or give --fan-score"
                               % (" at %s" % path if path else ""))
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            self.proc.wait(timeout=10)

    def value(self, hand, melds, way, tile):
        """The win of the concealed `hand` (without `tile`) beside `melds`."""
        line = request_line(hand, melds, way, tile)
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            answer = self.proc.stdout.readline().split()
        except (BrokenPipeError, OSError) as error:
            raise ScoringError("fan_score ended: %s" % error)
        if not answer:
            raise ScoringError("fan_score ended")
        if answer[0] != "ok":
            raise ScoringError("fan_score: %s for %s" % (" ".join(answer), line))
        fans = [tuple(int(v) for v in f.split(":")) for f in answer[2:]]
        return Win(int(answer[1]), fans)


def way_of_win(on_discard, after_kong):
    if on_discard:
        return ON_DISCARD
    return KONG_DRAW if after_kong else SELF_DRAWN


def concealed_without(hand, tile):
    rest = list(hand)
    rest.remove(tile)
    return rest

