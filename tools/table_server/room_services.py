"""The room around the play table: chat, quick phrases, the user list's
scores, props and the change-seat request.

What the person sends that is not a table move comes here (`take`); what
the room says by itself (a scripted player's phrase, the scores after a
hand) is sent by the table through the operations below. Every record is
built from the protocol alone.
"""

import struct

import table_server as wire

CMD_CHATMSG = 107
CMD_REQPLAYERPROPSDATA, CMD_RESPPLAYERPROPSDATA = 11050, 11051
CMD_REQUSEPROPS, CMD_RESPUSEPROPS = 11052, 11053
CMD_REQSIGNUP, CMD_RESPSIGNUP = 11260, 11271
CMD_REQPLAYERPROPS = 11273

VIEW_QUICK_PHRASE = 1031
FW_PLAYER_RECORD = 4

CHAT_TEXT_LIMIT = 500          # the two-byte length form the client reads
PHRASE_COUNT = 8               # the quick phrases of the data set's list
PHRASE_CHANCE = 0.15           # a scripted seat speaks after this share of its moves
LONGEST_PHRASE = 7             # the list's longest phrase: the widest speech bubble
START_SCORE = 1200

# The props the person holds at the start: (prop id, count); the ids are
# those of the data set's props list. The bugle (301) has no entry there:
# it is used from its own button and always answered.
OWN_PROPS = ((1, 3), (2, 1), (4, 2), (5, 5))
INGOTS = 100
BUGLE = 301
GREETING = "大家好，祝各位好运！/12e"
# The colours a chat flood's lines take in turn (a player's own colours).
FLOOD_COLOURS = (0xFFFFFFFF, 0xFFF7EB82, 0xFF80E080, 0xFFFFA060)


SHORT_FORM_LIMIT = 244        # the longest text a reader takes in the one-byte form


def text_field(text):
    """A length-prefixed text in the form that also carries long texts."""
    data = text.encode("gbk") if isinstance(text, str) else bytes(text)
    if len(data) <= SHORT_FORM_LIMIT:
        return bytes([len(data)]) + data
    return b"\xff" + struct.pack("<H", len(data)) + data


def read_text(body, at):
    """A length-prefixed text at `at`: (bytes, next position), or None."""
    if at >= len(body):
        return None
    length, at = body[at], at + 1
    if length == 255:
        if at + 2 > len(body):
            return None
        length, at = struct.unpack_from("<H", body, at)[0], at + 2
        if length == 0xFFFF:
            return None
    if at + length > len(body):
        return None
    return body[at:at + length], at + length


class Player:
    """A player's room values: the record the user list shows."""

    def __init__(self, nid, name, sex, seat):
        self.nid, self.name, self.sex, self.seat = nid, name, sex, seat
        self.score = START_SCORE
        self.wins = self.losses = self.draws = 0


class RoomServices:
    def __init__(self, table):
        self.t = table
        self.s = table.s
        self.args = table.args
        self.props = dict(OWN_PROPS)
        self.ingots = INGOTS
        self.greeted = set()
        self.next_chatter = None
        self.floods = 0
        self.flood_lines = 0
        self.floods_from = 0.0

    # --- Sending -----------------------------------------------------------
    def send_record(self, player):
        a = self.args
        record = wire.user_record(a.bid, player.nid, player.name, player.seat, sex=player.sex,
                                  score=player.score, wins=player.wins, losses=player.losses,
                                  draws=player.draws)
        self.t.stream(FW_PLAYER_RECORD, record)

    def update_scores(self, players, scores):
        """After a hand: each player's score moves by the hand's result and
        the user list shows the new values."""
        for player, change in zip(players, scores):
            player.score += change
            if change > 0:
                player.wins += 1
            elif change < 0:
                player.losses += 1
            else:
                player.draws += 1
            self.send_record(player)

    def chat(self, sender_nid, text, colour=0xFF000000):
        """A public chat line from a player, as every player receives it."""
        body = b"\x01" + struct.pack("<III", colour, self.args.bid, sender_nid) + text_field(text)
        self.s.send(CMD_CHATMSG, body)

    def flood(self, sender_nid, count, tag):
        """`count` chat lines from one player written at once (a chat
        flood), numbered, each with an emotion code. The last line's text
        is logged: a test waits for it in the client's chat. The lines of
        every flood so far are printed as "FLOOD n", as "HAND n" is."""
        self.s.held = b""
        text = ""
        for i in range(1, count + 1):
            text = "%s %d/%d 这把牌打得好，再来一局 /%02de" % (tag, i, count, i % 10)
            self.chat(sender_nid, text, FLOOD_COLOURS[i % len(FLOOD_COLOURS)])
        data, self.s.held = self.s.held, None
        self.s.write(data)
        self.floods += 1
        self.flood_lines += count
        self.s.log(event="chat-flood", count=count, last=text)
        print("FLOOD %d" % self.flood_lines, flush=True)

    def greet(self):
        """A scripted player greets the table in the chat, with an emotion
        picture (the code /NNe, which every client shows as the picture)."""
        self.chat(self.t.players[1].nid, GREETING)

    def phrase(self, seat, phrase_id, male):
        """A quick phrase said at the seat: every client plays its voice and
        shows its bubble. Logged first: a test that sees the bubble finds
        the event."""
        self.s.log(event="phrase", seat=seat, phrase=phrase_id)
        self.t.stream(VIEW_QUICK_PHRASE, struct.pack("<iii", phrase_id, 1 if male else 0, seat))

    def chatter(self, now):
        """With --chatter: every so many seconds the longest phrase is said
        at every seat, the person's too, so that all four speech bubbles
        show together and stay up. Answers when it is due next (None when
        off or before the seats are taken)."""
        period = self.args.chatter
        if not period or not self.t.in_hand and self.next_chatter is None and not self.t.seated:
            return None
        if self.next_chatter is None or now >= self.next_chatter:
            for seat, player in enumerate(self.t.players):
                self.phrase(seat, LONGEST_PHRASE, player.sex == "1")
            self.next_chatter = now + period
        return self.next_chatter

    def maybe_phrase(self, seat, rng):
        """Now and then a scripted player says a quick phrase; each says one
        on its first move at the table."""
        if seat not in self.greeted or rng.random() < PHRASE_CHANCE:
            self.greeted.add(seat)
            player = self.t.players[seat]
            self.phrase(seat, rng.randrange(PHRASE_COUNT), player.sex == "1")

    def props_data(self):
        body = b"\x00" + struct.pack("<III", self.ingots, 0, 0) + b"\x00"
        body += bytes([len(self.props)])
        for prop, count in sorted(self.props.items()):
            body += struct.pack("<II", prop, count)
        return body + b"\x00"

    def use_answer(self, prop, count):
        """The answer to a prop's use: refused (result 1) when the person
        holds none and cannot buy one, else the use with its cost."""
        held = self.props.get(prop, 0)
        cost = 0
        if prop != BUGLE and held < count:
            cost = 10 * (count - held)
            if cost > self.ingots:
                self.s.log(event="prop-refused", prop=prop)
                return struct.pack("<BIII", 1, prop, 0, 0) + text_field("元宝不足")
            self.ingots -= cost
            self.props[prop] = count
        if prop != BUGLE:
            self.props[prop] -= count
            if self.props[prop] <= 0:
                del self.props[prop]
        self.s.log(event="prop-used", prop=prop, count=count, ingots=cost)
        return struct.pack("<BIII", 0, prop, count, cost) + text_field("")

    # --- Receiving ---------------------------------------------------------
    def take(self, command, body):
        """Handles a room request; True when it was one."""
        if command == CMD_CHATMSG:
            self.on_chat(body)
        elif command == CMD_REQPLAYERPROPSDATA:
            self.s.send(CMD_RESPPLAYERPROPSDATA, self.props_data())
        elif command == CMD_REQPLAYERPROPS:
            self.on_prop_on_player(body)
        elif command == CMD_REQUSEPROPS:
            self.on_use_props(body)
        elif command == CMD_REQSIGNUP:
            self.on_change_seat()
        else:
            return False
        return True

    def take_stream(self, sub_id, data):
        """Handles a room record of the game stream; True when it was one."""
        if sub_id != VIEW_QUICK_PHRASE:
            return False
        if len(data) != 12:
            self.t.refuse_record(sub_id, data, "a quick phrase of %d bytes" % len(data))
            return True
        phrase_id, male, seat = struct.unpack("<iii", data)
        if seat != self.t.person:
            self.t.refuse_record(sub_id, data, "a quick phrase for another seat")
        elif not 0 <= phrase_id < PHRASE_COUNT:
            self.t.refuse_record(sub_id, data, "no quick phrase %d" % phrase_id)
        else:
            self.phrase(seat, phrase_id, male == 1)
        return True

    def on_chat(self, body):
        """The person's chat line goes back to every player, the person
        included, with the person as its sender."""
        if len(body) < 13:
            self.s.log(event="chat-refused", body=body.hex())
            return
        text = read_text(body, 13)
        if text is None or len(text[0]) > CHAT_TEXT_LIMIT:
            self.s.log(event="chat-refused", body=body.hex())
            return
        colour = struct.unpack_from("<I", body, 1)[0]
        self.s.log(event="chat", text=text[0].decode("gbk", "replace"))
        self.chat(self.t.me.nid, text[0], colour)

    def on_prop_on_player(self, body):
        # Window value, room value, prop id, target bid, target nid, u64
        # number, own count, mode, text.
        if len(body) < 33:
            self.s.log(event="prop-refused", body=body.hex())
            return
        _, _, prop, bid, nid = struct.unpack_from("<IIIII", body)
        if struct.pack("<II", bid, nid) != self.t.person_id():
            self.s.log(event="prop-refused", reason="a prop on another player", prop=prop)
            self.s.send(CMD_RESPUSEPROPS, struct.pack("<BIII", 1, prop, 0, 0) + text_field(""))
            return
        self.s.send(CMD_RESPUSEPROPS, self.use_answer(prop, 1))
        self.s.send(CMD_RESPPLAYERPROPSDATA, self.props_data())

    def on_use_props(self, body):
        if len(body) < 8:
            self.s.log(event="prop-refused", body=body.hex())
            return
        prop = struct.unpack_from("<I", body)[0]
        self.s.send(CMD_RESPUSEPROPS, self.use_answer(prop, 1))
        self.s.send(CMD_RESPPLAYERPROPSDATA, self.props_data())

    def on_change_seat(self):
        """The change-seat request: between hands the scripted players take
        other seats; during a hand it is refused. Either way a system line
        says what happened."""
        if self.t.in_hand:
            self.s.send(CMD_RESPSIGNUP, struct.pack("<BBIIBII", 2, 0, 0, 0, 0, 0, 0))
            self.system_line("【系统提示】牌局进行中，不能换座")
            return
        self.t.rotate_scripted_seats()
        self.s.send(CMD_RESPSIGNUP, struct.pack("<BBIIBII", 0, 0, 0, 0, 0, 0, 0))
        self.system_line("【系统提示】牌友们换了座位")
        self.s.log(event="change-seat")

    def system_line(self, text):
        """A system line in the person's chat (the CO text command)."""
        self.t.stream(0, ("CO=>" + text).encode("gbk") + b"\x00")
