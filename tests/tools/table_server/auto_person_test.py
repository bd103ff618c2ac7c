"""The automated person answers an offer only once the client shows it: the
server writes the offer and asks at once, while the client may not have
read it yet, and a click the client takes before the offer does nothing."""

import unittest

import table_fixture  # noqa: F401 (the server's folder on the path)

import auto_person
import automation

HAND = [0x11, 0x12, 0x15, 0x19, 0x23, 0x27, 0x31, 0x33, 0x36, 0x41, 0x42, 0x51, 0x52]


class LaggingScreen:
    """The client's screen through its channel: the offer (mask, the own
    turn's drawn tile, the buttons) shows from the `lag`-th dump on. A
    click before that is lost; one on a tile the screen lacks is an error."""

    def __init__(self, lag, mask, drawn=None, buttons=()):
        self.lag, self.mask, self.drawn, self.buttons = lag, mask, drawn, buttons
        self.dumps = 0
        self.clicks = []   # (keyword, tile, whether the offer showed)

    def shows(self):
        return self.dumps >= self.lag

    def dump(self, *keywords):
        self.dumps += 1
        state = ["hand 0 " + "'".join(str(t) for t in HAND), "current %d" % (0 if self.drawn else 1)]
        if self.shows():
            state += ["offer 0 %d" % self.mask] + (["drawn 0 %d" % self.drawn] if self.drawn else [])
        visible = {k: "1" if self.shows() and k in self.buttons else "0" for k in keywords}
        return {"visible": visible, "state": state}

    def click(self, keyword, tile=None):
        held = HAND + ([self.drawn] if self.shows() and self.drawn else [])
        if tile is not None and tile not in held:
            raise automation.ChannelError("no tile %02x in %s" % (tile, keyword))
        self.clicks.append((keyword, tile, self.shows()))
        return ["ok"]


class AnswerOnceShown(unittest.TestCase):
    def test_each_answer_waits_for_the_offer_on_the_screen(self):
        rows = [
            # (what, screen, own turn, tile to discard, the click wanted)
            ("the own turn's drawn tile, one alike already held", LaggingScreen(3, 2, drawn=0x15), True, 0x15,
             (auto_person.OWN_AREA, 0x15)),
            ("a claim passed", LaggingScreen(3, 9, buttons=(auto_person.PASS_BUTTON,)), False, 0,
             (auto_person.PASS_BUTTON, None)),
            ("a win taken", LaggingScreen(3, 18, drawn=0x52, buttons=(auto_person.WIN_BUTTON,)), True, 0x52,
             (auto_person.WIN_BUTTON, None)),
        ]
        for what, screen, own_turn, tile, wanted in rows:
            with self.subTest(what):
                person = auto_person.AutoPerson(screen)
                person.on_offer(screen.mask, own_turn, tile)
                self.assertEqual(screen.clicks, [wanted + (True,)])
                self.assertEqual(person.problems, [])


if __name__ == "__main__":
    unittest.main()
