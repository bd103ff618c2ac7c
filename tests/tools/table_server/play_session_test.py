"""The run command's session (scripts/play-session.sh, run.sh after its
build) with the built client headless: a client that closes ends the
server, whose verdict is said every time, also when the server plays the
person's seat on its screen (--auto-person); a server that stops with a
fault makes the session fail and say so, whatever the client's status."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
BIN = os.environ.get("VM_DATA_DIR", os.path.join(ROOT, "build", "normal", "bin"))


def session(frames, server=None, auto_person=False):
    """The session with a client that closes after `frames` frames (about
    30 a second), as its close button closes it; with auto_person the
    server plays the person's seat on its screen. Answers the exit status
    and what it wrote to stderr."""
    env = dict(os.environ, VM_BACKEND="headless", VM_AUDIO_DEVICE="null", VM_WEB_ENGINE="own",
               VM_RUN_FRAMES=str(frames))
    env.pop("VM_AUTOMATION", None)
    options = []
    with tempfile.TemporaryDirectory() as folder:
        if auto_person:
            env["VM_AUTOMATION"] = os.path.join(folder, "channel", "vm.sock")
            options = ["--auto-person", "--automation", env["VM_AUTOMATION"]]
        if server:
            env["VM_TABLE_SERVER"] = server
        done = subprocess.run(["bash", os.path.join(ROOT, "scripts", "play-session.sh"), BIN, "--seed", "1",
                               "--pace", "0", "--turn-seconds", "255"] + options,
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=600)
        return done.returncode, done.stderr


@unittest.skipUnless(os.access(os.path.join(BIN, "vellmora"), os.X_OK), "no built client")
class PlaySession(unittest.TestCase):
    def test_the_server_ends_with_the_client_and_says_its_verdict(self):
        status, said = session(90)
        self.assertEqual(status, 0, said)
        self.assertIn("table_server: PASS", said)

    def test_a_window_closed_while_the_server_plays_the_seat_on_it_is_a_normal_end(self):
        # Closed in the middle of the first hand (the automated person
        # presses 开始 and plays): the server's person finds the screen gone
        # and the server ends with the client at once.
        status, said = session(300, auto_person=True)
        self.assertEqual(status, 0, said)
        self.assertIn("table_server: PASS", said)
        self.assertNotIn("did not end", said)

    def test_a_server_that_stops_on_a_fault_fails_the_session(self):
        status, said = session(300, os.path.join(HERE, "dying_server.py"))
        self.assertNotEqual(status, 0, said)
        self.assertIn("a fault planted at the first hand", said)
        self.assertIn("the table server stopped with status 1", said)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
