"""The person's moves at the play table, sent as the client sends them: each
meld kind laid (or refused) on a claim and on the own turn, and trust taken
on while a move is pending, which the server then makes at once (a trust
request naming another seat is refused)."""

import struct
import unittest

from table_fixture import OutOfFrames, game, make_table, seat_person_at

import play_rules as rules
import play_table

PERSON, BEFORE = 0, 3   # the seat before the person discards what it claims


def meld_body(type_, source, tiles, claimed):
    """C_MELD as the client writes it: seat, type, source, the meld's tiles
    and its claimed list (an added kong's is the pung it joins)."""
    return bytes([PERSON, type_, source, len(tiles)] + tiles + [len(claimed)] + claimed)


def hand_of(*tiles):
    """Thirteen tiles: the given ones, the rest far from them (no claim or
    kong among the fillers)."""
    fill = [0x19, 0x29, 0x39, 0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x16, 0x26, 0x36, 0x33]
    return list(tiles) + [t for t in fill if t not in tiles][:13 - len(tiles)]


def pung(tile):
    return rules.Meld(rules.PUNG, [tile] * 3, tile, BEFORE)


def without(hand, *tiles):
    rest = list(hand)
    for t in tiles:
        rest.remove(t)
    return sorted(rest)


E = 0x53   # the added kong's tile
CLAIMS = [
    # (kind, hand, the discard, the client's body, melds after, hand after, the meld announced)
    ("chow", hand_of(0x12, 0x13), 0x11, meld_body(1, BEFORE, [0x11, 0x12, 0x13], [0x11]),
     [(1, [0x11, 0x12, 0x13])], without(hand_of(0x12, 0x13), 0x12, 0x13),
     [PERSON, 1, BEFORE, 3, 0x11, 0x12, 0x13, 1, 0x11]),
    ("pung", hand_of(0x25, 0x25), 0x25, meld_body(2, BEFORE, [0x25] * 3, [0x25]),
     [(2, [0x25] * 3)], without(hand_of(0x25, 0x25), 0x25, 0x25),
     [PERSON, 2, BEFORE, 3] + [0x25] * 3 + [1, 0x25]),
    ("kong on a discard", hand_of(0x37, 0x37, 0x37), 0x37, meld_body(3, BEFORE, [0x37] * 4, [0x37]),
     [(3, [0x37] * 4)], without(hand_of(0x37, 0x37, 0x37), 0x37, 0x37, 0x37),
     [PERSON, 3, BEFORE, 4] + [0x37] * 4 + [1, 0x37]),
]
OWN_TURN = [
    # (kind, hand without the drawn tile, melds, the drawn tile, the client's body, melds after,
    #  hand after, the meld announced)
    ("concealed kong", hand_of(0x41, 0x41, 0x41), [], 0x41, meld_body(4, PERSON, [0x41] * 4, []),
     [(4, [0x41] * 4)], without(hand_of(0x41, 0x41, 0x41), 0x41, 0x41, 0x41),
     [PERSON, 4, 0xFF, 4] + [0x41] * 4 + [0]),
    ("added kong", hand_of()[:10], [pung(E)], E, meld_body(5, BEFORE, [E] * 4, [E] * 3),
     [(5, [E] * 4)], sorted(hand_of()[:10]), [PERSON, 5, PERSON, 4] + [E] * 4 + [1, E]),
]


class PersonMelds(unittest.TestCase):
    def laid(self, table):
        """The person's melds and hand, and the last meld announced."""
        seat = table.seats[PERSON]
        return ([(m.type, sorted(m.tiles)) for m in seat.melds], sorted(seat.hand),
                list(table.s.records(play_table.GM_MELD)[-1]))

    def test_a_claim_of_each_kind_is_laid(self):
        for kind, hand, tile, body, melds, after, announced in CLAIMS:
            with self.subTest(kind):
                table = make_table([game(play_table.C_MELD, body)])
                table.seats[PERSON].hand = list(hand)
                claim = table.person_claim(rules.claim_mask(hand, 0, tile, True), BEFORE, tile)
                table.lay_meld(PERSON, claim[1])
                self.assertEqual(self.laid(table), (melds, after, announced))
                self.assertNotIn("refused", table.s.event_names())

    def test_a_kong_of_each_kind_on_the_own_turn_is_laid(self):
        for kind, hand, held, drawn, body, melds, after, announced in OWN_TURN:
            with self.subTest(kind):
                table = make_table([game(play_table.C_MELD, body)])
                seat = table.seats[PERSON]
                seat.hand, seat.melds, seat.drawn = hand + [drawn], [rules.Meld(m.type, m.tiles, m.claimed, m.source)
                                                                    for m in held], drawn
                self.assertEqual(table.person_turn(True), ("kong",))
                self.assertEqual(self.laid(table), (melds, after, announced))
                self.assertNotIn("refused", table.s.event_names())

    def test_a_kong_the_hand_cannot_make_is_refused_and_offered_again(self):
        rows = [
            # (what, hand without the drawn tile, melds, drawn, body)
            ("a concealed kong of three alike", hand_of(0x41, 0x41, 0x41, 0x22, 0x22, 0x22), [], 0x22,
             meld_body(4, PERSON, [0x41] * 4, [])),
            ("an added kong of a tile without its pung", hand_of(0x41)[:10], [pung(E)], E,
             meld_body(5, BEFORE, [0x41] * 4, [0x41] * 3)),
            # An added kong is offered for the other pung, whose tile the hand holds.
            ("an added kong of a pung whose fourth tile the hand does not hold", hand_of()[:7],
             [pung(E), pung(0x29)], 0x28, meld_body(5, BEFORE, [E] * 4, [E] * 3)),
        ]
        for what, hand, held, drawn, body in rows:
            with self.subTest(what):
                table = make_table([game(play_table.C_MELD, body)])
                seat = table.seats[PERSON]
                seat.hand, seat.melds, seat.drawn = hand + [drawn], held, drawn
                with self.assertRaises(OutOfFrames):
                    table.person_turn(True)
                self.assertIn("refused", table.s.event_names())
                self.assertEqual(sorted(seat.hand), sorted(hand + [drawn]))
                self.assertEqual(len(table.s.records(play_table.GM_OFFER_ACTIONS)), 2, "offered again")
                self.assertEqual(table.s.records(play_table.GM_MELD), [])


class TrustOnAPendingMove(unittest.TestCase):
    """The trust button pressed while the server waits for the person's
    move: the server makes that move at once, as for a trusted seat (a win
    when it can, else the drawn tile; a claim only when it wins)."""

    TRUST_ON = game(play_table.C_TRUST, [PERSON, 1])

    def test_the_own_turn_is_played_at_once(self):
        winning = [0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x52]
        rows = [("the drawn tile discarded", hand_of(), 0x28, ("discard", 0x28)),
                ("a win taken", winning, 0x52, ("win",))]
        for what, hand, drawn, move in rows:
            with self.subTest(what):
                table = make_table([self.TRUST_ON])
                seat = table.seats[PERSON]
                seat.hand, seat.drawn = hand + [drawn], drawn
                self.assertEqual(table.person_turn(True), move)
                self.assertEqual(table.s.records(play_table.GM_TRUST), [bytes([PERSON, 1])])

    def test_only_a_request_naming_the_persons_own_seat_changes_trust(self):
        rows = [
            # (what, the person's seat, the request's body, trust taken on)
            ("the own seat, on", PERSON, [PERSON, 1], True),
            ("another seat", PERSON, [1, 1], False),
            ("the own seat elsewhere", 2, [2, 1], True),
            ("the seat the person left", 2, [PERSON, 1], False),
            ("a flag past on", PERSON, [PERSON, 2], False),
            ("no flag", PERSON, [PERSON], False),
        ]
        for what, person, body, trusted in rows:
            with self.subTest(what):
                drawn = 0x28
                table = make_table([game(play_table.C_TRUST, body), game(play_table.C_DISCARD, [person, drawn])])
                if person != PERSON:
                    seat_person_at(table, person)
                seat = table.seats[person]
                seat.hand, seat.drawn = hand_of() + [drawn], drawn
                self.assertEqual(table.person_turn(True), ("discard", drawn))
                self.assertEqual(table.trusted, trusted)
                self.assertEqual(table.s.records(play_table.GM_TRUST), [bytes([person, 1])] if trusted else [])
                self.assertEqual("refused" in table.s.event_names(), not trusted)

    def test_a_pending_claim_is_answered_at_once(self):
        rows = [("a pung passed", hand_of(0x25, 0x25), 0x25, None),
                ("a win taken", [0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x52],
                 0x52, ("win",))]
        for what, hand, tile, claim in rows:
            with self.subTest(what):
                table = make_table([self.TRUST_ON])
                table.seats[PERSON].hand = list(hand)
                self.assertEqual(table.person_claim(rules.claim_mask(hand, 0, tile, True), BEFORE, tile), claim)
                self.assertEqual(table.s.records(play_table.GM_OFFER_ACTIONS)[-1], struct.pack("<BI", PERSON, 0))


if __name__ == "__main__":
    unittest.main()
