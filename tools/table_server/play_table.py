"""The play mode: one person against three scripted seats, hand after hand.

The server deals from a shuffled wall and is the judge of every move: the
scripted seats draw, discard by a simple rule and claim (a win first, then a
pung or kong, then a chow for the next seat only); the person is offered
every legal claim, kong and win with its ActionMask and may send only what
was offered, with tiles it holds. Anything else is refused with a log line
and the offer is repeated.
"""

import random
import struct
import sys
import time

import auto_person
import play_rules as rules
import table_server as wire

# Table game messages, server to client.
GM_HAND_START, GM_HAND_FINISH = 0x201, 0x202
GM_OFFER_ACTIONS, GM_MAKE_HAND_STAGE, GM_TURN_CLOCK = 0x206, 0x207, 0x208
GM_WALL, GM_DICE, GM_DEAL_DONE = 0x211, 0x214, 0x215
GM_SEAT_HAND, GM_SEAT_HAND_HIDDEN = 0x216, 0x217
GM_DRAW, GM_DISCARD, GM_WIN, GM_MELD, GM_ROUND_INFO = 0x21a, 0x21b, 0x21d, 0x21f, 0x220
VIEW_ROUND_RESULT, VIEW_SEAT_SCORES = 1026, 1036
# Client to server.
C_CONTINUE, C_DISCARD, C_PASS, C_WIN, C_MELD = 521, 539, 540, 541, 543
# Framework messages.
FW_GAME_STARTED, FW_GAME_ENDED, FW_ENTER_BUTTONS, FW_START_REQUEST = 10, 11, 17, 8
FW_PLAYER_READY = 8      # server to client: a player's value (here: ready)
FW_USER_LIST_COLUMNS = 3
USER_LIST_COLUMNS = (2, 4, 15, 33)
USER_LIST_WIDTHS = (70, 20, 48, 48)
CMD_PLAYERLEAVE, CMD_PLAYERLEAVEEX_TOCLIENT = 11101, 11104

PLAY_STAGE = 10          # the make-hand stage of normal play
BASE_SCORE = 10
RESERVED_TILES = 14      # the hand is drawn when a draw would leave fewer
FACE_DOWN = 0x72
AUTO_TURN_SECONDS = 120  # --auto-person: the longest wait for the screen's move (a busy machine is slow)
WIN_SELF_DRAWN, WIN_ON_DISCARD, DRAWN_GAME = 1, 2, 5

SCRIPTED_PLAYERS = (("东风客", "1"), ("小梅", "0"), ("老周", "1"))

SCORE_RULE = ("Scores: a win on a discard takes 3 x base (%d) from the discarder; a self-drawn win "
              "takes 2 x base from each other seat; a drawn game moves nothing. The dealer keeps the "
              "deal when it wins; otherwise the deal passes to the next seat." % BASE_SCORE)


class ClientLeft(Exception):
    """The person left the table or the connection ended."""


class Stalled(Exception):
    """The person's screen stopped answering: the run cannot go on."""


class Seat:
    def __init__(self, name, sex):
        self.name, self.sex = name, sex
        self.hand, self.melds, self.drawn = [], [], None

    def hidden_body(self, index):
        return bytes([index, len(self.melds)]) + b"".join(m.wire() for m in self.melds) + \
            bytes([len(self.hand) - (1 if self.drawn else 0), 1 if self.drawn else 0])

    def open_body(self, index):
        shown = list(self.hand)
        if self.drawn:
            shown.remove(self.drawn)
        body = bytes([index, len(self.melds)]) + b"".join(m.wire() for m in self.melds)
        body += bytes([len(shown)] + sorted(shown))
        return body + (bytes([1, self.drawn]) if self.drawn else b"\x00")


class Move:
    """One move the person sent: its id and its body."""

    def __init__(self, sub_id, data):
        self.sub_id, self.data = sub_id, data


def log(text):
    print("table_server: %s" % text, file=sys.stderr, flush=True)


class PlayTable:
    def __init__(self, session, args):
        self.s = session
        self.args = args
        self.rng = random.Random(args.seed)
        self.person = 0
        self.seats = [Seat("me", "1")] + [Seat(n, sex) for n, sex in SCRIPTED_PLAYERS]
        self.totals = [0, 0, 0, 0]
        self.dealer = 0
        self.hands_played = 0
        self.refused = 0
        self.start_requested = False
        self.auto = None
        self.problems = []

    # --- Wire ------------------------------------------------------------------
    def stream(self, sub_id, body):
        self.s.send(wire.CMD_GAME_TOCLIENT, wire.stream_record(sub_id, body))

    def to_all(self, sub_id, body):
        """A table event; every seat but the person's is face down for it."""
        self.stream(sub_id, body)

    def next_move(self, timeout):
        """The person's next table move, or None when the time ran out.
        Continues, start requests and heartbeats are taken on the way."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            got = self.s.read_frame(max(0.0, left)) if left > 0 else None
            if got is None:
                if self.s.peer_closed:
                    raise ClientLeft()
                return None
            command, body = got
            if command == CMD_PLAYERLEAVE:
                raise ClientLeft()
            if command != wire.CMD_GAME_TOSERVER or len(body) < 4:
                continue
            sub_id, size = struct.unpack_from("<HH", body)
            data = body[4:4 + size]
            if sub_id == FW_START_REQUEST:
                # The request names the player who is ready: only the person.
                if data[:8] == struct.pack("<II", self.args.bid, self.args.nid + self.person):
                    self.start_requested = True
                else:
                    self.refuse(Move(sub_id, data), "a start request for another player")
            elif sub_id in (C_CONTINUE, C_DISCARD, C_PASS, C_WIN, C_MELD):
                return Move(sub_id, data)
            # Anything else (trust, quick phrases, other framework messages)
            # does not change the table.

    def pause(self, seconds):
        """Lets time pass for the scripted seats, taking what the client
        sends meanwhile; a table move out of turn is refused."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            move = self.next_move(deadline - time.monotonic())
            if move is not None:
                self.refuse(move, "not the person's turn")

    def await_continue(self, what):
        deadline = time.monotonic() + self.args.continue_seconds
        while time.monotonic() < deadline:
            move = self.next_move(deadline - time.monotonic())
            if move is None:
                break
            if move.sub_id == C_CONTINUE:
                return
            self.refuse(move, "the deal is not done")
        self.stall("no continue after %s; the deal goes on" % what)

    def stall(self, what):
        """A wait the client should have ended: logged and kept as a
        problem of the run."""
        log("stall: %s" % what)
        self.s.log(event="stall", what=what)
        self.problems.append("stall: %s" % what)

    def refuse(self, move, reason):
        self.refused += 1
        log("refused %d %s: %s" % (move.sub_id, move.data.hex(), reason))
        self.s.log(event="refused", sub=move.sub_id, body=move.data.hex(), reason=reason)

    def offer(self, mask, clock=False, own_turn=False):
        self.stream(GM_OFFER_ACTIONS, struct.pack("<BI", self.person, mask))
        if clock:
            self.stream(GM_TURN_CLOCK, bytes([self.person, self.args.turn_seconds]))
        if self.auto is not None:
            seat = self.seats[self.person]
            discard = seat.drawn or rules.pick_discard(seat.hand) if own_turn else 0
            self.auto.on_offer(mask, own_turn, discard)

    def collect_problems(self):
        """What went wrong on the person's screen, for the exit status."""
        if self.auto is not None:
            for problem in self.auto.problems:
                log("auto person: %s" % problem)
            self.problems += self.auto.problems
            self.auto.problems = []

    # --- Seating and hands -------------------------------------------------------
    def seat_players(self):
        a = self.args
        # The room's user list shows the columns the server names: nickname,
        # the sex icon, score and level title, with their widths.
        codes, widths = bytes(USER_LIST_COLUMNS), bytes(USER_LIST_WIDTHS)
        self.stream(FW_USER_LIST_COLUMNS, bytes([len(codes)]) + wire.short_text(codes) + wire.short_text(widths))
        for index, seat in enumerate(self.seats):
            nid = a.nid + index
            record = wire.user_record(a.bid, nid, seat.name, index, sex=seat.sex)
            self.stream(4, record)
            self.stream(5, struct.pack("<IIB", a.bid, nid, 1))
            self.stream(6, struct.pack("<IIB", a.bid, nid, 0))

    def run(self):
        self.seat_players()
        if self.args.auto_person:
            self.auto = auto_person.AutoPerson(self.args.automation, self.args.shots)
        try:
            while self.args.hands <= 0 or self.hands_played < self.args.hands:
                result = self.play_hand()
                self.finish_hand(result)
                self.hands_played += 1
                if self.args.hands > 0 and self.hands_played >= self.args.hands:
                    break
                self.await_next_hand()
        except (ClientLeft, Stalled) as ended:
            self.collect_problems()
            self.s.log(event="client-left" if isinstance(ended, ClientLeft) else "stopped",
                       hands=self.hands_played)
            print("PLAYED %d refused %d" % (self.hands_played, self.refused), flush=True)
            return
        self.collect_problems()
        self.s.log(event="server-leave", hands=self.hands_played)
        self.s.send(CMD_PLAYERLEAVEEX_TOCLIENT, b"")
        print("PLAYED %d refused %d" % (self.hands_played, self.refused), flush=True)
        # The client closes on the leave; the server waits for that a while.
        deadline = time.monotonic() + self.args.timeout
        try:
            while time.monotonic() < deadline:
                self.next_move(deadline - time.monotonic())
        except ClientLeft:
            pass

    def await_next_hand(self):
        """The next hand follows the start request from the end panel, or
        the pause between hands, whichever comes first."""
        self.start_requested = False
        deadline = time.monotonic() + self.args.next_hand_seconds
        while not self.start_requested and time.monotonic() < deadline:
            move = self.next_move(min(0.2, max(0.0, deadline - time.monotonic())))
            if move is not None and move.sub_id != C_CONTINUE:
                self.refuse(move, "between hands")
        if not self.start_requested and self.auto is not None:
            self.stall("the start button pressed on the screen asked for no hand")
        if self.start_requested:
            # The person is ready: the room says so, which clears the
            # settlement and the start button from the person's screen.
            a = self.args
            self.stream(FW_PLAYER_READY, struct.pack("<III", a.bid, a.nid + self.person, 1))
            self.s.log(event="start-request", hand=self.hands_played + 1)

    def deal(self):
        self.wall = rules.full_wall()
        self.rng.shuffle(self.wall)
        for seat in self.seats:
            seat.hand, seat.melds, seat.drawn = [self.wall.pop() for _ in range(13)], [], None
        dealer = self.seats[self.dealer]
        dealer.drawn = self.wall.pop()
        dealer.hand.append(dealer.drawn)

    def play_hand(self):
        self.deal()
        number = self.hands_played
        self.stream(FW_GAME_STARTED, struct.pack("<I", number + 1))
        self.to_all(GM_HAND_START, b"\x00")
        self.to_all(GM_MAKE_HAND_STAGE, bytes([PLAY_STAGE]))
        wind = 0x41 + (number // 4) % 4
        self.to_all(GM_ROUND_INFO, struct.pack("<IIIBBBII", 0, 0, 0, 0, wind, self.dealer, BASE_SCORE, 100))
        count = len(self.wall)
        # Positions on the ring of 136: draws run down from position 0 (0,
        # 135, 134, ...), replacement draws up from the position after it,
        # so the live wall lies between the two.
        self.to_all(GM_WALL, bytes([count, 0, 1, 0, 0, 1]))
        dice = [self.rng.randint(1, 6), self.rng.randint(1, 6)]
        self.to_all(GM_DICE, bytes([0, len(dice)] + dice))
        self.await_continue("the dice")
        for index, seat in enumerate(self.seats):
            if index == self.person:
                self.stream(GM_SEAT_HAND, seat.open_body(index))
            else:
                self.stream(GM_SEAT_HAND_HIDDEN, seat.hidden_body(index))
        self.to_all(GM_DEAL_DONE, b"\x00")
        self.await_continue("the deal")
        self.s.log(event="deal", hand=number + 1, dealer=self.dealer,
                   hands=[bytes(sorted(s.hand)).hex() for s in self.seats])
        return self.play_turns(self.dealer)

    # --- Turns -------------------------------------------------------------------
    def draw(self, index, replacement):
        """Gives the seat the next tile; False when the wall is down to its
        reserve and the hand is drawn."""
        if len(self.wall) <= RESERVED_TILES:
            return False
        tile = self.wall.pop(0) if replacement else self.wall.pop()
        seat = self.seats[index]
        seat.hand.append(tile)
        seat.drawn = tile
        self.to_all(GM_DRAW, bytes([index, tile if index == self.person else FACE_DOWN]))
        return True

    def play_turns(self, current):
        """Plays turns from the seat holding a full hand until the hand ends;
        answers (kind, winner, source)."""
        can_win = True
        while True:
            action = self.take_turn(current, can_win)
            can_win = True
            if action[0] == "win":
                return WIN_SELF_DRAWN, current, current
            if action[0] == "kong":
                if not self.draw(current, True):
                    return DRAWN_GAME, -1, -1
                continue
            tile = action[1]
            self.to_all(GM_DISCARD, bytes([current, tile]))
            claim = self.resolve_claims(current, tile)
            if claim is None:
                current = (current + 1) % 4
                if not self.draw(current, False):
                    return DRAWN_GAME, -1, -1
                continue
            claimer, kind, meld = claim
            if kind == "win":
                self.seats[claimer].hand.append(tile)
                return WIN_ON_DISCARD, claimer, current
            self.lay_meld(claimer, meld)
            current = claimer
            if meld.type == rules.EXPOSED_KONG:
                if not self.draw(current, True):
                    return DRAWN_GAME, -1, -1
            else:
                can_win = False   # a chow or pung is followed by a discard

    def lay_meld(self, index, meld):
        seat = self.seats[index]
        taken = list(meld.tiles)
        if meld.claimed is not None and meld.type != rules.ADDED_KONG:
            taken.remove(meld.claimed)
        for t in taken:
            seat.hand.remove(t)
        if meld.type == rules.ADDED_KONG:
            pung = next(m for m in seat.melds if m.type == rules.PUNG and m.tiles[0] == meld.claimed)
            pung.type, pung.tiles = rules.ADDED_KONG, pung.tiles + [meld.claimed]
        else:
            seat.melds.append(meld)
        seat.drawn = None
        self.to_all(GM_MELD, bytes([index]) + meld.wire())

    def take_turn(self, index, can_win):
        seat = self.seats[index]
        self.to_all(GM_TURN_CLOCK, bytes([index, self.args.turn_seconds]))
        if index == self.person:
            return self.person_turn(can_win)
        self.pause(self.args.pace)
        if can_win and rules.is_winning(seat.hand, len(seat.melds)):
            self.reveal(index)
            self.to_all(GM_WIN, bytes([index]))
            return ("win",)
        tile = rules.pick_discard(seat.hand)
        seat.hand.remove(tile)
        seat.drawn = None
        return ("discard", tile)

    def reveal(self, index):
        if index != self.person:
            self.stream(GM_SEAT_HAND, self.seats[index].open_body(index))

    def person_turn(self, can_win):
        seat = self.seats[self.person]
        mask = rules.turn_mask(seat.hand, seat.melds, can_win)
        if self.auto is not None:
            self.pause(self.args.pace)      # the automated person takes its time too
        self.offer(mask, own_turn=True)
        while True:
            # A person may think as long as it likes; the automated one
            # answers at once or not at all.
            move = self.next_move(24 * 3600 if self.auto is None else AUTO_TURN_SECONDS)
            if move is None:
                if self.auto is not None:
                    self.stall("no move on the person's turn")
                    raise Stalled()
                continue
            reason = self.check_turn_move(move, mask)
            if reason:
                self.refuse(move, reason)
                self.offer(mask, own_turn=True)
                continue
            if move.sub_id == C_WIN:
                self.to_all(GM_WIN, bytes([self.person]))
                return ("win",)
            if move.sub_id == C_DISCARD:
                tile = move.data[1]
                seat.hand.remove(tile)
                seat.drawn = None
                return ("discard", tile)
            self.lay_meld(self.person, self.turn_meld)
            return ("kong",)

    def check_turn_move(self, move, mask):
        """Why the person's move on its own turn is refused; '' when it stands."""
        seat = self.seats[self.person]
        if not move.data or move.data[0] != self.person:
            return "the seat byte is not the person's seat"
        if move.sub_id == C_DISCARD:
            if len(move.data) < 2:
                return "no tile"
            return "" if move.data[1] in seat.hand else "the tile %02x is not in the hand" % move.data[1]
        if move.sub_id == C_WIN:
            return "" if mask & rules.WIN else "a win was not offered"
        if move.sub_id != C_MELD:
            return "not offered on this turn"
        meld = parse_meld(move.data)
        if meld is None:
            return "a meld body that does not parse"
        tile = meld.tiles[0] if meld.tiles else 0
        if meld.type == rules.CONCEALED_KONG and mask & rules.KONG_CONCEALED:
            if len(meld.tiles) == 4 and meld.tiles.count(tile) == 4 and seat.hand.count(tile) == 4:
                self.turn_meld = rules.Meld(rules.CONCEALED_KONG, meld.tiles)
                return ""
            return "a concealed kong of tiles the hand does not hold"
        if meld.type == rules.ADDED_KONG and mask & rules.KONG_ADDED:
            if tile in seat.hand and any(m.type == rules.PUNG and m.tiles[0] == tile for m in seat.melds):
                self.turn_meld = rules.Meld(rules.ADDED_KONG, [tile] * 4, tile, self.person)
                return ""
            return "an added kong without its pung and tile"
        return "meld type %d not offered on this turn" % meld.type

    # --- Claims ------------------------------------------------------------------
    def resolve_claims(self, discarder, tile):
        """Answers (seat, "win"|"meld", meld) for the claim that wins by
        priority, or None when every seat passed. Ties go to the seat next in
        turn after the discarder."""
        claims = []
        for step in (1, 2, 3):
            index = (discarder + step) % 4
            seat = self.seats[index]
            mask = rules.claim_mask(seat.hand, len(seat.melds), tile, step == 1)
            if not mask:
                continue
            if index == self.person:
                claim = self.person_claim(mask, discarder, tile)
            else:
                claim = self.scripted_claim(seat, mask, discarder, tile)
                if claim is not None:
                    # A claim is a move: a scripted seat takes its time.
                    self.pause(self.args.pace)
            if claim is not None:
                claims.append((priority(claim), step, index, claim))
        if not claims:
            return None
        _, _, index, claim = min(claims, key=lambda c: (-c[0], c[1]))
        if claim[0] == "win":
            self.reveal(index)
            self.to_all(GM_WIN, bytes([index]))
            return index, "win", None
        return index, "meld", claim[1]

    def scripted_claim(self, seat, mask, discarder, tile):
        if mask & rules.WIN:
            return ("win",)
        if mask & rules.KONG_EXPOSED:
            return ("meld", rules.Meld(rules.EXPOSED_KONG, [tile] * 4, tile, discarder))
        if mask & rules.CLAIM_PUNG:
            return ("meld", rules.Meld(rules.PUNG, [tile] * 3, tile, discarder))
        if mask & rules.CLAIM_CHOW:
            return ("meld", rules.Meld(rules.CHOW, rules.chow_choices(seat.hand, tile)[0], tile, discarder))
        return None

    def person_claim(self, mask, discarder, tile):
        """Offers the claims and waits for the person's answer or the turn
        clock; answers the claim or None for a pass."""
        if self.auto is not None:
            self.pause(self.args.pace)      # the automated person takes its time too
        self.offer(mask, clock=True)
        deadline = time.monotonic() + self.args.turn_seconds
        while True:
            move = self.next_move(max(0.0, deadline - time.monotonic()))
            if move is None:
                self.s.log(event="offer-lapsed", mask=mask)
                self.offer(0)
                return None
            claim, reason = self.check_claim(move, mask, discarder, tile)
            if reason:
                self.refuse(move, reason)
                self.offer(mask)
                continue
            # The offer is answered: its buttons go until the next offer.
            self.offer(0)
            return claim

    def check_claim(self, move, mask, discarder, tile):
        hand = self.seats[self.person].hand
        if not move.data or move.data[0] != self.person:
            return None, "the seat byte is not the person's seat"
        if move.sub_id == C_PASS:
            return None, ""
        if move.sub_id == C_WIN:
            return (("win",), "") if mask & rules.WIN else (None, "a win was not offered")
        if move.sub_id != C_MELD:
            return None, "only a claim or a pass is offered now"
        meld = parse_meld(move.data)
        if meld is None:
            return None, "a meld body that does not parse"
        need = {rules.CHOW: rules.CLAIM_CHOW, rules.PUNG: rules.CLAIM_PUNG,
                rules.EXPOSED_KONG: rules.KONG_EXPOSED}.get(meld.type)
        if need is None or not mask & need:
            return None, "meld type %d not offered" % meld.type
        tiles = sorted(meld.tiles)
        if tile not in tiles:
            return None, "the meld does not hold the discard %02x" % tile
        rest = list(tiles)
        rest.remove(tile)
        if any(rest.count(t) > hand.count(t) for t in set(rest)):
            return None, "tiles the hand does not hold"
        if meld.type == rules.CHOW:
            if tiles not in rules.chow_choices(hand, tile):
                return None, "not a run"
        elif tiles != [tile] * (3 if meld.type == rules.PUNG else 4):
            return None, "not %s of the discard" % ("three" if meld.type == rules.PUNG else "four")
        return ("meld", rules.Meld(meld.type, tiles, tile, discarder)), ""

    # --- Hand end ----------------------------------------------------------------
    def finish_hand(self, result):
        kind, winner, source = result
        scores = [0, 0, 0, 0]
        if kind == WIN_SELF_DRAWN:
            for s in range(4):
                if s != winner:
                    scores[s] -= 2 * BASE_SCORE
                    scores[winner] += 2 * BASE_SCORE
        elif kind == WIN_ON_DISCARD:
            scores[source] -= 3 * BASE_SCORE
            scores[winner] += 3 * BASE_SCORE
        for s in range(4):
            self.totals[s] += scores[s]
        for index in range(4):
            if index != winner:
                self.reveal(index)
        self.to_all(GM_HAND_FINISH, b"\x00")
        body = bytes([0, kind]) + struct.pack("<HH", max(winner, 0), 4)
        for s in range(4):
            body += struct.pack("<qi", scores[s], 1 if scores[s] > 0 else 0)
        self.stream(VIEW_ROUND_RESULT, body)
        for index in range(4):
            record = struct.pack("<H", index)
            for s in range(4):
                record += struct.pack("<qq", scores[s], self.totals[s])
            self.stream(VIEW_SEAT_SCORES, record)
        self.stream(FW_GAME_ENDED, struct.pack("<I", self.hands_played + 1))
        self.stream(FW_ENTER_BUTTONS, b"\x01")
        self.s.log(event="hand-end", hand=self.hands_played + 1, kind=kind, winner=winner, source=source,
                   scores=scores, totals=list(self.totals))
        print("HAND %d kind %d winner %d source %d" % (self.hands_played + 1, kind, winner, source), flush=True)
        if self.auto is not None:
            headline = "荒庄" if kind == DRAWN_GAME else "胡牌:" + self.seats[winner].name
            texts = self.auto.after_hand(self.hands_played + 1, headline)
            self.s.log(event="end-panel", hand=self.hands_played + 1, texts=texts)
        if winner != self.dealer:
            self.dealer = (self.dealer + 1) % 4


def priority(claim):
    if claim[0] == "win":
        return 3
    return 1 if claim[1].type == rules.CHOW else 2


def parse_meld(data):
    """GM_MELD from the client: seat, type, source, list A, list B."""
    if len(data) < 4:
        return None
    type_, source, count = data[1], data[2], data[3]
    if len(data) < 4 + count + 1 or count > 4:
        return None
    tiles = list(data[4:4 + count])
    more = data[4 + count]
    claimed = list(data[5 + count:5 + count + more])
    if len(claimed) != more:
        return None
    return rules.Meld(type_, tiles, claimed[0] if claimed else None, source)


def play(session, args):
    table = PlayTable(session, args)
    table.run()
    return table
