"""The play table's own rules, without a client: the first hand waits for
the person's start request, who deals after a hand, the first hand that
offers the person a chow, what the tournament sends once the person has
signed up (at its sign-up, or at the last one's result for the next), the
records of a seat change, the person's ready named whatever its seat, and
a client that left awaited until it closes."""

import contextlib
import io
import struct
import unittest
from collections import Counter

from table_fixture import CLOSE, game, make_table, seat_person_at

import match_mode
import play_rules as rules
import play_table
import room_services
import table_server


START_REQUEST = game(play_table.FW_START_REQUEST, struct.pack("<III", 7, 42, 0))


def stream_ids(table):
    """The sub-ids of the game-stream records the table sent, in order."""
    return [struct.unpack_from("<H", body)[0] for command, body in table.s.sent
            if command == table_server.CMD_GAME_TOCLIENT]


class FirstHand(unittest.TestCase):
    def test_the_first_hand_waits_for_the_start_request(self):
        rows = [
            # (what, the client's frames, whether the table goes on to deal)
            ("the client leaves without pressing 开始", [CLOSE], False),
            ("开始 pressed", [START_REQUEST], True),
        ]
        for what, frames, dealt in rows:
            with self.subTest(what):
                table = make_table(frames, strict=False)
                table.seat_players()
                if dealt:
                    table.await_first_hand()
                else:
                    self.assertRaises(play_table.ClientLeft, table.await_first_hand)
                # The enter buttons show on the empty table.
                self.assertEqual(table.s.records(play_table.FW_ENTER_BUTTONS), [b"\x03"])
                self.assertEqual(table.s.records(play_table.FW_PLAYER_READY),
                                 [struct.pack("<III", 7, 42, 1)] if dealt else [])
                self.assertEqual(table.s.event_names().count("start-request"), 1 if dealt else 0)
                self.assertNotIn(play_table.FW_GAME_STARTED, stream_ids(table))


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


class ChowOffer(unittest.TestCase):
    """--chow-offer: the seat before the person deals the first hand and
    throws first the tile the person may chow three ways, and only chow."""

    def test_the_first_discard_offers_the_person_three_chows_alone(self):
        for seed, person in ((1, 0), (2, 0), (3, 0), (4, 2)):
            with self.subTest(seed=seed, person=person):
                table = make_table(options=["--chow-offer", "--seed", str(seed)])
                if person:
                    seat_person_at(table, person)
                table.deal()
                self.assertIn("chow-offer", table.s.event_names())
                dealer = table.seats[table.dealer]
                self.assertEqual(table.dealer, (person + 3) % 4)
                self.assertEqual(len(dealer.hand), 14)
                self.assertFalse(rules.is_winning(dealer.hand, 0))
                tile = rules.pick_discard(dealer.hand)
                self.assertEqual(tile, dealer.drawn)
                own = table.seats[person].hand
                self.assertEqual(rules.claim_mask(own, 0, tile, True), rules.CLAIM_CHOW | rules.PASS)
                self.assertEqual(len(rules.chow_choices(own, tile)), 3)
                for step in (2, 3):
                    other = table.seats[(table.dealer + step) % 4].hand
                    self.assertEqual(rules.claim_mask(other, 0, tile, False), 0)
                # The deal keeps the 136 tiles.
                dealt = table.wall + [t for seat in table.seats for t in seat.hand]
                self.assertEqual(Counter(dealt), Counter(rules.full_wall()))

    def test_later_hands_are_dealt_as_shuffled(self):
        table = make_table(options=["--chow-offer"])
        table.hands_played = 1
        table.deal()
        self.assertNotIn("chow-offer", table.s.event_names())
        self.assertEqual(table.dealer, 0)


class TournamentSignUp(unittest.TestCase):
    def test_the_player_count_goes_out_again_once_signed_up(self):
        table = make_table(options=["--match"])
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

    def test_the_phrases_every_second_wait_for_the_seats(self):
        # The sign-up waits before any hand: --match with --chatter.
        table = make_table(options=["--match", "--chatter", "1"])
        self.assertIsNone(table.room.chatter(0.0))
        table.seat_players()
        self.assertEqual(table.room.chatter(0.0), 1.0)


def record_seat(record):
    """A player record's (nid, seat), read from its layout: the id pair,
    nickname and id text, then sex, level to clan, post and face, four
    64-bit values, experience to escapes, state and seat."""
    at = 8
    for _ in range(2):
        at += 1 + record[at]
    at += 1 + 32 + 6 + 32 + 20 + 2
    return struct.unpack_from("<I", record, 4)[0], struct.unpack_from("<h", record, at)[0]


class SignUpAtTheResult(unittest.TestCase):
    """The sign-up button under the result sends the id of the tournament
    that ended: the person signs up for the next one, which starts without
    asking again."""

    def test_the_result_s_sign_up_opens_the_next_tournament_signed_up(self):
        continue_click = (match_mode.CMD_GAME_BTNTOROOM, table_server.short_text(match_mode.CONTINUE))
        rows = [
            # (what, the sign-up's match id, what follows it, the choice)
            ("the tournament that ended", 1, [], match_mode.NEXT_SIGNED_UP),
            ("another tournament: refused, then 继续", 7, [continue_click], match_mode.CONTINUE),
        ]
        for what, match, then, choice in rows:
            with self.subTest(what):
                sign_up = (match_mode.CMD_GAME_REQMATCHSIGNUP, struct.pack("<I", match))
                table = make_table([sign_up] + then, ["--match"], strict=False)
                tournament = table.match
                tournament.match_id = 1
                self.assertEqual(tournament.continue_or_leave(), choice)
                self.assertEqual("refused" in table.s.event_names(), match != 1)

    def test_the_next_tournament_starts_with_the_person_signed_up(self):
        table = make_table(options=["--match"])
        tournament = table.match
        tournament.match_id = 2
        start = len(table.s.sent)
        tournament.sign_up(signed_up=True)
        sent = table.s.sent[start:]
        self.assertIn(("event", "match-sign-up"), sent)
        self.assertTrue(tournament.signed_up)
        hints = [body for command, body in sent if command == match_mode.CMD_MATCHHINT]
        self.assertEqual([h for h in hints if struct.unpack_from("<I", h, 8)[0] == match_mode.HINT_SIGN_UP], [],
                         "no sign-up notice asks for the button again")
        counts = [struct.unpack("<III", body) for command, body in sent if command == match_mode.CMD_MATCHPLAYERCOUNT]
        self.assertTrue(counts and all(c == (2, 0, 4) for c in counts))
        texts = [body for body in table.s.records(0)]
        self.assertTrue(any("您已报名".encode("gbk") in t for t in texts), "the chat says the person is signed up")
        # The new tournament's list.
        self.assertIn(match_mode.CMD_BATCHPROTOCOL, [command for command, _ in sent])


class SeatChange(unittest.TestCase):
    def test_each_moved_player_is_alone_at_its_seat_when_named(self):
        # The client names a seat on "player changed" (6) by the player its
        # records put there: a seat two players hold at that moment shows
        # the wrong one.
        table = make_table()
        table.seat_players()
        seats = {p.nid: p.seat for p in table.players}
        names = {p.nid: p.name for p in table.players}
        start = len(table.s.sent)
        table.room.on_change_seat()
        named = []
        for command, body in table.s.sent[start:]:
            if command != table_server.CMD_GAME_TOCLIENT:
                continue
            sub_id = struct.unpack_from("<H", body)[0]
            if sub_id == room_services.FW_PLAYER_RECORD:
                nid, seat = record_seat(body[4:])
                seats[nid] = seat
            elif sub_id == 6:
                nid = struct.unpack_from("<I", body, 8)[0]
                sharing = sorted(names[n] for n, s in seats.items() if s == seats[nid])
                self.assertEqual(sharing, [names[nid]], "seat %d when %s is named" % (seats[nid], names[nid]))
                named.append(nid)
        self.assertEqual({names[n]: seats[n] for n in seats}, {"me": 0, "老周": 1, "东风客": 2, "小梅": 3})
        self.assertEqual(sorted(named), sorted(n for n in seats if n != table.me.nid))


class PersonReady(unittest.TestCase):
    # The person sits at seat 2 here: seat 0's player is someone else.
    def test_the_ready_answer_names_the_person_wherever_it_sits(self):
        request = struct.pack("<III", 7, 42, 0)
        rows = [("between hands", lambda table: table.await_next_hand()),
                ("in the tournament's rest", lambda table: table.match.wait_for(lambda: False, 0.05))]
        for what, answer in rows:
            with self.subTest(what):
                table = make_table([game(play_table.FW_START_REQUEST, request)], ["--match"], strict=False)
                seat_person_at(table, 2)
                answer(table)
                self.assertNotIn("refused", table.s.event_names())
                self.assertEqual(table.s.records(play_table.FW_PLAYER_READY), [struct.pack("<III", 7, 42, 1)])

    def test_a_start_request_for_another_player_is_refused(self):
        table = make_table([game(play_table.FW_START_REQUEST, struct.pack("<III", 7, 44, 0))], strict=False)
        seat_person_at(table, 2)
        table.await_next_hand()
        self.assertIn("refused", table.s.event_names())
        self.assertEqual(table.s.records(play_table.FW_PLAYER_READY), [])


class ClientLeft(unittest.TestCase):
    def test_the_table_takes_what_a_leaving_client_sends_until_it_closes(self):
        # The leave comes before the first hand; the client still sends a
        # chat line while it counts down to its close.
        chat = b"\x01" + struct.pack("<III", 0, 7, 42) + room_services.text_field("bye")
        table = make_table([(play_table.CMD_PLAYERLEAVE, b""), (room_services.CMD_CHATMSG, chat), CLOSE])
        with contextlib.redirect_stdout(io.StringIO()):
            table.run()
        events = table.s.event_names()
        self.assertEqual(events[-3:], ["client-left", "chat", "client-closed"])
        self.assertTrue(table.s.peer_closed)


if __name__ == "__main__":
    unittest.main()
