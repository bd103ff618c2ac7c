"""Drives the headless client of scripts/overlap-shots.sh through its
automation channel and saves what lies over the table at each size of the
screen lint: the own turn with the side panel lowered and raised (its chat
page), then at 1024x738 the first claim offer, trust on and the emotion
picker, then the first hand's settlement at each size. The table server
says a phrase at every seat each second, so each of these pictures waits for
all four speech bubbles.

With --match (a tournament whose rest runs out, the person's seat played
by the server) it saves the round's end and the rest's end banners over the
last hand's settlement at 1024x738; the client then closes by itself.

    overlap_shots.py SOCKET FOLDER [--match]
"""

import os
import sys
import time

from automation import Channel

SIZES = ((1024, 738), (1232, 776), (1600, 1000), (1024, 680))
BUBBLES = ("QP_SPEAK_0", "QP_SPEAK_1", "QP_SPEAK_2", "QP_SPEAK_3")
OWN_SEAT = 0


def until(channel, what, check, keywords=(), seconds=120):
    deadline = time.monotonic() + seconds
    while True:
        dump = channel.dump(*keywords)
        if check(dump):
            return dump
        if time.monotonic() > deadline:
            raise SystemExit("overlap_shots: gave up waiting for %s" % what)
        time.sleep(0.05)


def own_line(dump, name):
    """The words after "NAME 0" in the table state's lines (the own seat
    is server seat 0), or None when there is no such line."""
    for line in dump["state"]:
        words = line.split()
        if words[:2] == [name, str(OWN_SEAT)]:
            return words[2:]
    return None


def resize(channel, width, height):
    channel.ask("size %d %d" % (width, height))
    seen = "ok %dx%d " % (width, height)
    deadline = time.monotonic() + 60
    while not channel.ask("lint")[-1].startswith(seen):
        if time.monotonic() > deadline:
            raise SystemExit("overlap_shots: the window did not take %dx%d" % (width, height))
        time.sleep(0.02)


def shoot(channel, folder, name):
    until(channel, "a bubble at every seat", lambda d: all(d["visible"].get(b) == "1" for b in BUBBLES), BUBBLES)
    path = os.path.join(folder, name + ".png")
    channel.shot(path)
    faults = [line[6:] for line in channel.ask("lint") if line.startswith("fault ")]
    print("%s: %s" % (name, "clean" if not faults else "; ".join(faults)), flush=True)


def claim_trust_and_emotions(channel, folder):
    """The claim offer on the screen: its picture at 1024x738 with the own
    bubble above the buttons, then trust on (the trust panel over the own
    hand) and the emotion picker opened from the chat page's column, each
    pictured and closed again."""
    resize(channel, 1024, 738)
    shoot(channel, folder, "claim_offer_1024x738")
    channel.ask("click KW_ACT_BTN_CANCEL")
    channel.click("KW_BTN_TRUST")
    until(channel, "the trust panel", lambda d: d["visible"].get("KW_TRUST_PANEL") == "1", ("KW_TRUST_PANEL",))
    shoot(channel, folder, "trust_1024x738")
    channel.click("KW_BTN_NOT_TRUST")
    until(channel, "trust off", lambda d: d["visible"].get("KW_TRUST_PANEL") != "1", ("KW_TRUST_PANEL",))
    # The chat tab is the current one (chosen at the start): raising the
    # panel shows its page.
    channel.click("BtnUp")
    until(channel, "the chat page", lambda d: d["visible"].get("ChatBox") == "1", ("ChatBox",))
    channel.click("KW_BTN_EMOTION")
    until(channel, "the emotion picker", lambda d: d["visible"].get("KW_EMOTION") == "1", ("KW_EMOTION",))
    shoot(channel, folder, "emotion_picker_1024x738")
    channel.click("KW_EMOTION")                # a face picked closes it
    until(channel, "the emotion picker closed", lambda d: d["visible"].get("KW_EMOTION") != "1", ("KW_EMOTION",))
    channel.click("BtnDrop")


def banners(channel, folder):
    """The tournament's banners in front of the last hand's settlement,
    which nobody takes away: the round's end, then the rest's end."""
    until(channel, "the sign-up button", lambda d: d["visible"].get("KW_BTN_MATCH_SIGN_UP") == "1",
          ("KW_BTN_MATCH_SIGN_UP",))
    channel.click("KW_BTN_MATCH_SIGN_UP")
    resize(channel, 1024, 738)
    for name, text in (("round_end_banner", "第一轮结束"), ("rest_over_banner", "休息时间已过")):
        until(channel, "the banner " + text,
              lambda d, t=text: "endpanel_rect" in d and t in d["texts"].get("KW_MATCH_MOVING_TEXT", ""),
              ("KW_MATCH_MOVING_TEXT",), 300)
        time.sleep(1.5)                         # faded in (30 frames)
        path = os.path.join(folder, name + "_1024x738.png")
        channel.shot(path)
        over = channel.dump("KW_MATCH_MOVING_TEXT")["under"].get("KW_MATCH_MOVING_TEXT", [])
        print("%s: %s" % (name, "under " + ", ".join(over) if over else "in front"), flush=True)


def main(argv):
    channel = Channel(argv[1], timeout=600)   # run.sh builds first
    folder = argv[2]
    if argv[3:] == ["--match"]:
        banners(channel, folder)
        return 0
    # The first hand waits for the start button, as for a person.
    until(channel, "the start button", lambda d: d["visible"].get("KW_BTN_START_GAME") == "1", ("KW_BTN_START_GAME",))
    channel.click("KW_BTN_START_GAME")
    until(channel, "the deal", lambda d: own_line(d, "drawn") is not None and len(own_line(d, "drawn")) == 1)
    # The chat tab chosen (which raises the panel), then lowered again: the
    # raise button shows it at each size.
    channel.click("BtnChatPanel")
    until(channel, "the raised panel", lambda d: d["visible"].get("BtnDrop") == "1", ("BtnDrop",))
    channel.click("BtnDrop")
    until(channel, "the lowered panel", lambda d: d["visible"].get("BtnUp") == "1", ("BtnUp",))
    for width, height in SIZES:
        resize(channel, width, height)
        shoot(channel, folder, "own_turn_%dx%d" % (width, height))
        channel.click("BtnUp")
        until(channel, "the raised panel", lambda d: d["visible"].get("BtnDrop") == "1", ("BtnDrop",))
        shoot(channel, folder, "panel_raised_%dx%d" % (width, height))
        channel.click("BtnDrop")
        until(channel, "the lowered panel", lambda d: d["visible"].get("BtnUp") == "1", ("BtnUp",))
    # Play the hand out: the drawn tile goes on each own turn, claims are
    # passed (the first one pictured first).
    claimed = False
    deadline = time.monotonic() + 300
    while True:
        if time.monotonic() > deadline:
            raise SystemExit("overlap_shots: the hand did not end")
        dump = channel.dump("KW_ACT_BTN_CANCEL")
        if "endpanel_rect" in dump:
            break
        if dump["visible"].get("KW_ACT_BTN_CANCEL") == "1":
            if not claimed:
                claim_trust_and_emotions(channel, folder)
                claimed = True
            else:
                channel.ask("click KW_ACT_BTN_CANCEL")
        else:
            drawn = own_line(dump, "drawn")
            if own_line(dump, "current") is not None and drawn is not None and len(drawn) == 1:
                channel.ask("click KW_PLAYER_MAH_1 tile 0x%02x" % int(drawn[0]))
        time.sleep(0.1)
    for width, height in SIZES:
        resize(channel, width, height)
        shoot(channel, folder, "end_panel_%dx%d" % (width, height))
    channel.ask("close")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
