"""The play table's own rules, without a client: who deals after a hand,
and what the tournament sends once the person has signed up.

The table runs on a session that records what it would send; no fan tool
is started (no hand here is valued)."""

import argparse
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools",
                                "table_server"))

import fan_scorer  # noqa: E402
import match_mode  # noqa: E402
import play_table  # noqa: E402

# No hand here is valued: the table gets no fan tool process.
fan_scorer.FanScorer = lambda path: None


class RecordingSession:
    """What the table sends and logs, in order."""

    def __init__(self):
        self.sent = []
        self.events = []
        self.peer_closed = False
        self.pages = None  # no page site: sign-up names no tournament page

    def send(self, command, body=b""):
        self.sent.append((command, body))

    def log(self, **entry):
        self.events.append(entry)
        if "event" in entry:
            self.sent.append(("event", entry["event"]))

    def read_frame(self, timeout):
        return None


def make_table(**more):
    args = argparse.Namespace(seed=1, nid=42, bid=7, match=False, fan_score=None, pace=0,
                              next_hand_seconds=0.1, continue_seconds=0.1, match_hands=1, rest_seconds=1,
                              special_hands=False, claim_offer=False, auto_person=False, hands=0)
    for key, value in more.items():
        setattr(args, key, value)
    table = play_table.PlayTable(RecordingSession(), args)
    # No win here is valued: the fan tool is not asked.
    table.value_win = lambda kind, winner, tile: None
    return table


class DealAfterAHand(unittest.TestCase):
    def test_the_dealer_keeps_the_deal_only_by_winning(self):
        rows = [
            # (what, kind, winner, dealer after)
            ("a drawn game passes the deal", play_table.DRAWN_GAME, -1, 1),
            ("the dealer's win on a discard keeps it", play_table.WIN_ON_DISCARD, 0, 0),
            ("the dealer's self-drawn win keeps it", play_table.WIN_SELF_DRAWN, 0, 0),
            ("another seat's win passes it", play_table.WIN_ON_DISCARD, 2, 1),
        ]
        for what, kind, winner, dealer in rows:
            with self.subTest(what):
                table = make_table()
                self.assertEqual(table.dealer, 0)
                table.finish_hand((kind, winner, winner if kind == play_table.WIN_SELF_DRAWN else 3, 0x11))
                self.assertEqual(table.dealer, dealer)
                self.assertEqual(table.deal_passes, 1 if dealer != 0 else 0)

    def test_a_drawn_game_at_the_last_seat_passes_the_deal_round(self):
        table = make_table()
        table.dealer = 3
        table.finish_hand((play_table.DRAWN_GAME, -1, -1, 0))
        self.assertEqual(table.dealer, 0)


class TournamentSignUp(unittest.TestCase):
    def test_the_player_count_goes_out_again_once_signed_up(self):
        table = make_table(match=True)
        tournament = table.match
        tournament.match_id = 1

        def signed_up(ready, seconds, press=None):
            table.s.log(event="match-sign-up", match=tournament.match_id)
            tournament.signed_up = True
            return ready()

        tournament.wait_for = signed_up
        tournament.sign_up()
        sent = table.s.sent
        at = sent.index(("event", "match-sign-up"))
        counts = [i for i, (command, _) in enumerate(sent) if command == match_mode.CMD_MATCHPLAYERCOUNT]
        self.assertTrue(counts and counts[0] < at, "the count before the sign-up")
        after = [i for i in counts if i > at]
        self.assertTrue(after, "no player count after the sign-up")
        self.assertEqual(struct.unpack("<III", sent[after[0]][1]), (1, 0, 4))


if __name__ == "__main__":
    unittest.main()
