"""A client of the vellmora program's automation channel (VM_AUTOMATION).

One request line out; the answer's lines back up to the closing "ok..." or
"error: ..." line. From a shell:

    automation.py SOCKET REQUEST...   prints each request's answer; exits 1
                                      when the channel is not there or
                                      refuses a request
"""

import socket
import sys
import time

import time_scale


class ChannelError(Exception):
    """The channel could not be reached or refused a request."""


class ChannelGone(ChannelError):
    """The program closed the channel: it has ended (its window closed)."""


class Channel:
    def __init__(self, path, timeout=60.0):
        # A bound for a program that hangs: a slow run stretches it.
        timeout = time_scale.scaled(timeout)
        deadline = time.monotonic() + timeout
        while True:
            self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                self.sock.connect(path)
                break
            except OSError:
                self.sock.close()
                if time.monotonic() > deadline:
                    raise ChannelError("no automation channel at %s" % path)
                time.sleep(0.1)
        self.sock.settimeout(max(timeout, time_scale.scaled(60.0)))
        self.buffer = b""

    def close(self):
        self.sock.close()

    def ask(self, request):
        """The answer's lines; an "error: " answer raises."""
        try:
            self.sock.sendall(request.encode("utf-8") + b"\n")
        except OSError as error:  # the program closed the channel (it ended)
            raise ChannelGone("%s: %s" % (request, error))
        lines = []
        while True:
            while b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                text = line.decode("utf-8", "replace")
                if text.startswith("error: "):
                    raise ChannelError("%s: %s" % (request, text[7:]))
                lines.append(text)
                if text.startswith("ok"):
                    return lines
            try:
                data = self.sock.recv(65536)
            except OSError as error:
                raise ChannelGone("%s: %s" % (request, error))
            if not data:
                raise ChannelGone("%s: the channel closed" % request)
            self.buffer += data

    def click(self, keyword, tile=None):
        return self.ask("click %s%s" % (keyword, "" if tile is None else " tile 0x%02x" % tile))

    def point(self, keyword, tile=None):
        """The mouse moved onto the control (or its tile) and left there."""
        return self.ask("point %s%s" % (keyword, "" if tile is None else " tile 0x%02x" % tile))

    def rect(self, keyword, tile=None):
        words = self.ask("rect %s%s" % (keyword, "" if tile is None else " tile 0x%02x" % tile))[-1].split()
        return tuple(int(w) for w in words[1:5])

    def dump(self, *keywords):
        """{"visible": {keyword: "1"|"0"|"-"}, "enabled": {keyword: "1"|"0" (takes clicks)},
        "state": [lines], "endpanel": [texts],
        "endpanel_at": [[x, y, text] inside the panel], "endrows": [texts of one line of the panel, left to right],
        "tiles": {keyword: "23 24 (31) | 25"} for hand rows,
        "endpanel_rect": [left, top, width, height] on the screen while shown,
        "texts": {keyword: text} for text controls, "chat": [the chat view's last lines],
        "under": {keyword: [captions of what is drawn in front of it]},
        "notices": {keyword: [[left, top, width, height] on the screen of each notice a moving text shows]},
        "frames": [the program's frames begun, the web engine's frames of the chat view (-1 on our own view)]}"""
        out = {"visible": {}, "enabled": {}, "state": [], "endpanel": [], "endpanel_at": [], "endrows": [], "tiles": {},
               "texts": {}, "chat": [], "under": {}, "notices": {}, "frames": [0, -1]}
        row_at = {}
        for line in self.ask(" ".join(("dump",) + keywords))[:-1]:
            kind, _, rest = line.partition(" ")
            if kind == "visible":
                keyword, _, value = rest.partition(" ")
                out["visible"][keyword] = value
            elif kind == "enabled":
                keyword, _, value = rest.partition(" ")
                out["enabled"][keyword] = value
            elif kind == "endpanel_rect":
                out["endpanel_rect"] = [int(w) for w in rest.split()]
            elif kind == "tiles":
                keyword, _, value = rest.partition(" ")
                out["tiles"][keyword] = value
            elif kind == "state":
                out["state"].append(rest)
            elif kind == "text":
                keyword, _, value = rest.partition(" ")
                out["texts"][keyword] = value
            elif kind == "chat":
                out["chat"].append(rest)
            elif kind == "frames":
                out["frames"] = [int(w) for w in rest.split()]
            elif kind == "notice":
                keyword, _, box = rest.partition(" ")
                out["notices"].setdefault(keyword, []).append([int(w) for w in box.split()])
            elif kind == "under":
                keyword, _, caption = rest.partition(" ")
                out["under"].setdefault(keyword, []).append(caption)
            elif kind == "endpanel":
                x, y, text = (rest.split(" ", 2) + ["", ""])[:3]
                out["endpanel"].append(text)
                out["endpanel_at"].append([int(x), int(y), text])
                # The channel lists the texts top to bottom, left to right.
                if y not in row_at:
                    row_at[y] = len(out["endrows"])
                    out["endrows"].append([])
                out["endrows"][row_at[y]].append(text)
        return out

    def type(self, text):
        """Types the text into the control with the focus, as the keyboard would."""
        return self.ask("type %s" % text)

    def shot(self, path):
        return self.ask("shot %s" % path)


def main(argv):
    try:
        channel = Channel(argv[1], timeout=0)
        for request in argv[2:]:
            print("\n".join(channel.ask(request)), flush=True)
    except (ChannelError, IndexError) as error:
        print("automation: %s" % (error or "usage: automation.py SOCKET REQUEST..."), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
