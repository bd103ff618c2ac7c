"""A short tournament at the play table (--match).

Sign-up, then two rounds of hands at the person's table (the first round
"复赛", the final "决赛"), with the round's turn count, the promotion count
and the person's score count shown after every hand, the match user list
with ranks, a rest time with a continue button between the rounds, and at
the end a diploma (ranks 1-3) or a failure panel (rank 4, or a score below
the first round's elimination score), then the continue and leave buttons:
continue starts the next tournament, leave ends the run (the server ends
the stay with 11104), and the sign-up button under the result (a sign-up
for the tournament that ended, as the client sends it) signs the person up
for the next one, which then starts at once. A rest without a continue ends
on the client: its rest clock runs out, it says so and closes itself, and
the server waits for that. 开始 on a settlement that no hand of the round
follows answers that the person is ready, which clears the settlement.

Everything reaches the client through the tournament records (commands
106, 11603-11606) and text commands, as a tournament server sends them.
"""

import struct
import time

import table_server as wire
from room_services import text_field

CMD_BATCHPROTOCOL = 106
CMD_GAME_BTNTOROOM = 11275
CMD_GAME_REQMATCHSIGNUP = 11274
CMD_MATCHPLAYERCOUNT, CMD_MATCHPLAYERINFO, CMD_MATCHHINT, CMD_MATCHINFO = 11603, 11604, 11605, 11606
FW_REPORTED_KEYWORDS = 19
REST_CLICK_GRACE = 0.5     # a continue clicked as the client's rest clock shows 00:00:00 still counts

HINT_BANNER, HINT_SIGN_UP = 5, 3
SIGN_UP_HINT, SIGN_UP_DIPLOMA, SIGN_UP_FAILURE = 0, 1, 2

CONTINUE, LEAVE = "KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_LI_KAI"
SIGN_UP_BUTTON = "KW_BTN_MATCH_SIGN_UP"
NEXT_SIGNED_UP = "next"        # the sign-up for the next tournament, taken at the result
MATCH_NAME = "Vellmora麻将快棋赛"
ROUND_NAMES = ("复赛", "决赛")
START_SCORE = 1000
ELIMINATION_SCORE = 950        # after the first round, a lower score is out
PROMOTED = 3                   # ranks that take a prize in the final
PRIZES = {1: ("金牌", "100元宝"), 2: ("银牌", "50元宝"), 3: ("铜牌", "20元宝")}


class LeaveRun(Exception):
    """The person chose to leave after the tournament."""


class RestOver(Exception):
    """The rest time ran out without a continue: the client closes itself."""


class Entrant:
    def __init__(self, player):
        self.player = player
        self.score = START_SCORE
        self.wins = self.losses = self.hands = 0
        self.rank = 0


class Tournament:
    def __init__(self, table):
        self.t = table
        self.s = table.s
        self.args = table.args
        self.match_id = 0
        self.signed_up = False
        self.finished = False      # the result is up: a sign-up is for the next tournament
        self.clicked = None
        self.entrants = []

    # --- Records -----------------------------------------------------------
    def text(self, command):
        self.t.stream(0, command.encode("gbk") + b"\x00")

    def hint(self, kind, sub_code, text, seconds=0):
        body = struct.pack("<IIIIII", 0, 0, kind, sub_code, 1 if seconds else 0, seconds) + text_field(text)
        self.s.send(CMD_MATCHHINT, body)

    def player_info(self, entrant, present=1):
        p = entrant.player
        body = struct.pack("<II", self.args.bid, p.nid)
        body += wire.short_text(p.name) + wire.short_text("")
        body += p.sex.encode()[:1]
        body += struct.pack("<III", 300, entrant.score, 0)
        body += struct.pack("<HHHH", entrant.wins, entrant.losses, entrant.hands, 0)
        body += struct.pack("<BIIIIHH", 0, 0, entrant.rank, 0, 0, present, 0)
        self.s.send(CMD_MATCHPLAYERINFO, body)

    def match_info(self, round_index, turn):
        body = struct.pack("<III", len(ROUND_NAMES), round_index + 1, turn)
        body += text_field(ROUND_NAMES[round_index]) + struct.pack("<I", 0)
        first = round_index == 0
        body += struct.pack("<BI", 1 if first else 0, ELIMINATION_SCORE if first else 0)
        body += text_field("淘汰分" if first else "决赛排名")
        body += text_field("本轮结束时积分低于%d者淘汰" % ELIMINATION_SCORE if first else "前%d名获奖" % PROMOTED)
        self.s.send(CMD_MATCHINFO, body)

    def rank_entrants(self):
        order = sorted(self.entrants, key=lambda e: (-e.score, e.player.seat))
        for rank, entrant in enumerate(order, 1):
            entrant.rank = rank

    def standings(self):
        """The match user list, the players' values and the score count."""
        self.rank_entrants()
        self.s.send(CMD_BATCHPROTOCOL, struct.pack("<BHH", 0, CMD_MATCHPLAYERINFO, 0))
        for entrant in self.entrants:
            self.player_info(entrant)
        self.text("OI=>" + "'".join("%d#%d#%d#%d#%d#%d" % (e.player.seat + 1, e.score, e.wins, e.hands, e.rank, 0)
                                     for e in self.entrants))
        person = self.entrants[self.t.person]
        self.text("UTS=>%d" % person.score)

    # --- Waiting for the person -------------------------------------------
    def take(self, command, body):
        """The tournament's requests; True when it was one."""
        if command == CMD_GAME_REQMATCHSIGNUP:
            got = struct.unpack_from("<I", body)[0] if len(body) >= 4 else -1
            if got == self.match_id and self.finished:
                # The client names the tournament that ended: it asks for
                # the next one.
                self.clicked = NEXT_SIGNED_UP
                self.s.log(event="match-sign-up-next", match=got)
            elif got == self.match_id:
                self.signed_up = True
                self.s.log(event="match-sign-up", match=got)
            else:
                self.s.log(event="refused", reason="a sign-up for match %d" % got)
            return True
        if command == CMD_GAME_BTNTOROOM:
            keyword = body[1:1 + body[0]].decode("latin-1") if body else ""
            if keyword in (CONTINUE, LEAVE):
                self.clicked = keyword
                self.s.log(event="match-button", keyword=keyword)
            return True
        return False

    def wait_for(self, ready, seconds, press=None):
        """Takes what the client sends until `ready()` or the time is up;
        the automated person presses `press` first."""
        if press is not None and self.t.auto is not None:
            self.t.auto.press(press)
        deadline = time.monotonic() + seconds
        while not ready() and time.monotonic() < deadline:
            move = self.t.next_move(min(0.2, max(0.0, deadline - time.monotonic())))
            if move is not None:
                self.t.refuse(move, "the tournament is not at a hand")
            self.answer_start()
        return ready()

    def answer_start(self):
        """开始 pressed on a settlement when no hand of the round follows (in
        the rest, or after the tournament): the person is ready, and the
        room says so, which takes the settlement and the start button off
        the person's screen (framework message 8 for the own player)."""
        if not self.t.start_requested:
            return
        self.t.start_requested = False
        self.t.say_person_ready()
        self.s.log(event="match-ready")

    # --- The tournament ------------------------------------------------------
    def run(self):
        """Tournaments until the person leaves (or --hands hands are played)."""
        self.t.stream(FW_REPORTED_KEYWORDS, wire.short_text(",".join((CONTINUE, LEAVE))))
        signed_up = False
        while True:
            self.match_id += 1
            self.sign_up(signed_up)
            out = self.play_round(0)
            if out is None:
                if not self.rest():
                    # The client closes itself when its rest clock runs out.
                    self.s.log(event="match-end", panel="none", reason="no continue in the rest time")
                    raise RestOver()
                out = self.play_round(1)
            if self.t.hands_done():
                return
            self.award(out)
            choice = self.continue_or_leave()
            if choice == LEAVE:
                raise LeaveRun()
            signed_up = choice == NEXT_SIGNED_UP

    def sign_up(self, signed_up=False):
        """The tournament's sign-up; with signed_up the person signed up for
        it at the last one's result, and it starts without asking again."""
        self.entrants = [Entrant(p) for p in self.t.players]
        self.signed_up = signed_up
        self.finished = False
        count = len(self.entrants)
        # A new match id: the client clears the last tournament's panel.
        self.s.send(CMD_MATCHPLAYERCOUNT, struct.pack("<III", self.match_id, 0, count))
        self.text("ALP=>%d'%d" % (count, count))
        self.text("TIM=>0:0:0")
        if self.s.pages is not None:
            self.text(self.s.pages.match_ad_command())   # the tournament's page
        if signed_up:
            self.s.log(event="match-sign-up", match=self.match_id)
            self.t.room.system_line("【系统提示】您已报名%s第%d场。" % (MATCH_NAME, self.match_id))
        else:
            self.hint(HINT_SIGN_UP, SIGN_UP_HINT, "%s第%d场开始报名，请点击报名按钮参赛。" % (MATCH_NAME, self.match_id))
            # A person may take its time; the automated one signs up at once.
            seconds = 24 * 3600 if self.t.auto is None else self.args.next_hand_seconds
            if not self.wait_for(lambda: self.signed_up, seconds, press=SIGN_UP_BUTTON):
                self.t.stall("no sign-up for the tournament")
        # The sign-up button hides the panels, the player count with them; the
        # count of those signed up shows it again.
        self.s.send(CMD_MATCHPLAYERCOUNT, struct.pack("<III", self.match_id, 0, count))
        self.text("ALP=>%d'%d" % (count, count))
        self.text("PR=>%d" % PROMOTED)
        self.text("MI=>1#%s'2#每轮%d局" % (MATCH_NAME, self.args.match_hands))
        self.text("WS=>0'%s第%d场开始！" % (MATCH_NAME, self.match_id))
        self.standings()

    def play_round(self, index):
        """The round's hands; answers the failure text when the person is
        out after it, else None."""
        for turn in range(1, self.args.match_hands + 1):
            self.match_info(index, turn)
            result = self.t.play_hand()
            # A start request from here on answers this hand's settlement.
            self.t.start_requested = False
            scores = self.t.finish_hand(result)
            self.t.hands_played += 1
            for entrant, change in zip(self.entrants, scores):
                entrant.score += change
                entrant.hands += 1
                entrant.wins += change > 0
                entrant.losses += change < 0
            self.standings()
            if self.t.hands_done():
                return None
            if turn < self.args.match_hands:
                self.t.await_next_hand()
        person = self.entrants[self.t.person]
        if index == 0 and person.score < ELIMINATION_SCORE:
            return "RANK=%d;PRIZE0=参与奖" % person.rank
        return None

    def rest(self):
        """The rest time between the rounds: the clock, the continue button
        and the banner. False when the person did not continue in time (the
        client closes itself when its rest clock runs out)."""
        seconds = self.args.rest_seconds
        self.clicked = None
        self.text("BASECFG=>0'%d'0'0" % seconds)
        self.text("BLOOD=>0'第一轮结束，休息%d秒后进入%s，点击继续准备'0" % (seconds, ROUND_NAMES[1]))
        self.hint(HINT_BANNER, 0, "第一轮结束，请在休息时间内点击继续。")
        if not self.wait_for(lambda: self.clicked == CONTINUE, seconds + REST_CLICK_GRACE, press=CONTINUE):
            if self.t.auto is not None:
                self.t.stall("no continue in the rest time")
            return False
        return True

    def award(self, failure):
        person = self.entrants[self.t.person]
        if failure is None and person.rank in PRIZES:
            now = time.localtime()
            prize = PRIZES[person.rank]
            self.hint(HINT_SIGN_UP, SIGN_UP_DIPLOMA,
                      "NICKNAME=%s;MATCHNAME=%s;RANK=%d;PRIZE0=%s;PRIZE1=%s;YEAR=%d;MONTH=%d;DAY=%d" % (
                          person.player.name, MATCH_NAME, person.rank, prize[0], prize[1],
                          now.tm_year, now.tm_mon, now.tm_mday))
            self.text("AW=>恭喜%s获得第%d名！" % (person.player.name, person.rank))
            self.s.log(event="match-end", panel="diploma", rank=person.rank)
            self.check_panel("KW_MATCH_DIPLOMA")
        else:
            text = failure or "RANK=%d;PRIZE0=参与奖" % person.rank
            self.hint(HINT_SIGN_UP, SIGN_UP_FAILURE, text)
            self.s.log(event="match-end", panel="failure", rank=person.rank)
            self.check_panel("KW_MATCH_FAILURE")

    def check_panel(self, keyword):
        """The automated person sees the panel the hint opens."""
        if self.t.auto is not None:
            self.t.auto.expect_shown(keyword)

    def continue_or_leave(self):
        """Continue (the next tournament's sign-up), the sign-up button
        (signed up for the next tournament) or leave: answers CONTINUE,
        NEXT_SIGNED_UP or LEAVE."""
        self.clicked = None
        self.finished = True
        self.text("REST=>101'0'0'0'0'比赛结束：点击继续参加下一场，或点击离开。")
        # The automated person leaves: the run ends with the tournament.
        seconds = 24 * 3600 if self.t.auto is None else self.args.next_hand_seconds
        self.wait_for(lambda: self.clicked is not None, seconds, press=LEAVE)
        return self.clicked if self.clicked in (CONTINUE, NEXT_SIGNED_UP) else LEAVE
