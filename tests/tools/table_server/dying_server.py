"""The table server with a fault that stops it at the first hand, after the
client has logged in and sat down (as a fault in the play server would)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools",
                                "table_server"))

import play_table  # noqa: E402
import table_server  # noqa: E402


def fault(self):
    raise ValueError("a fault planted at the first hand")


play_table.PlayTable.await_first_hand = fault

if __name__ == "__main__":
    sys.exit(table_server.main())
