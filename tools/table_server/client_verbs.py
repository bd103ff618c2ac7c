"""The scenario files' table verbs (upper case), run against the real client.

The table client's in-process runner reads the same files; here the server
sends the game messages and reaches the client's screen through its
automation channel (--automation PATH, the client's VM_AUTOMATION):
  OWN SEAT                 the own player's server seat (informational)
  S ID HEX                 a game message from the server
  ANIM_END KEYWORD         nothing: the client's animations end in their time
  CLICK_TILE 0xNN          a click on that tile of the own hand
  CLICK KEYWORD [tile 0xNN]  a click on a control (or its tile)
  POINT KEYWORD [tile 0xNN]  the mouse rests on a control (or its tile)
  ACT pass|win|declare|trust 0|1|meld TYPE ...  a click on the action button
  EXPECT C ID [HEX]        the client's next game message (heartbeats skipped)
  EXPECT NO_C              no game message from the client for a moment
  EXPECT STATE FIELD [SEAT] TEXT  a line of the table state's text export
  EXPECT ENDPANEL TEXT     a text the end panel shows
  EXPECT ENDROW TEXT...    one line of the end panel, its texts left to right
  EXPECT NO_ENDPANEL       the end panel is not on screen
  EXPECT UI 50 KEYWORD SHOWN ...  the control's visibility
  EXPECT TILES KEYWORD ...  the tiles a hand row shows, "(NN)" in the
                           alternate set, "|" before its single-tile row
Expectations the channel cannot see (other UI commands, AREA, EFFECT,
REFUSED) are noted in the transcript and skipped.
"""

import struct
import subprocess
import time

import automation
import time_scale

OWN_AREA = "KW_PLAYER_MAH_1"
BUTTONS = {"pass": "KW_ACT_BTN_CANCEL", "win": "KW_ACT_BTN_HU", "declare": "KW_ACT_BTN_WAIT"}
MELD_BUTTONS = {1: "KW_ACT_BTN_CHOW", 2: "KW_ACT_BTN_PUNG", 3: "KW_ACT_BTN_KONG", 4: "KW_ACT_BTN_KONG",
                5: "KW_ACT_BTN_KONG"}
# How long the client's screen may take to show what a verb waits for:
# generous, as a busy machine is slow (and stretched on a slow run); only a
# fault reaches it.
SETTLE_SECONDS = time_scale.scaled(60.0)
QUIET_SECONDS = 0.3


def register(verbs, wire):
    """Adds the verbs to the server's table; `wire` is the server module."""

    def channel(s):
        if getattr(s, "channel", None) is None:
            if not s.args.automation:
                raise wire.SetupError("table verbs need --automation PATH (the client's VM_AUTOMATION)")
            try:
                s.channel = automation.Channel(s.args.automation)
            except automation.ChannelError as error:
                raise wire.ScenarioFailure(str(error))
        return s.channel

    def ask(s, action):
        try:
            return action(channel(s))
        except automation.ChannelError as error:
            raise wire.ScenarioFailure(str(error))

    def until(s, describe, check):
        """Polls the client's screen until check answers None (met) or the
        time is up; the failure carries the last answer."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while True:
            got = ask(s, check)
            if got is None:
                return
            if time.monotonic() > deadline:
                raise wire.ScenarioFailure("%s: %s" % (describe, got))
            time.sleep(0.05)

    def gesture(s, keyword, tile, click=True):
        """A click (or the mouse resting) on the control or its tile: through
        the channel, or with --x-clicks as real X input by xdotool at the
        centre of the rectangle the channel reports."""
        if not s.args.x_clicks:
            return ask(s, lambda c: c.click(keyword, tile) if click else c.point(keyword, tile))
        left, top, width, height = ask(s, lambda c: c.rect(keyword, tile))
        command = ["xdotool", "mousemove", str(left + width // 2), str(top + height // 2)]
        if click:
            command += ["click", "1"]
        s.log(note=" ".join(command))
        try:
            done = subprocess.run(command, timeout=10).returncode
        except (OSError, subprocess.TimeoutExpired) as error:
            raise wire.ScenarioFailure("%s: %s" % (" ".join(command), error))
        if done != 0:
            raise wire.ScenarioFailure("%s: exit %d" % (" ".join(command), done))

    def game_frame(s, timeout):
        """The client's next game-stream record (sub-id, data); heartbeats
        and other commands are passed over."""
        deadline = time.monotonic() + timeout
        while True:
            got = s.read_frame(max(0.0, deadline - time.monotonic()))
            if got is None:
                return None
            command, body = got
            if command == wire.CMD_GAME_TOSERVER and len(body) >= 4:
                sub_id, size = struct.unpack_from("<HH", body)
                return sub_id, body[4:4 + size]

    def verb_own(s, words):
        s.own_seat = int(words[0])

    def verb_s(s, words):
        s.send(wire.CMD_GAME_TOCLIENT, wire.stream_record(int(words[0], 0), wire.parse_hex(words[1:])))

    def verb_anim_end(s, words):
        s.log(note="ANIM_END %s: the client's animation ends in its own time" % " ".join(words))

    def verb_click_tile(s, words):
        gesture(s, OWN_AREA, int(words[0], 16))

    def target(words):
        """KEYWORD [tile 0xNN] into the keyword and the tile (None: the control)."""
        return words[0], int(words[2], 16) if len(words) > 2 and words[1] == "tile" else None

    def verb_click(s, words):
        gesture(s, *target(words))

    def verb_point(s, words):
        gesture(s, *target(words), click=False)

    def verb_act(s, words):
        what = words[0]
        if what == "meld":
            button = MELD_BUTTONS.get(int(words[1]))
        elif what == "trust":
            button = "KW_BTN_TRUST" if words[1] == "1" else "KW_BTN_NOT_TRUST"
        else:
            button = BUTTONS.get(what)
        if button is None:
            raise wire.SetupError("ACT %s has no button to click" % " ".join(words))
        until(s, "%s is not shown" % button,
              lambda c: None if c.dump(button)["visible"].get(button) == "1" else "hidden")
        gesture(s, button, None)

    def expect_c(s, words):
        want_id = int(words[0], 0)
        want = wire.parse_hex(words[1:]) if len(words) > 1 else None
        got = game_frame(s, s.args.timeout)
        if got is None:
            raise wire.ScenarioFailure("expected game message %d, got %s" % (
                want_id, "a close" if s.peer_closed else "nothing"))
        if got[0] != want_id or (want is not None and got[1] != want):
            raise wire.ScenarioFailure("expected game message %d %s, got %d %s" % (
                want_id, "" if want is None else want.hex(), got[0], got[1].hex()))

    def expect_no_c(s, words):
        got = game_frame(s, QUIET_SECONDS)
        if got is not None:
            raise wire.ScenarioFailure("expected no game message, got %d %s" % (got[0], got[1].hex()))

    def expect_state(s, words):
        want = " ".join(words)

        def check(c):
            lines = c.dump()["state"]
            if want in lines:
                return None
            field = [l for l in lines if l.split(" ")[:len(words) - 1] == words[:-1]]
            return "state is %s" % (field or lines or "not exported")
        until(s, "expected state %s" % want, check)

    def end_panel(s, describe, holds):
        """Waits until the end panel's dump holds; the transcript keeps what
        the panel showed and where it stood on the screen."""
        seen = {}

        def check(c):
            seen.update(c.dump())
            return None if holds(seen) else seen["endrows"]
        until(s, describe, check)
        texts = seen["endpanel_at"]
        s.log(event="end-panel", rect=seen.get("endpanel_rect"), headline=texts[0][:2] if texts else None,
              rows=seen["endrows"])

    def expect_endpanel(s, words):
        want = " ".join(words)
        end_panel(s, "expected the end panel to show %s" % want, lambda d: any(want in t for t in d["endpanel"]))

    def expect_endrow(s, words):
        """The texts on one line of the panel are exactly the words: the
        headline with its fan lines, or a score row (name, gain, score)."""
        end_panel(s, "expected an end panel line %s" % " ".join(words), lambda d: words in d["endrows"])

    def expect_no_endpanel(s, words):
        until(s, "expected no end panel", lambda c: None if not c.dump()["endpanel"] else c.dump()["endpanel"])

    def expect_tiles(s, words):
        want = " ".join(words[1:])
        until(s, "expected %s to show %s" % (words[0], want),
              lambda c: None if c.dump(words[0])["tiles"].get(words[0]) == want
              else c.dump(words[0])["tiles"].get(words[0], "no hand row"))

    def expect_ui(s, words):
        code, keyword = int(words[0]), words[1]
        if code != 50 or len(words) < 3:
            s.log(note="EXPECT UI %s: not seen through the channel" % " ".join(words))
            return
        until(s, "%s shown should be %s" % (keyword, words[2]),
              lambda c: None if c.dump(keyword)["visible"].get(keyword) == words[2]
              else c.dump(keyword)["visible"].get(keyword))

    expectations = {"C": expect_c, "NO_C": expect_no_c, "STATE": expect_state, "ENDPANEL": expect_endpanel,
                    "ENDROW": expect_endrow, "NO_ENDPANEL": expect_no_endpanel, "TILES": expect_tiles,
                    "UI": expect_ui}

    def verb_expect(s, words):
        handler = expectations.get(words[0])
        if handler is None:
            s.log(note="EXPECT %s: not seen through the channel" % " ".join(words))
            return
        handler(s, words[1:])

    verbs.update({"OWN": verb_own, "S": verb_s, "ANIM_END": verb_anim_end, "CLICK_TILE": verb_click_tile,
                  "CLICK": verb_click, "POINT": verb_point, "ACT": verb_act, "EXPECT": verb_expect})
