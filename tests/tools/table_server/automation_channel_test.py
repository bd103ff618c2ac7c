"""The automation channel's client when the program ends: every request
after the program closed its end is a ChannelError, whether the request
could still be written or not, so a caller waiting for the program to
close sees it end the same way."""

import os
import socket
import tempfile
import unittest

import table_fixture  # noqa: F401 (the server's folder on the path)

import automation


class ClosedByTheProgram(unittest.TestCase):
    def test_each_request_after_the_close_is_a_channel_error(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "vm.sock")
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            listener.bind(path)
            listener.listen(1)
            channel = automation.Channel(path, timeout=5)
            program, _ = listener.accept()
            program.close()  # the program ended
            listener.close()
            # The first request may still be written (its answer never
            # comes); the next cannot be written at all.
            for attempt in ("written, unanswered", "not written"):
                with self.subTest(attempt):
                    with self.assertRaises(automation.ChannelError):
                        channel.dump()
            channel.close()


if __name__ == "__main__":
    unittest.main()
