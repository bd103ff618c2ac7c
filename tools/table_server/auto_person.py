"""The person's seat of the play mode played through the client's screen.

With --auto-person the server clicks for the person through the client's
automation channel, as a person would: a win offered is taken, on its own
turn the drawn tile (else the scripted seats' choice) is discarded, every
other claim is passed. Each answer waits until the client shows the offer
(its table state in the channel's dump): a click the client takes before
the offer has reached it does nothing. After each hand it reads the end
panel's headline and presses the start button, which must be shown and
reachable. The first hand is asked for the same way: the start button the
room shows on the empty table, pressed once it shows.

A window closed under it (the program ended: its channel closed) ends the
run as the person leaving does (ScreenGone), not as a fault.
"""

import time

import automation
import time_scale

OWN_AREA = "KW_PLAYER_MAH_1"
WIN_BUTTON = "KW_ACT_BTN_HU"
PASS_BUTTON = "KW_ACT_BTN_CANCEL"
START_BUTTON = "KW_BTN_START_GAME"
# How long the screen may take to catch up: generous, as a busy machine is
# slow (and stretched on a slow run); only a fault reaches it.
WAIT_SECONDS = time_scale.scaled(60.0)
WIN = 16                  # the offer's win bit


class ScreenGone(Exception):
    """The program's channel closed: the person closed the window."""


def table_counts(state):
    """What the dump's table state lines show of the table as a whole: the
    wall's count, and the discards and melds of all seats."""
    wall, discards, melds = None, 0, 0
    for line in state:
        words = line.split()
        if words[:1] == ["wall"] and len(words) > 1:
            wall = int(words[1])
        elif words[:1] == ["discards"] and len(words) > 2:
            discards += len([t for t in words[2].partition(";")[2].split("'") if t])
        elif words[:1] == ["melds"] and len(words) > 2:
            melds += len([m for m in words[2].split(",") if m])
    return wall, discards, melds


def seat_view(state, seat):
    """What the dump's table state lines show of the seat: the offered
    mask, whether the seat is on turn, and its tiles (hand and drawn)."""
    offer, current, tiles = 0, None, []
    for line in state:
        words = line.split()
        if words[:2] == ["offer", str(seat)] and len(words) > 2:
            offer = int(words[2])
        elif words[:1] == ["current"] and len(words) > 1:
            current = int(words[1])
        elif words[:2] in (["hand", str(seat)], ["drawn", str(seat)]) and len(words) > 2:
            tiles += [int(t) for t in words[2].split("'") if t]
    return offer, current == seat, tiles


class AutoPerson:
    def __init__(self, channel, shots=None, seat=0):
        self.channel = channel
        self.shots = shots
        self.seat = seat
        self.problems = []

    def _retry(self, what, action, seconds=WAIT_SECONDS, required=True):
        """Repeats the action while the screen has not caught up yet; a
        required one that never succeeds is a problem of the run."""
        deadline = time.monotonic() + seconds
        while True:
            try:
                return action()
            except automation.ChannelGone as error:
                raise ScreenGone(str(error))
            except automation.ChannelError as error:
                if time.monotonic() > deadline:
                    if required:
                        self.problems.append("%s: %s" % (what, error))
                    return None
                time.sleep(0.05)

    def _shown(self, keyword):
        return self.channel.dump(keyword)["visible"].get(keyword) == "1"

    def press(self, keyword, seconds=WAIT_SECONDS, required=True):
        def action():
            if not self._shown(keyword):
                raise automation.ChannelError("%s is not shown" % keyword)
            return self.channel.click(keyword)
        return self._retry("press %s" % keyword, action, seconds, required)

    def expect_shown(self, *keywords):
        """One of the controls comes on screen; answers which (None and a
        problem of the run when none does)."""
        def action():
            shown = [k for k in keywords if self._shown(k)]
            if not shown:
                raise automation.ChannelError("none of %s is shown" % ", ".join(keywords))
            return shown[0]
        return self._retry("show %s" % " or ".join(keywords), action)

    def offer_shown(self, mask, own_turn, discard):
        """Whether the client shows the offer: its mask for the seat and, on
        the own turn, the seat on turn holding a full hand with the tile to
        play (an earlier turn's mask may still stand until the next)."""
        offer, on_turn, tiles = seat_view(self.channel.dump()["state"], self.seat)
        if offer != mask:
            return False
        return not own_turn or (on_turn and len(tiles) % 3 == 2 and discard in tiles)

    def await_table(self, wall, discards, melds):
        """Waits until the client shows the table as the server has sent it:
        the wall's count and the discards and melds of all seats."""
        wanted = (wall, discards, melds)

        def caught_up():
            shown = table_counts(self.channel.dump()["state"])
            if shown != wanted:
                raise automation.ChannelError("the screen shows wall, discards, melds %s, not %s" % (shown, wanted))
            return True
        self._retry("the table caught up", caught_up)

    def on_offer(self, mask, own_turn, discard):
        """Answers the offer on the screen once the client shows it;
        `discard` is the tile to play on the person's own turn."""
        if not mask:
            return

        def shown():
            if not self.offer_shown(mask, own_turn, discard):
                raise automation.ChannelError("the offer %d is not on the screen" % mask)
            return True
        if not self._retry("offer %d shown" % mask, shown):
            return
        if mask & WIN:
            self.press(WIN_BUTTON)
        elif own_turn:
            self._retry("discard %02x" % discard, lambda: self.channel.click(OWN_AREA, discard))
        else:
            self.press(PASS_BUTTON)

    def after_hand(self, number, headline):
        """Checks that the end panel shows the headline, saves a picture of
        it when asked, and presses the start button."""
        def action():
            texts = self.channel.dump()["endpanel"]
            if not any(t.startswith(headline) for t in texts):
                raise automation.ChannelError("the end panel shows %s, not %s" % (texts, headline))
            return texts
        texts = self._retry("end panel of hand %d" % number, action)
        if self.shots and texts is not None:
            self._retry("picture", lambda: self.channel.shot("%s/hand%02d.png" % (self.shots, number)))
        # The start button, shown over the settlement, asks for the next hand.
        self.press(START_BUTTON)
        return texts
