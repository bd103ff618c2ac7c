"""A person at an X display: plays hands of the play mode with real X clicks.

It reads the screen through the client's automation channel (`dump` for
the buttons shown and the table state, `rect` for where to click) and
clicks with xdotool, as a person with a mouse would: the start button the
table shows before its first hand (shot while it waits), a win when the win
button shows, the first pung offered, the first chow offered (several
choices open a list, whose first choice is taken), other claims passed, on
its own turn the drawn tile, after the settlement the start button. Each click
waits for its effect in the channel's dump before the next, never for a
fixed time; --seconds is the run's one deadline. It saves screenshots
(tools/x_screenshot) at the moments worth looking at.

With --tour it then opens the screens worth a look and saves each: the
chat tab, a line typed and sent, a line whose commas fall where the chat's
rows end, the emotion picker, the quick-phrase menu, the player menu (a
right click on a name of the player list, then the mouse on its first
entry), a tip, the prop tip and a prop used, the players and history tabs,
the blog dialog, the window resized by the title bar's maximise or restore
button and back, at each size the trust button above the raised side panel,
and trust taken there with a click and given back. Each shot waits until
the screen shows the change. After the first hand's settlement it shoots
the mouse on the own hand under it and the settings box opened over it.

With --match N it plays tournaments instead (run.sh --match): signs up,
plays, shoots the round's end banners rising in front of the last
settlement in the restored window (1024x738), the rest clock counting
down and presses 继续, shoots the diploma or failure panel over the last
settlement and then 开始's clearing of it, and goes on to the next
tournament until each was seen: after the first result by 报名 under it
(the next tournament shown at once, shot), after the others by 继续 (the
next sign-up shot once); then the
tournament list in the window resized by the title bar's button, 离开, and
a shot of the close countdown.

With --countdown it plays the hands of a run the server ends (run.sh
--hands N) and shoots the settlement while the client counts down to its
close, then a chat line sent in the countdown (the chat says it was not
sent); with --lost-link, of a run whose link the server drops (run.sh
--drop-link N), it plays until the chat says the connection was lost and
shoots the table then and two seconds on. Both wait for the client to close.

    x_person.py SOCKET SHOTS_DIR [--hands N] [--screenshot PROGRAM] [--close] [--tour] [--match N]
                [--countdown | --lost-link]
"""

import argparse
import os
import subprocess
import sys
import time

import automation

OWN_SEAT = 0
DISCARD = 2                   # the offer's discard bit
DOUBLE_CLICK_SECONDS = 0.6    # above SDL's 500 ms double-click time
BUTTONS = ("KW_ACT_BTN_HU", "KW_ACT_BTN_PUNG", "KW_ACT_BTN_CHOW", "KW_ACT_BTN_CANCEL", "KW_BTN_START_GAME")
# A chat line whose commas fall where the rows end: the 14th character
# after "me说:" at the room column's width (188 pixels) and the 17th at the
# chat page's (225); each comma stays at its row's end.
COMMA_LINE = "今天和大家一起打牌真是开心，谢谢，祝大家好运！"
MATCH_KEYWORDS = BUTTONS + ("KW_BTN_MATCH_SIGN_UP", "KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_LI_KAI",
                            "KW_MATCH_REST_TIME", "KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE", "KW_MATCH_NORMAL")
LOST_LINE = "与游戏服务器连接断开"
COUNTDOWN_LINE = "自动关闭倒计时,剩余%d秒"
NOT_SENT_LINE = "聊天信息没有发出"
SIGNED_UP_LINE = "您已报名"


def saved_pictures():
    """The .jpg files on the desktop and in the home folder."""
    home = os.path.expanduser("~")
    found = set()
    for folder in (os.environ.get("XDG_DESKTOP_DIR", ""), os.path.join(home, "Desktop"), home):
        if folder and os.path.isdir(folder):
            found.update(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".jpg"))
    return found


class XPerson:
    def __init__(self, channel, shots, screenshot, seconds):
        self.channel = channel
        self.shots = shots
        self.screenshot = screenshot
        self.claimed = False
        self.chowed = False
        self.deadline = time.monotonic() + seconds
        self.clicked_hand = None    # the own hand when a tile was clicked, until it changes

    def click(self, keyword, tile=None):
        x, y, w, h = self.channel.rect(keyword, tile)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)

    def shot(self, name):
        path = os.path.join(self.shots, "play_%s.png" % name)
        subprocess.run([self.screenshot, path], check=True, stdout=subprocess.DEVNULL)
        print("x_person: %s" % path, flush=True)
        return path

    def grab(self):
        """The screen's picture now, as bytes."""
        path = os.path.join(self.shots, ".grab.png")
        subprocess.run([self.screenshot, path], check=True, stdout=subprocess.DEVNULL)
        with open(path, "rb") as f:
            data = f.read()
        os.remove(path)
        return data

    def shot_after(self, name, action):
        """Does the action, waits until the screen differs from before it,
        then saves the shot."""
        before = self.grab()
        action()
        while self.grab() == before:
            if time.monotonic() > self.deadline:
                raise TimeoutError("x_person: the screen never changed for %s" % name)
            time.sleep(0.05)
        return self.shot(name)

    def xdo(self, *words):
        subprocess.run(["xdotool"] + [str(w) for w in words], check=True)

    def shown_now(self, keyword):
        return self.channel.dump(keyword)["visible"].get(keyword) == "1"

    def tour(self):
        """The screens worth a look, one shot each."""
        # The tour starts on a dealt table, so that its shots show a hand in
        # play rather than the next deal starting under them.
        if "KW_BTN_START_GAME" in self.shown(self.channel.dump(*BUTTONS)):
            self.click("KW_BTN_START_GAME")
        self.until("the deal before the tour",
                   lambda d: "KW_BTN_START_GAME" not in self.shown(d) and self.hand_size(d) >= 13)
        self.shot_after("50_chat_tab", lambda: self.click("BtnChatPanel"))
        self.chat_page_line()
        self.chat_comma_line()
        self.emotion_picker()
        self.shot_after("51_phrase_menu", lambda: self.click("SpeakMenu"))
        self.phrase_highlight()
        # A second press on the same spot within the double-click time is a
        # double click, which a button takes as no click (as on the desktop
        # the design comes from): a person clicks again a moment later.
        time.sleep(DOUBLE_CLICK_SECONDS)
        self.shot_after("52_phrase_menu_closed", lambda: self.click("SpeakMenu"))
        x, y, w, h = self.channel.rect("KW_USER_LIST")
        # The second row of the list (the header and the own row above it).
        self.shot_after("53_player_menu", lambda: self.xdo("mousemove", x + 40, y + 44, "click", 3))
        self.until("the player menu", lambda d: d["visible"].get("KW_FWMENU") == "1", ("KW_FWMENU",))
        mx, my, mw, mh = self.channel.rect("KW_FWMENU")
        self.shot_after("54_player_menu_hover", lambda: self.xdo("mousemove", mx + mw // 2, my + 11))
        tx, ty, tw, th = self.channel.rect("KW_TITLE_TEXT")
        self.shot_after("55_player_menu_closed", lambda: self.xdo("mousemove", tx + 20, ty + 10, "click", 1))
        bx, by, bw, bh = self.channel.rect("KW_PROP_VIEW_BTN_MORE")
        self.xdo("mousemove", bx + bw // 2, by + bh // 2)
        self.until("the tip", lambda d: d["visible"].get("KW_FW_TIP") == "1", ("KW_FW_TIP",))
        self.shot("56_tip")
        cx, cy, cw, ch = self.channel.rect("KW_PROP_CASE_0")
        self.xdo("mousemove", cx + cw // 2, cy + ch // 2)
        self.until("the prop tip", lambda d: d["visible"].get("KW_PROP_TIP_NAME") == "1", ("KW_PROP_TIP_NAME",))
        self.shot("57_prop_tip")
        count = self.channel.dump("KW_PROP_CASE_CNT")["texts"].get("KW_PROP_CASE_CNT")
        self.xdo("click", 1)
        self.until("the prop used", lambda d: d["texts"].get("KW_PROP_CASE_CNT") != count, ("KW_PROP_CASE_CNT",))
        self.shot("58_prop_used")
        self.shot_after("59_players_tab", lambda: self.click("BtnUserList"))
        self.shot_after("68_history_tab", lambda: self.click("BtnHistoryPanel"))
        # The shot button saves a picture on the desktop or in the home
        # folder; the tour takes away the one it made.
        before = saved_pictures()
        self.shot_after("60_blog_dialog", lambda: self.click("TitleBarBtnShot"))
        self.until("the blog dialog", lambda d: d["visible"].get("BlogEdit") == "1", ("BlogEdit",))
        for path in saved_pictures() - before:
            os.remove(path)
        ex, ey, ew, eh = self.channel.rect("BlogEdit")
        self.shot_after("61_blog_closed", lambda: self.xdo("mousemove", ex + ew - 20, ey + 18, "click", 1))
        # The title bar's maximise (or restore) button and back: the frame's
        # background follows the window; each shot is named by its size.
        self.resize("KW_TITLE_BAR_BTN_MAXIMIZE", "62_window")
        self.trust_above_raised_panel("44")
        self.resize("KW_TITLE_BAR_BTN_RESTORE", "63_window")
        self.trust_above_raised_panel("45")
        self.trust_from_raised_panel()

    def resize(self, button, name):
        """The title bar's maximise or restore button pressed: waits until
        the window took its new size and shoots it, named by the size."""
        start = self.channel.rect("KW_FW_BACK")
        x, y, w, h = self.channel.rect(button)
        self.xdo("mousemove", x + w // 2, y + h // 2, "click", 1)
        self.until("the window resized", lambda d: self.channel.rect("KW_FW_BACK") != start, ())
        return self.shot("%s_%dx%d" % ((name,) + self.channel.rect("KW_FW_BACK")[2:4]))

    def raised_with_trust(self):
        """The side panel raised and the trust button up (a seat the server
        put in trust, its clock run out during the tour, is taken back)."""
        if not self.shown_now("BtnDrop"):
            self.click("BtnUp")
            self.until("the raised panel", lambda d: d["visible"].get("BtnDrop") == "1", ("BtnDrop",))
        if self.shown_now("KW_BTN_NOT_TRUST"):
            self.click("KW_BTN_NOT_TRUST")
        self.until("the trust button", lambda d: d["visible"].get("KW_BTN_TRUST") == "1", ("KW_BTN_TRUST",))

    def trust_above_raised_panel(self, number):
        """The trust button above the raised side panel, named by the size."""
        self.raised_with_trust()
        self.shot("%s_trust_above_raised_panel_%dx%d" % ((number,) + self.channel.rect("KW_FW_BACK")[2:4]))

    def trust_from_raised_panel(self):
        """Trust taken with a click on its button above the raised panel (the
        trust panel over the own hand), then given back with 取消托管."""
        self.raised_with_trust()
        self.click("KW_BTN_TRUST")
        self.until("the trust panel", lambda d: d["visible"].get("KW_TRUST_PANEL") == "1", ("KW_TRUST_PANEL",))
        self.shot("46_trust_taken_from_raised_panel")
        self.click("KW_BTN_NOT_TRUST")
        self.until("trust given back", lambda d: d["visible"].get("KW_TRUST_PANEL") != "1", ("KW_TRUST_PANEL",))

    def chat_page_line(self):
        """A line typed into the chat page's own box, then sent with Enter:
        it comes back into the chat page."""
        line = "hello from the chat page"
        self.click("ChatBox")
        self.until("the chat page's box typed into",
                   lambda d: d["texts"].get("ChatBox") == line,
                   ("ChatBox",), lambda: self.xdo("type", "--delay", "20", line))
        self.shot("64_chat_typed")
        self.xdo("key", "Return")
        seen = self.until("the typed line in the chat", lambda d: any(line in c for c in d["chat"]), ())
        self.chat_on_screen(seen)
        self.shot("65_chat_sent")

    def chat_comma_line(self):
        """A line whose commas fall where the rows of both chat views end
        (COMMA_LINE), typed into the chat page's box (the keyboard's text,
        as an input method gives it) and sent with Enter: no row of either
        view begins with a comma."""
        self.click("ChatBox")
        self.until("the chat page's box typed into",
                   lambda d: d["texts"].get("ChatBox") == COMMA_LINE,
                   ("ChatBox",), lambda: self.channel.type(COMMA_LINE))
        self.xdo("key", "Return")
        seen = self.until("the comma line in the chat", lambda d: any(COMMA_LINE in c for c in d["chat"]), ())
        self.chat_on_screen(seen)
        self.shot("67_chat_comma_line")

    def emotion_picker(self):
        """The room's emotion button: the picker over the room's column, its
        grid's right edge inside the window's frame; a click on the title
        closes it."""
        self.shot_after("69_emotion_picker", lambda: self.click("KW_BTN_EMOTION"))
        self.until("the emotion picker", lambda d: d["visible"].get("KW_EMOTION") == "1", ("KW_EMOTION",))
        tx, ty, tw, th = self.channel.rect("KW_TITLE_TEXT")
        self.xdo("mousemove", tx + 20, ty + 10, "click", 1)
        self.until("the emotion picker closed", lambda d: d["visible"].get("KW_EMOTION") != "1", ("KW_EMOTION",))

    def mouse_on_settled_hand(self):
        """The mouse on a tile of the own hand while the settlement shows:
        the hand is over, no tile rises. Shot two frames after the move."""
        hand = self.seat_field(self.channel.dump(), "hand")
        tiles = [int(t) for t in hand[0].split("'") if t] if hand else []
        if not tiles:
            return
        x, y, w, h = self.channel.rect("KW_PLAYER_MAH_1", tiles[len(tiles) // 2])
        before = self.channel.dump()["frames"][0]
        self.xdo("mousemove", x + w // 2, y + h - 10)
        self.until("two frames after the mouse moved", lambda d: d["frames"][0] >= before + 2, ())
        self.shot("16_hand1_end_panel_mouse_on_hand")

    def settings_over_settlement(self):
        """The settings box opened over the settlement lies in front of it;
        cancelled again."""
        self.click("TitleBarBtnSetup")
        self.until("the settings box", lambda d: d["visible"].get("MessageBoxSet") == "1", ("MessageBoxSet",))
        self.shot("17_settings_over_settlement")
        self.click("SetBtnCancel")
        self.until("the settings box closed", lambda d: d["visible"].get("MessageBoxSet") != "1", ("MessageBoxSet",))

    def chat_on_screen(self, seen):
        """Waits, from a dump whose chat holds a new line, until the screen
        shows it: with the web engine, a frame of the chat's page drawn
        after it, then two of the program's frames begun (the second once
        the first has put that page on the window)."""
        chat = seen["frames"][1]
        if chat < 0:
            return  # our own view draws a line the frame it comes
        drawn = self.until("the chat's page drawn", lambda d: d["frames"][1] > chat, ())
        self.until("the chat's page on the window", lambda d: d["frames"][0] >= drawn["frames"][0] + 2, ())

    def phrase_highlight(self):
        """The mouse on the quick-phrase menu's third row: its highlight."""
        # The menu has no keyword: it opens left of the side panel, 176 px
        # below its top and never over the own hand (its crop is 170 x 120).
        px, py, pw, ph = self.channel.rect("VariousPanel")
        hx, hy, hw, hh = self.channel.rect("KW_PLAYER_MAH_1")
        top = min(py + 176, hy - 120) if hh > 0 else py + 176
        self.shot_after("66_phrase_highlight",
                        lambda: self.xdo("mousemove", px - 170 + 60, top + 2 + 18 * 2 + 9))

    def until(self, what, check, keywords=BUTTONS, act=None, seconds=None):
        """Polls the screen until check(dump) holds; the run's deadline is a
        fault. With seconds, a wait that long answers None instead."""
        deadline = self.deadline if seconds is None else min(self.deadline, time.monotonic() + seconds)
        while True:
            dump = self.channel.dump(*keywords)
            if check(dump):
                return dump
            if act is not None:
                act()
                act = None
            if time.monotonic() > deadline:
                if seconds is not None and deadline < self.deadline:
                    return None
                raise TimeoutError("x_person: gave up waiting for %s" % what)
            time.sleep(0.05)

    @staticmethod
    def shown(dump):
        return {k for k, v in dump["visible"].items() if v == "1"}

    @staticmethod
    def seat_field(dump, field, seat=OWN_SEAT):
        """The words of a seat's line of the table state ([] when empty)."""
        for line in dump["state"]:
            words = line.split()
            if words[0] == field and words[1:2] == [str(seat)]:
                return words[2:]
        return []

    def own_hand(self, dump):
        return (tuple(self.seat_field(dump, "hand")), tuple(self.seat_field(dump, "drawn")))

    def hand_size(self, dump):
        hand = self.seat_field(dump, "hand")
        return len([t for t in hand[0].split("'") if t]) if hand else 0

    def answered(self, button, before):
        """A button's click taken: the button gone, or the table moved on."""
        return lambda d: button not in self.shown(d) or d["state"] != before["state"]

    def own_turn_tile(self, state):
        """The tile to discard when the table waits for the own seat and the
        client shows the discard offered (a click ahead of the offer does
        nothing), else None."""
        current, hand, drawn, offer = None, [], None, 0
        for line in state:
            words = line.split()
            if words[0] == "current" and len(words) > 1:
                current = int(words[1])
            elif words[1:2] != [str(OWN_SEAT)] or len(words) < 3:
                continue
            elif words[0] == "hand":
                hand = [int(t) for t in words[2].split("'") if t]
            elif words[0] == "drawn":
                drawn = int(words[2])
            elif words[0] == "offer":
                offer = int(words[2])
        if current != OWN_SEAT or not offer & DISCARD or (len(hand) + (1 if drawn else 0)) % 3 != 2:
            return None
        return drawn if drawn else hand[-1]

    def play(self, hands, lost=False):
        """Plays until the settlement of the last hand (with lost, until the
        chat says the connection was lost); answers the hands seen."""
        done = 0
        # The first hand waits for the person: the table shows the start
        # button, and no hand, until it is pressed.
        self.until("the start button before the first hand",
                   lambda d: "KW_BTN_START_GAME" in self.shown(d) and self.hand_size(d) == 0)
        self.shot("00_first_hand_waiting")
        self.click("KW_BTN_START_GAME")
        # The trust button shows from the start of the hand.
        self.until("the trust button", lambda d: d["visible"].get("KW_BTN_TRUST") == "1", ("KW_BTN_TRUST",))
        self.shot("01_first_deal")
        while time.monotonic() < self.deadline:
            dump = self.channel.dump(*BUTTONS)
            shown = self.shown(dump)
            if lost and any(LOST_LINE in line for line in dump["chat"]):
                return done
            if "KW_BTN_START_GAME" in shown:
                # The settlement's texts come up with the panel's animation.
                dump = self.until("the end panel's texts", lambda d: d["endpanel"])
                done += 1
                self.shot("%d0_hand%d_end_panel" % (done, done))
                print("x_person: end panel %s" % dump["endpanel"], flush=True)
                if done == 1:
                    self.mouse_on_settled_hand()
                    self.settings_over_settlement()
                if done >= hands:
                    return done
                self.click("KW_BTN_START_GAME")
                self.until("the next deal",
                           lambda d: "KW_BTN_START_GAME" not in self.shown(d) and self.hand_size(d) >= 13)
                self.shot("%d1_hand%d_deal" % (done, done + 1))
            elif "KW_ACT_BTN_HU" in shown:
                self.shot("%d2_win_offered" % done)
                self.click("KW_ACT_BTN_HU")
                self.until("the win taken", self.answered("KW_ACT_BTN_HU", dump))
            elif "KW_ACT_BTN_PUNG" in shown and not self.claimed:
                self.shot("%d3_pung_offered" % done)
                melds = self.seat_field(dump, "melds")
                self.click("KW_ACT_BTN_PUNG")
                self.claimed = True
                self.until("the pung laid", lambda d: self.seat_field(d, "melds") != melds)
                self.shot("%d4_after_pung" % done)
            elif "KW_ACT_BTN_CHOW" in shown and not self.chowed:
                self.chow(dump, done)
            elif "KW_ACT_BTN_CANCEL" in shown:
                self.click("KW_ACT_BTN_CANCEL")
                self.until("the pass taken", self.answered("KW_ACT_BTN_CANCEL", dump))
            else:
                self.discard(dump)
            time.sleep(0.05)
        return done

    def countdown_on_screen(self, seconds, keywords=()):
        """Waits until the chat's countdown line with those seconds left is
        on the screen."""
        line = COUNTDOWN_LINE % seconds
        seen = self.until("the countdown at %d seconds" % seconds, lambda d: any(line in c for c in d["chat"]),
                          keywords)
        self.chat_on_screen(seen)
        return seen

    def await_close(self, what):
        """Watches the client until it has closed; the run's deadline is a fault."""
        try:
            while time.monotonic() < self.deadline:
                self.channel.dump()
                time.sleep(0.2)
            raise TimeoutError("x_person: the client did not close after %s" % what)
        except automation.ChannelError:
            pass                        # the client closed

    def settlement_countdown(self):
        """The server ended the stay after the hands: the settlement stays up
        while the client counts down, its buttons greyed."""
        dump = self.countdown_on_screen(9, ("KW_BTN_START_GAME", "KW_BTN_CHANGE_SEAT"))
        self.shot("91_hands_end_countdown")
        print("x_person: in the countdown the start button shows %s, enabled %s" % (
            dump["visible"].get("KW_BTN_START_GAME"), dump["enabled"].get("KW_BTN_START_GAME")), flush=True)
        self.chat_in_countdown()
        self.await_close("the server ended the stay")

    def chat_in_countdown(self):
        """A line typed into the room's chat box and sent while the client
        counts down: the chat says it was not sent."""
        self.click("KW_CHAT_PANEL_EDIT_CTRL")
        self.xdo("type", "--delay", "20", "still there?")
        self.xdo("key", "Return")
        seen = self.until("the line said not sent", lambda d: any(NOT_SENT_LINE in c for c in d["chat"]), ())
        self.chat_on_screen(seen)
        self.shot("94_chat_in_countdown")

    def link_lost(self):
        """The link dropped on the own turn: the table as it stands, then two
        seconds on (nothing counts, nothing offers a move)."""
        table = ("KW_MAH_CLOCK", "KW_ACT_PANEL", "KW_BTN_TRUST")
        dump = self.countdown_on_screen(10, table)
        self.shot("92_link_lost")
        print("x_person: after the lost link the turn clock shows %s" % dump["visible"].get("KW_MAH_CLOCK"),
              flush=True)
        self.countdown_on_screen(8, table)
        self.shot("93_link_lost_later")
        self.await_close("the lost link")

    def chow(self, dump, done):
        """The chow offered taken with 吃: several choices open their list
        (shot), and a tile of the own hand in it picks its choice."""
        self.chowed = True
        melds = self.seat_field(dump, "melds")
        self.click("KW_ACT_BTN_CHOW")
        seen = self.until("the chow's choices or the chow laid",
                          lambda d: d["visible"].get("KW_COMB_LIST") == "1" or self.seat_field(d, "melds") != melds,
                          BUTTONS + ("KW_COMB_LIST",))
        if seen["visible"].get("KW_COMB_LIST") == "1":
            self.shot("%d5_chow_choices" % done)
            hand = self.seat_field(seen, "hand")
            for tile in [int(t) for t in hand[0].split("'") if t] if hand else []:
                try:
                    self.click("KW_COMB_LIST", tile)
                    break
                except automation.ChannelError:
                    continue                # that tile is in no choice
        self.until("the chow laid", lambda d: self.seat_field(d, "melds") != melds)
        self.shot("%d6_after_chow" % done)

    def discard(self, dump):
        """The own turn's tile clicked, once a turn: the next click waits
        until the hand shows the tile gone."""
        tile = self.own_turn_tile(dump["state"])
        hand = self.own_hand(dump)
        if tile is not None and hand != self.clicked_hand:
            self.click("KW_PLAYER_MAH_1", tile)
            self.clicked_hand = hand

    def match(self, tournaments):
        """Plays tournaments (run.sh --match) until the rest clock, the
        diploma and the failure panel have each been on the screen, at most
        `tournaments` of them, then leaves with 离开: the server ends the
        stay and the client counts down to its close. Each result is shot
        while the last hand's settlement is still up under it; 开始 then
        clears the settlement. Answers the set of what was seen."""
        seen = set()
        signed_up = next_shot = False
        for number in range(1, tournaments + 1):
            if not signed_up:
                # The sign-up notice with its button (the last result's
                # panel stays up under it until the button hides it).
                self.until("the sign-up", lambda d: {"KW_BTN_MATCH_SIGN_UP", "KW_MATCH_NORMAL"} <= self.shown(d),
                           MATCH_KEYWORDS)
                if number == 1:
                    self.shot("70_match_sign_up")
                elif not next_shot:
                    # The last tournament's panel gave way to the room's list.
                    self.shot("70_match_sign_up_next")
                    next_shot = True
                self.click("KW_BTN_MATCH_SIGN_UP")
                self.until("the sign-up taken", lambda d: "KW_BTN_MATCH_SIGN_UP" not in self.shown(d),
                           MATCH_KEYWORDS)
            result = self.match_hands(number, seen)
            seen.add(result)
            if {"rest", "KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE"} <= seen or number == tournaments:
                break
            self.until("the continue button", lambda d: "KW_MATCH_BTN_JI_XU" in self.shown(d), MATCH_KEYWORDS)
            # After the first result 报名 signs up for the next tournament
            # at once; after the others 继续 opens its sign-up.
            signed_up = number == 1
            if signed_up:
                self.sign_up_at_result()
            else:
                self.click("KW_MATCH_BTN_JI_XU")
        self.until("the leave button", lambda d: "KW_MATCH_BTN_LI_KAI" in self.shown(d), MATCH_KEYWORDS)
        # The tournament list at the other window size (the restored window
        # from the opening one), then back.
        self.resize("KW_TITLE_BAR_BTN_MAXIMIZE", "78_match_list")
        self.resize("KW_TITLE_BAR_BTN_RESTORE", "78_match_list")
        self.until("the leave button", lambda d: "KW_MATCH_BTN_LI_KAI" in self.shown(d), MATCH_KEYWORDS)
        self.click("KW_MATCH_BTN_LI_KAI")
        # The countdown's first line on the screen, the buttons greyed.
        self.countdown_on_screen(10, ("KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_LI_KAI"))
        self.shot("79_match_left")
        try:
            while time.monotonic() < self.deadline:
                dump = self.channel.dump()
                if any(LOST_LINE in line for line in dump["chat"]):
                    raise TimeoutError("x_person: the client said the connection was lost")
                time.sleep(0.2)
            raise TimeoutError("x_person: the client did not close after the leave")
        except automation.ChannelError:
            pass                        # the client closed
        return seen

    def sign_up_at_result(self):
        """报名 under the result: the next tournament opens with the person
        signed up (the chat says so), its panel in the last one's place."""
        keywords = MATCH_KEYWORDS + ("KW_MATCH_INFO", "KW_MATCH_USER_LIST", "KW_MATCH_TURN_NAME_TEXT")
        self.click("KW_BTN_MATCH_SIGN_UP")
        seen = self.until("the next tournament", lambda d: not self.shown(d) & {
            "KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE", "KW_MATCH_BTN_JI_XU"} and "KW_MATCH_INFO" in self.shown(d) and
            any(SIGNED_UP_LINE in c for c in d["chat"]), keywords)
        self.chat_on_screen(seen)
        self.shot("70_match_signed_up_at_result")

    def match_hands(self, number, seen):
        """The hands of one tournament, the rest between its rounds, up to
        its result panel; answers the panel's keyword."""
        while True:
            if time.monotonic() > self.deadline:
                raise TimeoutError("x_person: the tournament did not end")
            dump = self.channel.dump(*MATCH_KEYWORDS)
            shown = self.shown(dump)
            result = shown & {"KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE"}
            if result and "KW_BTN_MATCH_SIGN_UP" in shown:
                panel = result.pop()
                if panel not in seen:
                    # The settlement comes up a second after the hand's end.
                    self.until("the settlement under the result", lambda d: d["endpanel"], MATCH_KEYWORDS)
                    self.shot("%d_match_%s" % (73 if panel == "KW_MATCH_DIPLOMA" else 75,
                                               "diploma" if panel == "KW_MATCH_DIPLOMA" else "failure"))
                    self.click("KW_BTN_START_GAME")
                    self.until("the settlement cleared", lambda d: not d["endpanel"], MATCH_KEYWORDS)
                    self.shot("%d_match_%s_ready" % (74 if panel == "KW_MATCH_DIPLOMA" else 76,
                                                     "diploma" if panel == "KW_MATCH_DIPLOMA" else "failure"))
                return panel
            if "KW_MATCH_BTN_JI_XU" in shown and "KW_MATCH_REST_TIME" in shown:
                if "rest" not in seen:
                    # The settlement comes up a second after the hand's end;
                    # 开始 on it clears it for the shot.
                    self.until("the settlement", lambda d: d["endpanel"], MATCH_KEYWORDS)
                    self.banners_in_restored_window()
                    self.click("KW_BTN_START_GAME")
                    self.until("the settlement cleared", lambda d: not d["endpanel"], MATCH_KEYWORDS)
                    first = self.channel.dump("KW_MATCH_REST_TIME")["texts"].get("KW_MATCH_REST_TIME")
                    self.shot("71_match_rest_clock")
                    self.until("the rest clock to count down", lambda d: d["texts"].get("KW_MATCH_REST_TIME") not in
                               (None, first), ("KW_MATCH_REST_TIME",))
                    time.sleep(2)
                    later = self.channel.dump("KW_MATCH_REST_TIME")["texts"].get("KW_MATCH_REST_TIME")
                    self.shot("72_match_rest_clock_later")
                    print("x_person: rest clock %s, then %s" % (first, later), flush=True)
                    seen.add("rest")
                self.click("KW_MATCH_BTN_JI_XU")
                self.until("the next round", lambda d: "KW_MATCH_BTN_JI_XU" not in self.shown(d), MATCH_KEYWORDS)
            elif "KW_BTN_START_GAME" in shown and dump["endpanel"] and not result:
                # Another hand of the round follows the start button.
                self.click("KW_BTN_START_GAME")
                self.until("the start taken", lambda d: "KW_BTN_START_GAME" not in self.shown(d), MATCH_KEYWORDS)
            elif "KW_ACT_BTN_HU" in shown:
                self.click("KW_ACT_BTN_HU")
                self.until("the win taken", self.answered("KW_ACT_BTN_HU", dump), MATCH_KEYWORDS)
            elif "KW_ACT_BTN_CANCEL" in shown:
                self.click("KW_ACT_BTN_CANCEL")
                self.until("the pass taken", self.answered("KW_ACT_BTN_CANCEL", dump), MATCH_KEYWORDS)
            else:
                self.discard(dump)
            time.sleep(0.05)

    def banners_in_restored_window(self):
        """The round's end banners rising in front of the settlement in the
        window restored to 1024x738 (the title bar's maximise button), then
        the window back at its opening size."""
        start = self.channel.rect("KW_FW_BACK")
        mx, my, mw, mh = self.channel.rect("KW_TITLE_BAR_BTN_MAXIMIZE")
        self.xdo("mousemove", mx + mw // 2, my + mh // 2, "click", 1)
        self.until("the window resized", lambda d: self.channel.rect("KW_FW_BACK") != start, ())
        small = self.channel.rect("KW_FW_BACK")
        risen = self.until("a banner in front of the settlement",
                           lambda d: d["endpanel"] and d["notices"].get("KW_MATCH_MOVING_TEXT"),
                           ("KW_MATCH_MOVING_TEXT",), seconds=10)
        if risen is None:
            print("x_person: the banners were gone before the window was restored", flush=True)
        else:
            self.shot("77_match_banners_%dx%d" % small[2:4])
        rx, ry, rw, rh = self.channel.rect("KW_TITLE_BAR_BTN_RESTORE")
        self.xdo("mousemove", rx + rw // 2, ry + rh // 2, "click", 1)
        self.until("the window resized back", lambda d: self.channel.rect("KW_FW_BACK") != small, ())

    def close(self):
        """Closes the window with its close button, confirming when asked."""
        self.click("KW_TITLE_BAR_BTN_CLOSE")
        try:
            self.until("the window to close or ask", lambda d: d["visible"].get("MSGBOX") == "1", ("MSGBOX",))
            self.shot("90_close_asked")
            self.click("MG_OK")
        except (automation.ChannelError, OSError):
            pass                        # the program is gone already


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("socket", help="the client's automation socket (its VM_AUTOMATION)")
    p.add_argument("shots", help="folder for the screenshots")
    p.add_argument("--hands", type=int, default=2)
    p.add_argument("--seconds", type=float, default=600)
    p.add_argument("--screenshot", default="x_screenshot", help="the x_screenshot program")
    p.add_argument("--close", action="store_true", help="close the window afterwards")
    p.add_argument("--tour", action="store_true", help="then open the screens worth a look, a shot each")
    p.add_argument("--match", type=int, metavar="N", default=0,
                   help="a tournament run (run.sh --match): up to N tournaments until the rest clock, the diploma "
                        "and the failure panel were each seen, then 离开")
    ending = p.add_mutually_exclusive_group()
    ending.add_argument("--countdown", action="store_true",
                        help="after the hands (run.sh --hands N) the settlement in the close countdown")
    ending.add_argument("--lost-link", action="store_true",
                        help="play until the server drops the link (run.sh --drop-link N), then the table")
    args = p.parse_args(argv)
    os.makedirs(args.shots, exist_ok=True)
    person = XPerson(automation.Channel(args.socket, timeout=600), args.shots, args.screenshot, args.seconds)
    if args.match:
        try:
            seen = person.match(args.match)
        except TimeoutError as error:
            print(error, file=sys.stderr, flush=True)
            return 1
        print("x_person: the tournaments showed %s" % ", ".join(sorted(seen)), flush=True)
        return 0 if {"rest", "KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE"} <= seen else 1
    try:
        done = person.play(args.hands, lost=args.lost_link)
        print("x_person: played %d hands" % done, flush=True)
        if args.lost_link:
            person.link_lost()
            return 0
        if args.countdown:
            person.settlement_countdown()
            return 0 if done >= args.hands else 1
        if args.tour:
            person.tour()
        if args.close:
            person.close()
    except TimeoutError as error:
        print(error, file=sys.stderr, flush=True)
        return 1
    return 0 if done >= args.hands else 1


if __name__ == "__main__":
    sys.exit(main())
