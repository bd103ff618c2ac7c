"""The play mode: one person against three scripted seats, hand after hand.

The table waits with the first hand until the person presses the start
button (a newcomer finds the table before any clock runs); later hands
follow the start button on the end panel, or a pause.

The server deals from a shuffled wall and is the judge of every move: the
scripted seats draw, discard by a simple rule and claim (a win first, then a
pung or kong, then a chow for the next seat only); the person is offered
every legal claim, kong and win with its ActionMask and may send only what
was offered, with tiles it holds. Anything else is refused with a log line
and the offer is repeated.

Wins are valued by the game's own fans (fan_scorer.py asks the build's
fan_score tool) and every loser pays the fans' points times the base score
the table shows. The room answers around the table (room_services.py): chat
and quick phrases come back, the user list shows the scores after each hand,
props are listed and used. When the person's discard clock runs out the
server discards for it and puts the seat in trust until the stop-trust
button hands it back; the trust button puts it there at once, and the
server makes the move it was waiting for then and there. --match plays a
short tournament (match_mode.py).
"""

import random
import socket
import struct
import sys
import time

import auto_person
import automation
import chow_offer
import claim_offer
import fan_scorer
import kong_offer
import match_mode
import play_rules as rules
import room_services
import special_hands
import table_server as wire
import time_scale

# Table game messages, server to client.
GM_HAND_START, GM_HAND_FINISH, GM_TRUST = 0x201, 0x202, 0x205
GM_OFFER_ACTIONS, GM_MAKE_HAND_STAGE, GM_TURN_CLOCK = 0x206, 0x207, 0x208
GM_WALL, GM_DICE, GM_DEAL_DONE = 0x211, 0x214, 0x215
GM_SEAT_HAND, GM_SEAT_HAND_HIDDEN = 0x216, 0x217
GM_DRAW, GM_DISCARD, GM_WIN, GM_MELD, GM_ROUND_INFO, GM_TABLE_STATUS = 0x21a, 0x21b, 0x21d, 0x21f, 0x220, 0x221
VIEW_ROUND_RESULT, VIEW_BASE_SCORE, VIEW_SEAT_SCORES = 1026, 1029, 1036
# Client to server.
C_TRUST, C_CONTINUE, C_DISCARD, C_PASS, C_WIN, C_MELD = 517, 521, 539, 540, 541, 543
# Framework messages.
FW_GAME_STARTED, FW_GAME_ENDED, FW_ENTER_BUTTONS, FW_START_REQUEST = 10, 11, 17, 8
FW_PLAYER_READY = 8      # server to client: a player's value (here: ready)
FW_USER_LIST_COLUMNS = 3
USER_LIST_COLUMNS = (2, 4, 15, 33)
USER_LIST_WIDTHS = (70, 20, 48, 48)
CMD_PLAYERLEAVE, CMD_PLAYERLEAVEEX_TOCLIENT = 11101, 11104

PLAY_STAGE = 10          # the make-hand stage of normal play
PHASE_DRAW = 3           # the table phase of a seat holding its drawn tile
NO_SEAT = 0xFF
BASE_SCORE = 10          # the base score the table shows; a loser pays fan points x base
BASE_KIND_SCORE = 1      # 1029's kind: the plaque reads as a base score
RESERVED_TILES = 14      # the hand is drawn when a draw would leave fewer
FACE_DOWN = 0x72
AUTO_TURN_SECONDS = time_scale.scaled(30)   # --auto-person: the longest wait for the screen's move
CLOCK_GRACE = 1.0        # the person's clock shows 00 a moment before the server acts
UNTIMED_SECONDS = 24 * 3600  # --untimed-person: as long as a person may take
CLIENT_CLOSE_SECONDS = 11  # a client told to leave closes after its 10-second countdown
REST_CLOCK_LAG = 2       # the client's rest clock ends a moment after the server's rest
WIN_SELF_DRAWN, WIN_ON_DISCARD, DRAWN_GAME = 1, 2, 5

SCRIPTED_PLAYERS = (("东风客", "1"), ("小梅", "0"), ("老周", "1"))

SCORE_RULE = ("Scores: a win is valued by the game's fans in multiply mode (the points of the fans found "
              "multiply: 硬胡x2 2, 七对 6, 清一色 6, 将一色 6, 风一色 20, 清一色七对 20, 将一色七对 20, 杠开 3, "
              "杠开x2 2); the discarder of a winning tile pays points x base (%d), on a self-drawn win each "
              "other seat does; a drawn game moves nothing. The dealer keeps the deal when it wins; otherwise "
              "the deal passes to the next seat, and the round wind moves on once the deal has gone round all "
              "four seats." % BASE_SCORE)


class ClientLeft(Exception):
    """The person left the table or the connection ended."""


class Stalled(Exception):
    """The person's screen stopped answering: the run cannot go on."""


class LinkDropped(Exception):
    """The server dropped the link (--drop-link): the run is over."""


class Seat:
    """A seat's tiles in the hand being played."""

    def __init__(self):
        self.hand, self.melds, self.drawn = [], [], None
        self.after_kong = False      # the drawn tile is a kong's replacement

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
        # Pace and talk draw from their own generator, so a seed deals the
        # same walls whatever the pace.
        self.talk = random.Random(None if args.seed is None else args.seed + 1)
        self.person = 0
        # The person is the logged-in player (the launch block's own id),
        # whatever seat it has.
        self.me = room_services.Player(args.nid, "me", "1", 0)
        self.players = [self.me] + [
            room_services.Player(args.nid + i, name, sex, i) for i, (name, sex) in enumerate(SCRIPTED_PLAYERS, 1)]
        self.seats = [Seat() for _ in range(4)]
        self.room = room_services.RoomServices(self)
        self.match = match_mode.Tournament(self) if args.match else None
        self.scorer = fan_scorer.FanScorer(args.fan_score)
        self.totals = [0, 0, 0, 0]
        self.dealer = 0
        self.deal_passes = 0     # how often the deal moved on: four make a round
        self.hands_played = 0
        self.refused = 0
        self.start_requested = False
        self.seated = False
        self.in_hand = False
        self.discards_sent = 0       # in the hand being played
        self.trusted = False
        self.person_turns = 0
        self.auto = None
        self.problems = []

    # --- Wire ------------------------------------------------------------------
    def stream(self, sub_id, body):
        self.s.send(wire.CMD_GAME_TOCLIENT, wire.stream_record(sub_id, body))

    def to_all(self, sub_id, body):
        """A table event; every seat but the person's is face down for it."""
        self.stream(sub_id, body)

    def person_id(self):
        """The person's id pair as the records carry it."""
        return struct.pack("<II", self.args.bid, self.me.nid)

    def say_person_ready(self):
        """The room says the person is ready (the answer to its start
        request), which clears the settlement and the start button from
        the person's screen."""
        self.stream(FW_PLAYER_READY, self.person_id() + struct.pack("<I", 1))

    def next_move(self, timeout, until_trust=False):
        """The person's next table move, or None when the time ran out (or,
        with until_trust, once the seat is in trust: its pending move is
        then the server's to make at once). Continues, start requests,
        trust, room and tournament requests and heartbeats are taken on the
        way."""
        deadline = time.monotonic() + timeout
        while True:
            now = time.monotonic()
            left = deadline - now
            chatter = self.room.chatter(now)
            wait = left if chatter is None else min(left, chatter - now)
            got = self.s.read_frame(max(0.0, wait)) if left > 0 else None
            if got is None:
                if self.s.peer_closed:
                    raise ClientLeft()
                if time.monotonic() < deadline:
                    continue             # woken to say the chatter's phrases
                return None
            command, body = got
            if command == CMD_PLAYERLEAVE:
                raise ClientLeft()
            if self.room.take(command, body) or (self.match is not None and self.match.take(command, body)):
                continue
            if command != wire.CMD_GAME_TOSERVER or len(body) < 4:
                continue
            sub_id, size = struct.unpack_from("<HH", body)
            data = body[4:4 + size]
            if sub_id == FW_START_REQUEST:
                # The request names the player who is ready: only the person.
                if data[:8] == self.person_id():
                    self.start_requested = True
                else:
                    self.refuse(Move(sub_id, data), "a start request for another player")
            elif sub_id == C_TRUST:
                self.on_trust_request(data)
                if until_trust and self.trusted:
                    return None
            elif self.room.take_stream(sub_id, data):
                continue
            elif sub_id in (C_CONTINUE, C_DISCARD, C_PASS, C_WIN, C_MELD):
                return Move(sub_id, data)
            # Anything else (other framework messages) does not change the table.

    def pace(self):
        """How long a scripted seat (or the trusted person's seat) takes."""
        return self.args.pace if self.args.pace is not None else self.talk.uniform(1.0, 2.0)

    def pause(self, seconds):
        """Lets time pass for the scripted seats, taking what the client
        sends meanwhile; a table move out of turn is refused. With the
        automated person the time starts once its screen shows the moves
        sent so far: a busy machine that shows them late still shows (and
        sounds) each move apart, at the pace, and a move that comes before
        the screen has caught up is not taken as the person's lateness."""
        if self.auto is not None and self.in_hand:
            self.auto.await_table(len(self.wall), self.discards_sent, sum(len(s.melds) for s in self.seats))
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            move = self.next_move(deadline - time.monotonic())
            if move is not None:
                self.refuse(move, "not the person's turn")

    def await_continue(self, what):
        # The automated person's client always says it is done; a busy
        # machine may be slow to.
        seconds = self.args.continue_seconds
        if self.auto is not None:
            seconds = max(seconds, auto_person.WAIT_SECONDS)
        deadline = time.monotonic() + seconds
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
        self.refuse_record(move.sub_id, move.data, reason)

    def refuse_record(self, sub_id, data, reason):
        self.refused += 1
        log("refused %d %s: %s" % (sub_id, data.hex(), reason))
        self.s.log(event="refused", sub=sub_id, body=data.hex(), reason=reason)

    def offer(self, mask, clock=False, own_turn=False):
        self.stream(GM_OFFER_ACTIONS, struct.pack("<BI", self.person, mask))
        if clock:
            self.stream(GM_TURN_CLOCK, bytes([self.person, self.args.turn_seconds]))
        if self.auto is not None and not self.trusted:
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

    # --- Trust -------------------------------------------------------------------
    def set_trust(self, on, why):
        """Trust on: the server plays the person's seat; off: the person
        plays again. The client shows or hides its trust panel on GM_TRUST."""
        if self.trusted == on:
            return
        self.trusted = on
        # Logged first: a test that sees the panel change finds the event.
        self.s.log(event="trust", on=on, why=why)
        self.to_all(GM_TRUST, bytes([self.person, 1 if on else 0]))

    def on_trust_request(self, data):
        """The trust button (on) or the stop-trust button (off)."""
        if len(data) < 2 or data[0] != self.person or data[1] > 1:
            self.refuse_record(C_TRUST, data, "a trust request that is not the person's")
            return
        self.set_trust(data[1] == 1, "the person asked")

    # --- Seating and hands -------------------------------------------------------
    def seat_players(self):
        a = self.args
        # The room's user list shows the columns the server names: nickname,
        # the sex icon, score and level title, with their widths.
        codes, widths = bytes(USER_LIST_COLUMNS), bytes(USER_LIST_WIDTHS)
        self.stream(FW_USER_LIST_COLUMNS, bytes([len(codes)]) + wire.short_text(codes) + wire.short_text(widths))
        for player in self.players:
            self.room.send_record(player)
            self.stream(5, struct.pack("<IIB", a.bid, player.nid, 1))
            self.stream(6, struct.pack("<IIB", a.bid, player.nid, 0))
        self.seated = True

    def rotate_scripted_seats(self):
        """The scripted players move one seat on (the change-seat request)."""
        others = self.players[1:]
        others = others[-1:] + others[:-1]
        for seat, player in enumerate(others, 1):
            player.seat = seat
        self.players[1:] = others
        # Every moved player's record goes before any "player changed" (6):
        # the client writes a seat's name on 6 from the player its records
        # put at that seat, and between two records of the move one seat
        # is held by two players.
        for player in others:
            self.room.send_record(player)
        for player in others:
            self.stream(6, struct.pack("<IIB", self.args.bid, player.nid, 0))

    def hands_done(self):
        return self.args.hands > 0 and self.hands_played >= self.args.hands

    def run(self):
        self.seat_players()
        # The room's pages (page_site.py) and a scripted player's greeting.
        if self.s.pages is not None:
            self.s.pages.advertise(self.stream)
        self.room.greet()
        if self.args.chat_burst:
            self.room.flood(self.players[2].nid, self.args.chat_burst, "刷屏")
        self.room.floods_from = time.monotonic() + self.args.chat_flood_delay
        if self.args.auto_person:
            self.auto = auto_person.AutoPerson(automation.Channel(self.args.automation), self.args.shots,
                                               self.person)
        try:
            if self.match is not None:
                self.match.run()
            else:
                self.await_first_hand()
                while not self.hands_done():
                    result = self.play_hand()
                    self.finish_hand(result)
                    self.hands_played += 1
                    if self.hands_done():
                        break
                    self.await_next_hand()
        except (ClientLeft, auto_person.ScreenGone, Stalled) as ended:
            # A window closed under the automated person is the person
            # leaving, as its close button says to the server.
            left = not isinstance(ended, Stalled)
            self.collect_problems()
            self.s.log(event="client-left" if left else "stopped", hands=self.hands_played)
            print("PLAYED %d refused %d" % (self.hands_played, self.refused), flush=True)
            if left:
                # A client that left may still be counting down to its close.
                self.await_client_close(CLIENT_CLOSE_SECONDS + self.args.timeout)
            return
        except LinkDropped:
            self.collect_problems()
            print("PLAYED %d refused %d" % (self.hands_played, self.refused), flush=True)
            return
        except match_mode.LeaveRun:
            pass
        except match_mode.RestOver:
            # The client's rest clock runs out too: it says so and closes
            # itself, leaving first.
            self.collect_problems()
            self.s.log(event="rest-over", hands=self.hands_played)
            print("PLAYED %d refused %d" % (self.hands_played, self.refused), flush=True)
            if not self.await_client_close(REST_CLOCK_LAG + CLIENT_CLOSE_SECONDS + self.args.timeout):
                self.stall("the client stayed after its rest time ran out")
                self.end_stay()
            return
        finally:
            self.scorer.close()
        self.collect_problems()
        print("PLAYED %d refused %d" % (self.hands_played, self.refused), flush=True)
        self.end_stay()

    def end_stay(self):
        """Ends the person's stay at the table on purpose (11104): the
        client leaves and closes after its countdown."""
        self.s.log(event="server-leave", hands=self.hands_played)
        self.s.send(CMD_PLAYERLEAVEEX_TOCLIENT, b"")
        self.await_client_close(CLIENT_CLOSE_SECONDS + self.args.timeout)

    def await_client_close(self, seconds):
        """Takes what the client still sends, its leave among it, until it
        closes the link; True when it did within the seconds. The link
        stays open until then: a link closed under the client reads there
        as a lost connection ("与游戏服务器连接断开"), not as the end of
        the stay."""
        deadline = time.monotonic() + seconds
        while not self.s.peer_closed:
            left = deadline - time.monotonic()
            if left <= 0:
                self.s.log(event="client-stayed")
                return False
            try:
                # Requests are judged as before; a table move is over.
                self.next_move(left)
            except ClientLeft:
                if not self.s.peer_closed:
                    self.s.log(event="client-leave")
        self.s.log(event="client-closed")
        return True

    def drop_link(self):
        """Ends the link under the client without a word, as a network that
        fails does, while the person's turn clock runs on its screen."""
        self.s.log(event="link-dropped", hands=self.hands_played)
        try:
            self.s.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.s.sock.close()
        self.s.sock = None
        raise LinkDropped()

    def await_first_hand(self):
        """The first hand waits for the person: the room shows the enter
        buttons (开始, and 换座, which moves the scripted players first) on
        the empty table, and 开始 deals. A person may take its time; the
        automated one presses 开始 as soon as it shows."""
        self.start_requested = False
        self.stream(FW_ENTER_BUTTONS, b"\x03")
        if self.auto is not None:
            self.auto.press(auto_person.START_BUTTON)
        deadline = time.monotonic() + (24 * 3600 if self.auto is None else AUTO_TURN_SECONDS)
        while not self.start_requested and time.monotonic() < deadline:
            move = self.next_move(min(0.2, max(0.0, deadline - time.monotonic())))
            if move is not None:
                self.refuse(move, "before the first hand")
        if not self.start_requested:
            self.stall("no start request for the first hand")
            raise Stalled()
        self.say_person_ready()
        self.s.log(event="start-request", hand=1)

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
            self.say_person_ready()
            self.s.log(event="start-request", hand=self.hands_played + 1)

    def person_seconds(self, clock):
        """How long the server waits for the person's move on a clock of
        `clock` seconds: the clock's time; with --untimed-person as long as
        a person may take (the clock still shows and runs out on the
        screen); with --auto-person at least the screen's own bound, as the
        automated person has clicked by the time the wait starts and a busy
        machine may be slow to send the move."""
        if self.args.untimed_person:
            return UNTIMED_SECONDS
        if self.auto is not None:
            return max(clock, auto_person.WAIT_SECONDS)
        return clock

    def deal(self):
        self.discards_sent = 0
        self.wall = rules.full_wall()
        self.rng.shuffle(self.wall)
        for seat in self.seats:
            seat.hand, seat.melds, seat.drawn = [self.wall.pop() for _ in range(13)], [], None
            seat.after_kong = False
        if self.args.special_hands:
            special_hands.rig(self, self.rng)
        if self.args.chow_offer and self.hands_played == 0:
            chow_offer.rig(self)          # the seat before the person deals
        dealer = self.seats[self.dealer]
        dealer.drawn = self.wall.pop()
        dealer.hand.append(dealer.drawn)
        if self.args.claim_offer and self.hands_played == 0:
            claim_offer.rig(self)
        if self.args.kong_offer and self.hands_played == 0:
            kong_offer.rig(self)

    def round_wind(self):
        """East until the deal has gone round all four seats, then South..."""
        return 0x41 + (self.deal_passes // 4) % 4

    def play_hand(self):
        self.deal()
        self.in_hand = True
        number = self.hands_played
        self.stream(FW_GAME_STARTED, struct.pack("<I", number + 1))
        self.to_all(GM_HAND_START, b"\x00")
        self.to_all(GM_MAKE_HAND_STAGE, bytes([PLAY_STAGE]))
        # Every seat's trust state once the hand is in play: the client
        # shows its trust button (or, in trust, its panel) only on this
        # message, and only at a stage past 0, which the start of the hand
        # cleared.
        for index in range(4):
            self.to_all(GM_TRUST, bytes([index, 1 if index == self.person and self.trusted else 0]))
        # The base score is one figure everywhere: the round record, its
        # plaque and the base-score view message.
        self.to_all(GM_ROUND_INFO, struct.pack("<IIIBBBII", 0, 0, 0, 0, self.round_wind(), self.dealer,
                                               BASE_SCORE, BASE_SCORE))
        self.stream(VIEW_BASE_SCORE, struct.pack("<iiH", BASE_SCORE, 1, BASE_KIND_SCORE))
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
        # The table's status after the deal: the dealer is on turn with its
        # fourteenth tile (a draw), so a dealer that wins on the deal is
        # valued as a self-drawn win by every client.
        self.to_all(GM_TABLE_STATUS, bytes([1, PHASE_DRAW, 0, 0, FACE_DOWN, 0, 0, NO_SEAT, self.dealer]))
        self.s.log(event="deal", hand=number + 1, dealer=self.dealer, wind=self.round_wind(),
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
        seat.after_kong = replacement
        self.to_all(GM_DRAW, bytes([index, tile if index == self.person else FACE_DOWN]))
        return True

    def play_turns(self, current):
        """Plays turns from the seat holding a full hand until the hand ends;
        answers (kind, winner, source, tile)."""
        can_win = True
        while True:
            action = self.take_turn(current, can_win)
            can_win = True
            if action[0] == "win":
                return WIN_SELF_DRAWN, current, current, self.seats[current].drawn
            if action[0] == "kong":
                if not self.draw(current, True):
                    return DRAWN_GAME, -1, -1, 0
                continue
            tile = action[1]
            self.seats[current].after_kong = False
            self.to_all(GM_DISCARD, bytes([current, tile]))
            self.discards_sent += 1
            claim = self.resolve_claims(current, tile)
            if claim is None:
                current = (current + 1) % 4
                if not self.draw(current, False):
                    return DRAWN_GAME, -1, -1, 0
                continue
            claimer, kind, meld = claim
            if kind == "win":
                return WIN_ON_DISCARD, claimer, current, tile
            self.lay_meld(claimer, meld)
            current = claimer
            if meld.type == rules.EXPOSED_KONG:
                if not self.draw(current, True):
                    return DRAWN_GAME, -1, -1, 0
            else:
                can_win = False   # a chow or pung is followed by a discard

    def lay_meld(self, index, meld):
        """The seat lays the meld: the tiles it takes from the hand leave it
        (all but a claimed discard); an added kong takes its one tile and
        turns the seat's pung of it into the kong."""
        seat = self.seats[index]
        if meld.type == rules.ADDED_KONG:
            seat.hand.remove(meld.claimed)
            pung = next(m for m in seat.melds if m.type == rules.PUNG and m.tiles[0] == meld.claimed)
            pung.type, pung.tiles = rules.ADDED_KONG, pung.tiles + [meld.claimed]
        else:
            taken = list(meld.tiles)
            if meld.claimed is not None:
                taken.remove(meld.claimed)
            for t in taken:
                seat.hand.remove(t)
            seat.melds.append(meld)
        seat.drawn = None
        self.to_all(GM_MELD, bytes([index]) + meld.wire())

    def take_turn(self, index, can_win):
        self.to_all(GM_TURN_CLOCK, bytes([index, self.args.turn_seconds]))
        if index == self.person and not self.trusted:
            return self.person_turn(can_win)
        if index == self.person:
            # The trusted seat moves at the scripted pace; the stop-trust
            # button may hand it back meanwhile.
            self.pause(self.pace())
            if not self.trusted:
                return self.person_turn(can_win)
        else:
            self.pause(self.pace())
        return self.scripted_turn(index, can_win)

    def scripted_turn(self, index, can_win):
        """A scripted seat's (or the trusted person's) move on its turn: a
        win, else a concealed kong of four alike, else the discard rule."""
        seat = self.seats[index]
        if can_win and rules.is_winning(seat.hand, len(seat.melds)):
            self.reveal(index)
            self.to_all(GM_WIN, bytes([index]))
            return ("win",)
        if index != self.person:
            if can_win and not self.args.no_phrases:
                self.room.maybe_phrase(index, self.talk)
            if (self.args.chat_flood and self.room.floods < self.args.chat_floods
                    and time.monotonic() >= self.room.floods_from):
                self.room.flood(self.players[index].nid, self.args.chat_flood, "第%d手" % (self.hands_played + 1))
            four = [t for t in set(seat.hand) if seat.hand.count(t) == 4]
            if four and can_win:
                self.lay_meld(index, rules.Meld(rules.CONCEALED_KONG, [min(four)] * 4))
                return ("kong",)
        tile = seat.drawn if index == self.person and seat.drawn else rules.pick_discard(seat.hand)
        seat.hand.remove(tile)
        seat.drawn = None
        if index == self.person:
            self.offer(0)
        return ("discard", tile)

    def reveal(self, index):
        if index != self.person:
            self.stream(GM_SEAT_HAND, self.seats[index].open_body(index))

    def person_turn(self, can_win):
        seat = self.seats[self.person]
        mask = rules.turn_mask(seat.hand, seat.melds, can_win)
        if self.auto is not None:
            self.pause(self.pace())      # the automated person takes its time too
        self.offer(mask, own_turn=True)
        self.s.log(event="turn-offer", mask=mask)
        self.person_turns += 1
        if self.person_turns == self.args.drop_link:
            self.drop_link()
        # The turn clock runs on the person's screen; when it has run out
        # the server plays the turn and the seat goes into trust.
        deadline = time.monotonic() + self.person_seconds(self.args.turn_seconds + CLOCK_GRACE)
        while True:
            left = deadline - time.monotonic()
            if self.trusted or left <= 0:
                if left <= 0 and self.auto is not None:
                    self.stall("no move on the person's turn")
                self.set_trust(True, "the discard clock ran out" if left <= 0 else "the person asked")
                return self.scripted_turn(self.person, can_win)
            move = self.next_move(left, until_trust=True)
            if move is None:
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
            if index == self.person and self.trusted:
                claim = ("win",) if mask & rules.WIN else None
            elif index == self.person:
                claim = self.person_claim(mask, discarder, tile)
            else:
                claim = self.scripted_claim(seat, mask, discarder, tile)
                if claim is not None:
                    # A claim is a move: a scripted seat takes its time.
                    self.pause(self.pace())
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
            self.pause(self.pace())      # the automated person takes its time too
        self.offer(mask, clock=True)
        deadline = time.monotonic() + self.person_seconds(self.args.turn_seconds)
        while True:
            move = self.next_move(max(0.0, deadline - time.monotonic()), until_trust=True)
            if move is None and self.trusted:
                # Trust taken on while the claim waits: the server answers
                # it at once, as it does for a trusted seat (a win only).
                self.offer(0)
                return ("win",) if mask & rules.WIN else None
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
    def value_win(self, kind, winner, tile):
        """The winner's fans from the game's own fan list; None when the
        tool refuses the hand (a problem of the run: nothing is paid)."""
        seat = self.seats[winner]
        if kind == WIN_ON_DISCARD:
            hand, way = list(seat.hand), fan_scorer.ON_DISCARD
        else:
            hand = fan_scorer.concealed_without(seat.hand, tile)
            way = fan_scorer.KONG_DRAW if seat.after_kong else fan_scorer.SELF_DRAWN
        try:
            return self.scorer.value(hand, seat.melds, way, tile)
        except fan_scorer.ScoringError as error:
            log(str(error))
            self.s.log(event="scoring-error", what=str(error))
            self.problems.append(str(error))
            return None

    def finish_hand(self, result):
        """Pays the hand, shows its end and answers the score changes."""
        kind, winner, source, tile = result
        scores = [0, 0, 0, 0]
        win = self.value_win(kind, winner, tile) if kind in (WIN_SELF_DRAWN, WIN_ON_DISCARD) else None
        if win is not None:
            pay = win.total * BASE_SCORE
            payers = [s for s in range(4) if s != winner] if kind == WIN_SELF_DRAWN else [source]
            for s in payers:
                scores[s] -= pay
                scores[winner] += pay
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
        self.stream(FW_ENTER_BUTTONS, b"\x01" if self.match is not None else b"\x03")
        self.room.update_scores(self.players, scores)
        # The client hides its trust panel with the hand; the seat is the
        # person's again in the next one.
        self.trusted = False
        self.in_hand = False
        self.s.log(event="hand-end", hand=self.hands_played + 1, kind=kind, winner=winner, source=source,
                   scores=scores, totals=list(self.totals), base=BASE_SCORE,
                   fans=None if win is None else [list(f) for f in win.fans],
                   points=None if win is None else win.total)
        print("HAND %d kind %d winner %d source %d points %d" % (
            self.hands_played + 1, kind, winner, source, 0 if win is None else win.total), flush=True)
        if self.auto is not None:
            headline = "荒庄" if kind == DRAWN_GAME else "胡牌:" + self.players[winner].name
            texts = self.auto.after_hand(self.hands_played + 1, headline)
            self.s.log(event="end-panel", hand=self.hands_played + 1, texts=texts)
        if winner != self.dealer:
            # The dealer keeps the deal only by winning; a drawn game passes it.
            self.dealer = (self.dealer + 1) % 4
            self.deal_passes += 1
        return scores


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
