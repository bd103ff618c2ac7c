"""A play table on a session without a client, for the play server's tests.

The session records what the table sends and logs; a scripted session also
hands the table the frames a client would send, in order, and stops the
test (OutOfFrames) when the table waits for more than the script holds. No
fan tool is started: no hand here is valued.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools",
                                "table_server"))

import fan_scorer  # noqa: E402
import play_table  # noqa: E402
import table_server  # noqa: E402


class NoScorer:
    def close(self):
        pass


fan_scorer.FanScorer = lambda path: NoScorer()

CLOSE = "close"   # a script step: the client closes the link


class OutOfFrames(Exception):
    """The table waited for a frame the script does not hold."""


class RecordingSession:
    """What the table sends and logs, in order; nothing comes in."""

    def __init__(self, frames=()):
        self.sent = []
        self.events = []
        self.peer_closed = False
        self.pages = None  # no page site: sign-up names no tournament page
        self.frames = list(frames)

    def send(self, command, body=b""):
        self.sent.append((command, body))

    def log(self, **entry):
        self.events.append(entry)
        if "event" in entry:
            self.sent.append(("event", entry["event"]))

    def read_frame(self, timeout):
        return None

    def records(self, sub_id):
        """The data of the game-stream records of the sub-id sent so far."""
        out = []
        for command, body in self.sent:
            if command == table_server.CMD_GAME_TOCLIENT and struct.unpack_from("<H", body)[0] == sub_id:
                out.append(body[4:])
        return out

    def event_names(self):
        return [e["event"] for e in self.events if "event" in e]


class ScriptedSession(RecordingSession):
    """The client's frames from a script: (command, body) pairs and CLOSE.
    After the script the client is silent, or (strict) the test stops."""

    def __init__(self, frames, strict):
        super().__init__(frames)
        self.strict = strict

    def read_frame(self, timeout):
        if not self.frames:
            if self.strict:
                raise OutOfFrames()
            return None
        step = self.frames.pop(0)
        if step == CLOSE:
            self.peer_closed = True
            return None
        return step


def game(sub_id, data):
    """A game-stream record from the client."""
    return table_server.CMD_GAME_TOSERVER, table_server.stream_record(sub_id, bytes(data))


def make_table(frames=None, options=(), strict=True):
    """A play table with the server's default options (and these), its
    scripted seats moving at once; with frames, on a scripted session
    (strict: one the table may not wait on past its script)."""
    args = table_server.arg_parser().parse_args(["--play", "--seed", "1", "--pace", "0",
                                                 "--next-hand-seconds", "0.1", "--continue-seconds", "0.1"] +
                                                list(options))
    session = RecordingSession() if frames is None else ScriptedSession(frames, strict)
    table = play_table.PlayTable(session, args)
    # No win here is valued: the fan tool is not asked.
    table.value_win = lambda kind, winner, tile: None
    return table


def seat_person_at(table, seat):
    """The person at another seat than 0: the player there takes seat 0."""
    me, other = table.players[0], table.players[seat]
    table.players[0], table.players[seat] = other, me
    other.seat, me.seat = 0, seat
    table.person = seat
