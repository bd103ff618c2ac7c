#!/usr/bin/env python3
"""The local table server: the room protocol as a server sees it.

Listens on one TCP port, takes one client, runs a scenario file against it
and answers with its exit status: 0 every expectation held, 1 one failed,
2 the server could not run (bad arguments, settings or scenario).

Written from the protocol alone, independent of the client's encoders:
frames are u16 body length, u16 command, body; every body is enciphered on
its own with AES in CFB-128 mode from the fixed IV (done here by hand over
AES-ECB). The default key and the IV come from VM_CIPHER_KEY (64 hex digits)
and VM_CIPHER_IV (32 hex digits); none is built in.

Scenario files (tests/scenarios/) hold one verb per line, '#' comments:
  handshake [until STEP]  encryption version, connection key, version check,
                         login (checked against the launch values), result 0;
                         "until encrypt|key|version|login" stops before that answer
  key default|HEX        the server's cipher key from now on
  seat                   framework messages 4, 5 and 6, own player first
  send CMD [HEX]         one frame under the current key
  send_raw HEX           bytes as they are
  send_oversize LEN CMD  a header claiming LEN body bytes, then LEN junk bytes
  stream SUB [HEX]       a game-stream record (CMDT_GAME_TOCLIENT)
  stream_sized SUB SIZE COUNT  a record whose size says SIZE, COUNT bytes follow
  text TEXT...           a text command (sub-id 0, with its zero byte)
  text_fill SIZE TEXT    a text command of SIZE bytes without a zero byte
  chat FORM LEN          CMDT_CHATMSG, a text of LEN in length form 1 or 2
  hold / flush           collect the frames between them into one write
  stamps COUNT GAP_MS    "TS=>nanos" text commands stamped as they are written
  extra TEXT...          a text command in CMDT_GAME_EXTRA_DATA
  chunk N [MS]           from now on write N bytes at a time, MS apart
  expect CMD [HEX]       the client's next frame is CMD (with this body)
  expect_game SUB [HEX]  the client's next game message (CMDT_GAME_TOSERVER) is SUB
                         (with this data); other frames before it are passed over
  expect_nothing MS      no frame from the client for MS milliseconds
  sleep MS
  close                  the server closes the connection
  expect_closed [MS]     the client closes the connection
  player_changes COUNT   COUNT "player changed" messages about the own player
                         (each makes the client send its requests about it anew)
  expect_closed_unread [MS]  the client ends the connection; nothing is read
                         (with --small-window: a server that stopped reading)
  define NAME / end      lines that "NAME ARG..." repeats ($1, $2 ... the arguments)
Further verbs (table play) register in VERBS.

Play mode (--play [--seed N]): after the handshake the person sits down with
three scripted players and, once it presses the start button, plays hand
after hand (play_table.py); the server
judges every move by play_rules.py. With --auto-person the server plays the
person's seat on the client's screen (auto_person.py). The room's own web
pages are served on loopback HTTP and named where a game server names them
(page_site.py).

Upper-case verbs are the table verbs that the table client's in-process
runner reads too (client_verbs.py); here they reach the real client through
its automation channel (--automation PATH).

The transcript (--transcript FILE) is JSON lines, one per frame or event,
each with its time "t" in seconds on the machine's monotonic clock.
"""

import argparse
import json
import os
import re
import select
import socket
import struct
import sys
import tempfile
import threading
import time

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

import time_scale

CMD_ENCRYPTVER = 1
CMD_CHECKACT = 2
CMD_REQKEY = 11
CMD_RESPKEY = 12
CMD_CHECKCLIENTVER = 113
CMD_RESPCHECKCLIENTVER = 114
CMD_PLAYERCONNECT = 11100
CMD_RESP_PLAYERCONNECT = 11103
CMD_GAME_TOCLIENT = 11200
CMD_GAME_TOSERVER = 11201
CMD_GAME_EXTRA_DATA = 11272

NAMES = {
    1: "CMDT_ENCRYPTVER", 2: "CMDT_CHECKACT", 11: "CMDT_REQKEY", 12: "CMDT_RESPKEY",
    101: "CMDT_POPUPMSGBOX", 107: "CMDT_CHATMSG", 113: "CMDT_CHECKCLIENTVER",
    114: "CMDT_RESPCHECKCLIENTVER", 11100: "CMDT_PLAYERCONNECT", 11101: "CMDT_PLAYERLEAVE",
    11103: "CMDT_RESP_PLAYERCONNECT", 11104: "CMDT_PLAYERLEAVEEX_TOCLIENT",
    11200: "CMDT_GAME_TOCLIENT", 11201: "CMDT_GAME_TOSERVER", 11272: "CMDT_GAME_EXTRA_DATA",
}

LAUNCH_BLOCK_SIZE = 660
PLAIN_KEY = re.compile(r"^[A-Za-z0-9_-]{1,64}$")


class ScenarioFailure(Exception):
    """An expectation of the scenario did not hold."""


class SetupError(Exception):
    """The server cannot run as asked."""


# --- Cipher -----------------------------------------------------------------

class Cfb128:
    """AES-CFB-128 over whole bodies, each from the fixed IV."""

    def __init__(self, key, iv):
        if len(key) not in (16, 24, 32) or len(iv) != 16:
            raise ValueError("key of 16, 24 or 32 bytes and a 16-byte IV")
        self._ecb = Cipher(algorithms.AES(bytes(key)), modes.ECB()).encryptor()
        self._iv = bytes(iv)

    def _run(self, data, encrypt):
        out = bytearray()
        feedback = self._iv
        for at in range(0, len(data), 16):
            block = data[at:at + 16]
            stream = self._ecb.update(feedback)
            piece = bytes(a ^ b for a, b in zip(block, stream))
            out += piece
            feedback = piece if encrypt else bytes(block)
        return bytes(out)

    def encrypt(self, data):
        return self._run(bytes(data), True)

    def decrypt(self, data):
        return self._run(bytes(data), False)


def frame(command, body, cipher):
    return struct.pack("<HH", len(body), command) + cipher.encrypt(body)


# --- Records ----------------------------------------------------------------

def short_text(text):
    data = text.encode("gbk") if isinstance(text, str) else bytes(text)
    if len(data) > 254:
        raise ValueError("text over 254 bytes")
    return bytes([len(data)]) + data


def user_record(bid, nid, nickname, seat, sex="1", score=1200, wins=10, losses=8, draws=2):
    """Framework message 4: id pair, then the player's record with its tail.
    The sex is one character: "1" male, anything else female."""
    out = struct.pack("<II", bid, nid)
    out += short_text(nickname) + short_text(str(bid * 100 + nid))
    out += sex.encode()[:1]
    out += struct.pack("<iqiiiii", 1, 1000, 0, 5, 0, 0, 0)  # level, bank, rights, charm, contribution, ingots, clan
    out += struct.pack("<hi", 0, nid % 8)               # post, face
    out += struct.pack("<qqqq", 0, 500, score, 0)       # type score, wealth, score, beans
    out += struct.pack("<iiiii", 300, wins, losses, draws, 0)  # experience, wins, losses, draws, escapes
    out += struct.pack("<hh", 1, seat)                  # state, seat
    out += struct.pack("<ii", 1, 0x7F000001) + short_text("127.0.0.1")
    out += struct.pack("<hiiiiB", 10, 1, 0, 0, 0 if seat == 0 else 1, 0)
    return out


def stream_record(sub_id, data):
    return struct.pack("<HH", sub_id, len(data)) + bytes(data)


def launch_block(host, port, login_value, bid, nid, login_text):
    block = bytearray(LAUNCH_BLOCK_SIZE)
    block[8:8 + len(host)] = host.encode()[:31]
    block[40:40 + len(str(port))] = str(port).encode()
    struct.pack_into("<III", block, 72, login_value, bid, nid)
    text = login_text.encode()[:32]
    block[84:84 + len(text)] = text
    return bytes(block)


def write_launch_block(key, block, folder=None):
    if not PLAIN_KEY.match(key):
        raise SetupError("launch key must be a plain name ([A-Za-z0-9_-], at most 64)")
    if folder is None:
        runtime = os.environ.get("XDG_RUNTIME_DIR")
        if not runtime:
            raise SetupError("XDG_RUNTIME_DIR is not set; give --launch-dir")
        folder = os.path.join(runtime, "vellmora")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    path = os.path.join(folder, key)
    # Written beside the block and renamed over it, so a client reading the
    # block never sees it half written (an empty or short block is refused).
    fd, temp = tempfile.mkstemp(prefix="." + key + ".", dir=folder)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(block)
        os.replace(temp, path)
    except BaseException:
        os.unlink(temp)
        raise
    return path


# --- Connection ---------------------------------------------------------------

class Session:
    """One client connection driven by a scenario."""

    def __init__(self, sock, default_key, iv, args, transcript):
        self.sock = sock
        self.default_key = default_key
        self.iv = iv
        self.cipher = Cfb128(default_key, iv)
        self.args = args
        self.transcript = transcript
        self.buffer = b""
        self.chunk = 0
        self.chunk_delay = 0.0
        self.held = None
        self.peer_closed = False
        self.channel = None     # the client's automation channel, once used
        self.own_seat = 0
        self.pages = None       # the play mode's page site (page_site.py)
        self.log_lock = threading.Lock()   # the page site logs from its thread

    def log(self, **entry):
        if self.transcript:
            # The machine's monotonic clock, so that a test can line the
            # traffic up with what the client recorded meanwhile.
            with self.log_lock:
                entry["t"] = round(time.monotonic(), 4)
                self.transcript.write(json.dumps(entry, ensure_ascii=False) + "\n")
                self.transcript.flush()

    # Writing ------------------------------------------------------------
    def write(self, data):
        if self.held is not None:
            self.held += data
            return
        if self.chunk <= 0:
            self.sock.sendall(data)
            return
        for at in range(0, len(data), self.chunk):
            self.sock.sendall(data[at:at + self.chunk])
            if self.chunk_delay:
                time.sleep(self.chunk_delay)

    def send(self, command, body=b""):
        wire = frame(command, body, self.cipher)
        self.log(dir="S>C", cmd=command, name=NAMES.get(command, "?"), len=len(body),
                 body=body.hex(), wire=wire.hex())
        self.write(wire)

    # Reading ------------------------------------------------------------
    def _fill(self, deadline):
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            self.sock.settimeout(left)
            try:
                data = self.sock.recv(65536)
            except socket.timeout:
                return False
            except OSError:
                data = b""
            if not data:
                self.peer_closed = True
                return False
            self.buffer += data
            return True

    def read_frame(self, timeout):
        deadline = time.monotonic() + timeout
        while True:
            if len(self.buffer) >= 4:
                length, command = struct.unpack_from("<HH", self.buffer)
                if len(self.buffer) >= 4 + length:
                    wire = self.buffer[:4 + length]
                    self.buffer = self.buffer[4 + length:]
                    body = self.cipher.decrypt(wire[4:])
                    self.log(dir="C>S", cmd=command, name=NAMES.get(command, "?"), len=length,
                             body=body.hex(), wire=wire.hex())
                    return command, body
            if self.peer_closed or not self._fill(deadline):
                return None

    def expect(self, command, body=None, timeout=None):
        got = self.read_frame(timeout or self.args.timeout)
        if got is None:
            raise ScenarioFailure("expected %s, got %s" % (
                NAMES.get(command, command), "a close" if self.peer_closed else "nothing"))
        if got[0] != command or (body is not None and got[1] != body):
            raise ScenarioFailure("expected %s %s, got %s %s" % (
                command, "" if body is None else body.hex(), got[0], got[1].hex()))
        return got[1]


# --- Verbs --------------------------------------------------------------------

def parse_hex(words):
    text = "".join(words)
    try:
        return bytes.fromhex(text)
    except ValueError:
        raise SetupError("bad hex: %s" % text)


HANDSHAKE_STEPS = ("encrypt", "key", "version", "login", "done")


def verb_handshake(s, words):
    """The standard handshake; "until STEP" stops where the server would answer
    STEP (encrypt, key, version, login) so a scenario can answer otherwise."""
    until = words[1] if len(words) > 1 and words[0] == "until" else "done"
    if until not in HANDSHAKE_STEPS:
        raise SetupError("handshake until %s: not one of %s" % (until, ", ".join(HANDSHAKE_STEPS)))
    s.expect(CMD_ENCRYPTVER, struct.pack("<I", 1))
    if until == "encrypt":
        return
    s.send(CMD_ENCRYPTVER, struct.pack("<I", 1))
    s.expect(CMD_REQKEY, b"")
    if until == "key":
        return
    key = s.args.connection_key.encode()
    s.send(CMD_RESPKEY, bytes([len(key)]) + key)
    s.cipher = Cfb128(key, s.iv)  # both sides switch after the key record
    s.expect(CMD_CHECKCLIENTVER)
    if until == "version":
        return
    s.send(CMD_RESPCHECKCLIENTVER, b"\x00" + struct.pack("<I", 0))
    login = s.expect(CMD_PLAYERCONNECT)
    want = launch_login(s.args)
    if login != want:
        s.send(CMD_RESP_PLAYERCONNECT, b"\x01")
        raise ScenarioFailure("login %s, expected %s" % (login.hex(), want.hex()))
    if until == "login":
        return
    s.send(CMD_RESP_PLAYERCONNECT, b"\x00")


def verb_key(s, words):
    """Switches the server's cipher: "key default" or "key HEX" (16, 24 or 32 bytes)."""
    s.cipher = Cfb128(s.default_key if words[0] == "default" else parse_hex(words), s.iv)


def launch_login(args):
    """The 44-byte login the client must send: text, bid, nid, value."""
    text = args.login_text.encode()[:32].ljust(32, b"\x00")
    return text + struct.pack("<III", args.bid, args.nid, args.login_value)


def verb_seat(s, words):
    players = [(s.args.bid, s.args.nid, "me", 0)]
    players += [(s.args.bid, s.args.nid + i, "player%d" % i, i) for i in (1, 2, 3)]
    for bid, nid, name, seat in players:
        s.send(CMD_GAME_TOCLIENT, stream_record(4, user_record(bid, nid, name, seat)))
        s.send(CMD_GAME_TOCLIENT, stream_record(5, struct.pack("<IIB", bid, nid, 1)))
        s.send(CMD_GAME_TOCLIENT, stream_record(6, struct.pack("<IIB", bid, nid, 0)))


def verb_send(s, words):
    s.send(int(words[0], 0), parse_hex(words[1:]))


def verb_send_raw(s, words):
    data = parse_hex(words)
    s.log(dir="S>C", raw=data.hex())
    s.write(data)


def verb_send_oversize(s, words):
    length, command = int(words[0], 0), int(words[1], 0)
    s.log(dir="S>C", oversize=length, cmd=command)
    s.write(struct.pack("<HH", length, command) + bytes((i * 7) & 0xFF for i in range(length)))


def verb_stream(s, words):
    s.send(CMD_GAME_TOCLIENT, stream_record(int(words[0], 0), parse_hex(words[1:])))


def verb_text(s, words):
    s.send(CMD_GAME_TOCLIENT, stream_record(0, " ".join(words).encode("gbk") + b"\x00"))


def verb_extra(s, words):
    s.send(CMD_GAME_EXTRA_DATA, short_text(" ".join(words)))


def verb_stream_sized(s, words):
    """A game-stream record whose size field says SIZE while COUNT data bytes follow."""
    sub_id, size, count = (int(w, 0) for w in words[:3])
    s.send(CMD_GAME_TOCLIENT, struct.pack("<HH", sub_id, size) + bytes(i & 0xFF for i in range(count)))


def verb_text_fill(s, words):
    """A text command of exactly SIZE bytes, padded with 'Z' and without a zero byte."""
    size = int(words[0])
    text = " ".join(words[1:]).encode("gbk")
    s.send(CMD_GAME_TOCLIENT, stream_record(0, (text + b"Z" * size)[:size]))


def verb_chat(s, words):
    """A chat record (CMDT_CHATMSG) with a text of LEN bytes in the one-byte (1)
    or two-byte (2) length form."""
    form, length = int(words[0]), int(words[1])
    text = b"c" * length
    prefix = bytes([length]) if form == 1 else b"\xff" + struct.pack("<H", length)
    s.send(107, b"\x01" + struct.pack("<III", 0xFFFFFFFF, s.args.bid, s.args.nid + 1) + prefix + text)


def verb_hold(s, words):
    """Collects what follows into one write, until flush."""
    s.held = b""


def verb_flush(s, words):
    data, s.held = s.held or b"", None
    s.write(data)


def verb_stamps(s, words):
    """COUNT text commands "TS=>NANOS" carrying the server's monotonic clock at
    the moment of writing, GAP_MS apart (latency measurement)."""
    count, gap = int(words[0]), int(words[1]) / 1000.0
    for _ in range(count):
        body = stream_record(0, ("TS=>%d" % time.monotonic_ns()).encode() + b"\x00")
        s.sock.sendall(frame(CMD_GAME_TOCLIENT, body, s.cipher))
        time.sleep(gap)


def verb_chunk(s, words):
    s.chunk = int(words[0])
    s.chunk_delay = int(words[1]) / 1000.0 if len(words) > 1 else 0.0


def verb_expect(s, words):
    s.expect(int(words[0], 0), parse_hex(words[1:]) if len(words) > 1 else None)


def verb_expect_game(s, words):
    sub_id = int(words[0], 0)
    data = parse_hex(words[1:]) if len(words) > 1 else None
    while True:
        got = s.read_frame(s.args.timeout)
        if got is None:
            raise ScenarioFailure("expected game message %d, got %s" % (
                sub_id, "a close" if s.peer_closed else "nothing"))
        if got[0] != CMD_GAME_TOSERVER or len(got[1]) < 4:
            continue
        got_sub, size = struct.unpack("<HH", got[1][:4])
        if got_sub != sub_id:
            continue
        if data is not None and got[1][4:4 + size] != data:
            raise ScenarioFailure("expected game message %d %s, got %s" % (sub_id, data.hex(), got[1][4:4 + size].hex()))
        return


def verb_expect_nothing(s, words):
    got = s.read_frame(int(words[0]) / 1000.0)
    if got is not None:
        raise ScenarioFailure("expected nothing, got %s %s" % (got[0], got[1].hex()))
    if s.peer_closed:
        raise ScenarioFailure("expected nothing, the client closed")


def verb_sleep(s, words):
    time.sleep(int(words[0]) / 1000.0)


def verb_close(s, words):
    s.log(event="server-close")
    s.sock.shutdown(socket.SHUT_RDWR)
    s.sock.close()
    s.sock = None


def verb_expect_closed(s, words):
    timeout = time_scale.scaled(int(words[0]) / 1000.0) if words else s.args.timeout
    deadline = time.monotonic() + timeout
    # Said in the transcript, so that a test knows when to tell the client
    # to go.
    s.log(event="awaiting-close")
    while not s.peer_closed:
        got = s.read_frame(max(0.0, deadline - time.monotonic()))
        if got is None and not s.peer_closed:
            raise ScenarioFailure("expected the client to close")
    s.log(event="client-closed")


def verb_player_changes(s, words):
    """COUNT "player changed" framework messages about the client's own
    player, written without reading: each makes the client send its
    requests about that player again, so the client's sends pile up while
    the server holds off."""
    count = int(words[0])
    s.log(event="player-changes", count=count)
    for sent in range(count):
        try:
            s.write(frame(CMD_GAME_TOCLIENT, stream_record(6, struct.pack("<IIB", s.args.bid, s.args.nid, 0)),
                          s.cipher))
        except (BrokenPipeError, ConnectionResetError):
            # The client gave up on the connection before the flood was all
            # written (what it does once its sends have waited too long):
            # the next verb sees the connection ended.
            s.log(event="player-changes-cut", sent=sent)
            return
    s.log(event="player-changes-sent")


def verb_expect_closed_unread(s, words):
    """Waits up to MS for the client to end the connection, reading nothing
    of what it sent (a server that stopped reading)."""
    timeout = time_scale.scaled(int(words[0]) / 1000.0) if words else s.args.timeout
    s.log(event="awaiting-close")
    # The client ends the link with a reset while its own sends still wait;
    # a reset whose sequence number is not the one this full receive window
    # expects is dropped (RFC 5961), and a socket that neither reads nor
    # writes would then never learn of it. Keepalive probes ask the client's
    # side after a second of silence, and a link it no longer holds answers
    # with a reset this socket takes.
    s.sock.setsockopt(socket.SOL_SOCKET, socket.SO_KEEPALIVE, 1)
    s.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_KEEPIDLE, 1)
    s.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_KEEPINTVL, 1)
    s.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_KEEPCNT, 5)
    poller = select.poll()
    poller.register(s.sock, select.POLLRDHUP | select.POLLHUP | select.POLLERR)
    if not poller.poll(int(timeout * 1000)):
        raise ScenarioFailure("expected the client to close")
    s.peer_closed = True
    s.log(event="client-closed")


# The scenario verbs; further verbs register here.
VERBS = {
    "handshake": verb_handshake,
    "seat": verb_seat,
    "send": verb_send,
    "send_raw": verb_send_raw,
    "send_oversize": verb_send_oversize,
    "key": verb_key,
    "stream": verb_stream,
    "stream_sized": verb_stream_sized,
    "text_fill": verb_text_fill,
    "chat": verb_chat,
    "hold": verb_hold,
    "flush": verb_flush,
    "stamps": verb_stamps,
    "text": verb_text,
    "extra": verb_extra,
    "chunk": verb_chunk,
    "expect": verb_expect,
    "expect_game": verb_expect_game,
    "expect_nothing": verb_expect_nothing,
    "sleep": verb_sleep,
    "close": verb_close,
    "expect_closed": verb_expect_closed,
    "player_changes": verb_player_changes,
    "expect_closed_unread": verb_expect_closed_unread,
}


def register_table_verbs():
    """The upper-case table verbs that reach the client's screen."""
    import client_verbs
    client_verbs.register(VERBS, sys.modules[__name__])


register_table_verbs()


def scenario_line(line):
    """A line without its comment; text commands keep their '#'."""
    return line.split("#", 1)[0].strip() if not line.lstrip().startswith(("text", "extra")) else line.strip()


def load_scenario(path):
    """The steps of a scenario file. "define NAME" ... "end" holds lines that
    a later line "NAME ARG..." stands for, with $1, $2 ... replaced by the
    arguments (a block repeated after many records, once written)."""
    steps = []
    blocks = {}
    defining = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = scenario_line(line)
            if not line:
                continue
            words = line.split()
            if defining is not None:
                if words == ["end"]:
                    defining = None
                else:
                    blocks[defining].append(line)
                continue
            if words[0] == "define":
                if len(words) != 2 or words[1] in VERBS or words[1] in blocks:
                    raise SetupError("%s:%d: define needs one new name" % (path, number))
                defining = words[1]
                blocks[defining] = []
                continue
            if words[0] in blocks:
                for body in blocks[words[0]]:
                    for i, argument in reversed(list(enumerate(words[1:], 1))):
                        body = body.replace("$%d" % i, argument)
                    inner = body.split()
                    if inner[0] not in VERBS:
                        raise SetupError("%s:%d: unknown verb %s in %s" % (path, number, inner[0], words[0]))
                    steps.append((number, inner[0], inner[1:]))
                continue
            if words[0] not in VERBS:
                raise SetupError("%s:%d: unknown verb %s" % (path, number, words[0]))
            steps.append((number, words[0], words[1:]))
    if defining is not None:
        raise SetupError("%s: define %s has no end" % (path, defining))
    return steps


# --- Self-test ----------------------------------------------------------------

NIST_PLAIN = bytes.fromhex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710")
NIST_IV = bytes.fromhex("000102030405060708090a0b0c0d0e0f")
NIST_CFB128 = [
    ("2b7e151628aed2a6abf7158809cf4f3c",
     "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
     "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"),
    ("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
     "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff"),
    ("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
     "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471"),
]


def selftest():
    failures = []
    for key, expected in NIST_CFB128:
        c = Cfb128(bytes.fromhex(key), NIST_IV)
        if c.encrypt(NIST_PLAIN).hex() != expected:
            failures.append("CFB128 encrypt, key of %d bytes" % (len(key) // 2))
        if c.decrypt(bytes.fromhex(expected)) != NIST_PLAIN:
            failures.append("CFB128 decrypt, key of %d bytes" % (len(key) // 2))
        # A body that ends inside a block keeps its length.
        if c.encrypt(NIST_PLAIN[:21]).hex() != expected[:42]:
            failures.append("CFB128 partial block, key of %d bytes" % (len(key) // 2))
    test_key = bytes(range(32))
    test_iv = bytes(range(0xA0, 0xB0))
    default = Cfb128(test_key, test_iv)
    connection = Cfb128(b"0123456789abcdef", test_iv)
    frames = [
        ("CMDT_ENCRYPTVER{1}", frame(CMD_ENCRYPTVER, struct.pack("<I", 1), default), "04000100dd9f01fd"),
        ("CMDT_CHECKCLIENTVER{120110329}", frame(CMD_CHECKCLIENTVER, struct.pack("<I", 120110329), connection),
         "04007100b9d459fe"),
        ("CMDT_CHECKACT{0}", frame(CMD_CHECKACT, struct.pack("<H", 0), connection), "020002004068"),
    ]
    for name, got, expected in frames:
        if got.hex() != expected:
            failures.append("%s: %s, expected %s" % (name, got.hex(), expected))
    block = launch_block("127.0.0.1", 5000, 1, 2, 3, "x")
    if len(block) != LAUNCH_BLOCK_SIZE or block[40:44] != b"5000" or block[84:85] != b"x":
        failures.append("launch block layout")
    required = 1 + 4 + 8 + 4 * 5 + 2 + 4 + 8 * 4 + 4 * 5 + 2 + 2   # sex .. seat
    tail = 4 + 4 + len(short_text("127.0.0.1")) + 2 + 4 * 4 + 1      # client .. anonymous
    if len(user_record(1, 2, "me", 0)) != 8 + len(short_text("me")) + len(short_text("102")) + required + tail:
        failures.append("player record size")
    failures += scenario_block_failures()
    import page_site
    failures += page_site.selftest_failures()
    for line in failures:
        print("selftest FAILED:", line)
    print("selftest %s: %d NIST vectors, %d frames" % ("failed" if failures else "passed",
                                                       len(NIST_CFB128), len(frames)))
    return 1 if failures else 0


def scenario_block_failures():
    """A block defined once and used twice with its arguments; a block
    without its end and one naming an unknown verb are set-up errors."""
    import tempfile
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        def load(text):
            path = os.path.join(folder, "block.scn")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return load_scenario(path)
        steps = load("define probe\ntext CO=>alive $1 # kept\nsleep $2\nend\nprobe a 5\nprobe b 7\n")
        if steps != [(5, "text", ["CO=>alive", "a", "#", "kept"]), (5, "sleep", ["5"]),
                     (6, "text", ["CO=>alive", "b", "#", "kept"]), (6, "sleep", ["7"])]:
            failures.append("scenario block expansion: %s" % steps)
        for bad in ("define probe\nsleep 1\n", "define probe\njump 1\nend\nprobe\n", "define sleep\nend\n"):
            try:
                load(bad)
                failures.append("scenario block accepted: %r" % bad)
            except SetupError:
                pass
    return failures


# --- Main ---------------------------------------------------------------------

def hex_setting(name, size):
    text = os.environ.get(name, "")
    try:
        value = bytes.fromhex(text)
    except ValueError:
        value = b""
    if len(value) != size or len(text) != 2 * size:
        raise SetupError("%s must be %d hex digits" % (name, 2 * size))
    return value


def run(args):
    key = hex_setting("VM_CIPHER_KEY", 32)
    iv = hex_setting("VM_CIPHER_IV", 16)
    steps = load_scenario(args.scenario) if args.scenario else []
    if args.play and steps:
        raise SetupError("--play and --scenario exclude each other")
    if args.play and not (args.fan_score and os.access(args.fan_score, os.X_OK)):
        raise SetupError("no fan_score tool%s: build it with the client (cmake --build build/normal "
                         "--target fan_score) or give --fan-score" % (" at %s" % args.fan_score if args.fan_score else ""))

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    if args.small_window:
        # Set before listening, so the accepted connection has them from
        # its first segment: the client can put little into the network.
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        listener.setsockopt(socket.IPPROTO_TCP, socket.TCP_MAXSEG, 536)
    listener.bind((args.host, args.port))
    listener.listen(1)
    host, port = listener.getsockname()
    # The port takes connections from here on; only then does the launch
    # block say where it is, so a client started on the block finds it. The
    # block is whole before LISTENING is said: whoever waits for that line may
    # read it at once.
    launch_path = None
    if args.write_launch:
        launch_path = write_launch_block(args.write_launch,
                                         launch_block(host, port, args.login_value, args.bid, args.nid,
                                                      args.login_text),
                                         args.launch_dir)
    print("LISTENING %s %d" % (host, port), flush=True)
    if launch_path:
        print("LAUNCH %s" % launch_path, flush=True)

    transcript = open(args.transcript, "w", encoding="utf-8") if args.transcript else None
    listener.settimeout(args.accept_timeout)
    try:
        sock, _ = listener.accept()
    except socket.timeout:
        raise ScenarioFailure("no client connected")
    finally:
        listener.close()
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    session = Session(sock, key, iv, args, transcript)
    session.log(event="connected")
    try:
        if args.play:
            play_session(session)
        for number, verb, words in steps:
            try:
                VERBS[verb](session, words)
            except ScenarioFailure as failure:
                raise ScenarioFailure("line %d (%s): %s" % (number, verb, failure))
            except (IndexError, ValueError) as error:
                raise SetupError("line %d (%s): %s" % (number, verb, error))
        session.log(verdict="pass")
    except ScenarioFailure as failure:
        session.log(verdict="fail", reason=str(failure))
        raise
    finally:
        if session.channel is not None:
            session.channel.close()
        if session.sock is not None:
            session.sock.close()
        if transcript:
            transcript.close()


def play_session(session):
    """The play mode after the connection: the handshake, then hands until
    the person leaves or --hands are played."""
    import page_site
    import play_table
    session.pages = page_site.open_site(session)
    try:
        verb_handshake(session, [])
        table = play_table.play(session, session.args)
    finally:
        if session.pages is not None:
            session.pages.close()
    if table.problems:
        raise ScenarioFailure("; ".join(table.problems))


def arg_parser():
    """The server's options (the play mode's tests take its defaults too)."""
    import play_table
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0], epilog=play_table.SCORE_RULE)
    p.add_argument("--selftest", action="store_true", help="check the cipher and known frames, then exit")
    p.add_argument("--scenario", help="scenario file to run")
    p.add_argument("--transcript", help="JSON-lines transcript file")
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, default=0, help="0 picks a free port")
    p.add_argument("--write-launch", metavar="KEY", help="write the launch block for KEY")
    p.add_argument("--launch-dir", help="folder of the launch block (default $XDG_RUNTIME_DIR/vellmora)")
    p.add_argument("--connection-key", default="0123456789abcdef")
    p.add_argument("--login-text", default="vellmora-login")
    p.add_argument("--login-value", type=int, default=1)
    p.add_argument("--bid", type=int, default=7)
    p.add_argument("--nid", type=int, default=42)
    # Generous: a busy machine (or a sanitizer build) is slow, and only a
    # client that never answers or never comes reaches these.
    p.add_argument("--timeout", type=float, default=60.0, help="seconds an expect waits")
    p.add_argument("--accept-timeout", type=float, default=120.0)
    p.add_argument("--small-window", action="store_true",
                   help="a 4 KB receive buffer and 536-byte segments, so that a scenario that stops reading "
                        "soon leaves the client's sends waiting")
    p.add_argument("--play", action="store_true",
                   help="play mode: the person and three scripted seats, hand after hand, the first dealt when "
                        "the person presses the start button (no scenario)")
    p.add_argument("--seed", type=int, default=None, help="play mode: the wall's shuffle seed")
    p.add_argument("--hands", type=int, default=0, help="play mode: leave after this many hands (0: never)")
    p.add_argument("--no-phrases", action="store_true",
                   help="play mode: the scripted players say no quick phrases (a recording then holds the moves' voices alone)")
    p.add_argument("--chatter", type=float, default=0.0,
                   help="play mode, for screen tests: from the first hand on, every so many seconds the longest "
                        "quick phrase is said at every seat (the person's too), so all four speech bubbles show")
    p.add_argument("--chat-burst", type=int, default=0, metavar="N",
                   help="play mode: a scripted player writes N chat lines at once after the greeting")
    p.add_argument("--chat-flood", type=int, default=0, metavar="N",
                   help="play mode: each scripted seat writes N chat lines at once on each of its turns")
    p.add_argument("--chat-floods", type=int, default=1 << 30, metavar="COUNT",
                   help="play mode with --chat-flood: no more floods once COUNT were written (the burst counts)")
    p.add_argument("--chat-flood-delay", type=float, default=0.0, metavar="SECONDS",
                   help="play mode with --chat-flood: the turns' floods begin SECONDS after the table opens")
    p.add_argument("--pace", type=float, default=None,
                   help="play mode: seconds a scripted seat (and --auto-person) takes per move (default: 1 to 2 at random)")
    p.add_argument("--turn-seconds", type=int, default=15,
                   help="play mode: the person's turn clock; when a discard turn runs out the seat goes into trust")
    p.add_argument("--untimed-person", action="store_true",
                   help="play mode, for screen tests: the person's clocks show and run out on the screen, but the "
                        "server waits for the person's move however long it takes (no trust, no lapsed claim)")
    # The client says by itself that it is done, once its dice or deal has
    # played: the wait ends there, and a busy machine may take long (five
    # seconds were run past with two cores shared by two test runs).
    p.add_argument("--continue-seconds", type=float, default=None,
                   help="play mode: how long the deal waits for the client's continue (default: 60, stretched "
                        "by the tests' time scale)")
    p.add_argument("--next-hand-seconds", type=float, default=10.0,
                   help="play mode: the longest pause after a hand's end panel without a start request")
    p.add_argument("--automation", metavar="PATH",
                   help="the client's automation socket (its VM_AUTOMATION), for the table verbs and --auto-person")
    p.add_argument("--x-clicks", action="store_true",
                   help="table verbs click by xdotool on the X display, at the rectangles --automation reports")
    p.add_argument("--auto-person", action="store_true",
                   help="play mode: the person's seat is played on the client's screen through --automation")
    p.add_argument("--shots", metavar="DIR", help="play mode with --auto-person: a picture of each end panel")
    p.add_argument("--fan-score", metavar="PATH", default=None,
                   help="play mode: the build's fan_score tool (default: beside $VM_DATA_DIR, else build/normal/bin)")
    p.add_argument("--match", action="store_true",
                   help="play mode: a short tournament (sign-up, two rounds, rest time, diploma or failure)")
    p.add_argument("--match-hands", type=int, default=2, help="play mode with --match: hands per round")
    p.add_argument("--rest-seconds", type=int, default=30, help="play mode with --match: the rest time between rounds")
    p.add_argument("--special-hands", action="store_true",
                   help="play mode, for tests: each hand a scripted seat is dealt a special win")
    p.add_argument("--claim-offer", action="store_true",
                   help="play mode, for tests: the first hand offers the person a claim when it deals")
    p.add_argument("--drop-link", type=int, default=0, metavar="N",
                   help="play mode, for tests: the server drops the link without a word as the person's Nth turn "
                        "begins, its clock running (the client reads a lost connection)")
    p.add_argument("--chow-offer", action="store_true",
                   help="play mode, for tests: the first hand is dealt by the seat before the person, whose "
                        "first discard the person may chow three ways")
    p.add_argument("--kong-offer", action="store_true",
                   help="play mode, for tests: when the person deals the first hand, its pung of the drawn "
                        "tile is laid, so its first turn offers an added kong")
    p.add_argument("--pages", metavar="DIR",
                   help="play mode: the folder of the pages served on loopback HTTP and named in framework "
                        "message 18 and the tournament's AD command (default: the data set's pages folder "
                        "beside the fan_score tool)")
    p.add_argument("--strip-attachments", action="store_true",
                   help="play mode: the right bar's and the title bar's pages answer as attachments (a file to "
                        "save, named as the page), as a hostile page server would; the tournament's page stays "
                        "a page")
    return p


def main(argv=None):
    p = arg_parser()
    args = p.parse_args(argv)
    if args.play and args.fan_score is None:
        import fan_scorer
        args.fan_score = fan_scorer.default_tool()
    if args.play and not 1 <= args.turn_seconds <= 255:
        p.error("--turn-seconds must be 1 to 255")
    if args.x_clicks and not args.automation:
        p.error("--x-clicks needs --automation PATH")
    if args.auto_person and not (args.play and args.automation):
        p.error("--auto-person needs --play and --automation PATH")
    if args.pace is not None and args.pace < 0:
        p.error("--pace must be 0 or more")
    if args.match and args.match_hands < 1:
        p.error("--match-hands must be 1 or more")
    if args.drop_link < 0:
        p.error("--drop-link must be 0 or more")
    # Waits for the client end hangs only: a slow run stretches them.
    if args.continue_seconds is None:
        args.continue_seconds = time_scale.scaled(60.0)
    args.timeout = time_scale.scaled(args.timeout)
    args.accept_timeout = time_scale.scaled(args.accept_timeout)
    if args.selftest:
        return selftest()
    try:
        run(args)
    except SetupError as error:
        print("table_server: %s" % error, file=sys.stderr)
        return 2
    except ScenarioFailure as failure:
        print("table_server: FAIL %s" % failure, file=sys.stderr)
        return 1
    print("table_server: PASS", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
