"""Chat floods for the benchmarks: with --chat-flood N the scripted players
send N public chat lines at the start of every turn of the table, until
--chat-flood-lines lines have gone out. After each flood the server prints
"FLOOD <lines sent so far>" on its standard output, as it prints "HAND n".

The lines are what a busy room says: text of some length in the players'
colours, now and then an emotion picture, each line different.
"""

COLOURS = (0xFF000000, 0xFF2020C0, 0xFFC02020, 0xFF208020)
WORDS = ("好牌", "快点出牌吧", "这把要胡了", "哈哈", "再来一局", "手气不错", "别走啊")


def add_arguments(parser):
    parser.add_argument("--chat-flood", type=int, default=0, metavar="N",
                        help="play mode, for benchmarks: N chat lines at the start of every turn")
    parser.add_argument("--chat-flood-lines", type=int, default=10500, metavar="TOTAL",
                        help="play mode with --chat-flood: stop after this many lines")


def line_text(number):
    """The text of the flood's line `number` (from 0)."""
    words = " ".join(WORDS[(number + i) % len(WORDS)] for i in range(1 + number % 4))
    picture = " /%02de" % (number % 40) if number % 10 == 0 else ""
    return "%d %s%s" % (number, words, picture)


class ChatFlood:
    def __init__(self, table):
        self.t = table
        self.sent = 0

    def turn(self):
        a = self.t.args
        count = min(a.chat_flood, a.chat_flood_lines - self.sent)
        if count <= 0:
            return
        for _ in range(count):
            sender = self.t.players[1 + self.sent % 3]
            self.t.room.chat(sender.nid, line_text(self.sent), COLOURS[self.sent % len(COLOURS)])
            self.sent += 1
        print("FLOOD %d" % self.sent, flush=True)


def on_turn(table):
    """The hook at the start of each turn of the table (a no-op without
    --chat-flood)."""
    if table.args.chat_flood <= 0:
        return
    flood = getattr(table, "chat_flood", None)
    if flood is None:
        flood = table.chat_flood = ChatFlood(table)
    flood.turn()
