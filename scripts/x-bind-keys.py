"""Binds characters to free keycodes of an X display, for as long as it runs.

xdotool types a character the keyboard map lacks by binding it to a spare
keycode, pressing that key and unbinding it at once; a program that reads
the key event after the unbinding gets no character, or the next one's.
With every character to be typed bound beforehand, the keys mean the same
whenever the program gets to them. The first free keycode is left for
xdotool. Needs an X server started with -noreset (a server that resets when
its last client goes also forgets the map).

    x-bind-keys.py TEXT      (on $DISPLAY)
"""

import ctypes
import sys

UNICODE_KEYSYM = 0x1000000


def main(argv):
    text = argv[1] if len(argv) > 1 else ""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        print("x-bind-keys: no X display", file=sys.stderr)
        return 1
    low, high = ctypes.c_int(), ctypes.c_int()
    x.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    per = ctypes.c_int()
    table = x.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
    bound = {table[i] for i in range(count * per.value)}
    free = [low.value + k for k in range(count)
            if all(table[k * per.value + j] == 0 for j in range(per.value))]
    x.XFree(table)
    # Latin-1 characters have keysyms of their own value; the rest the
    # Unicode keysym range.
    wanted = []
    for ch in text:
        sym = ord(ch) if 0x20 <= ord(ch) <= 0xFF else UNICODE_KEYSYM + ord(ch)
        if sym not in bound and sym not in wanted:
            wanted.append(sym)
    if len(wanted) > len(free) - 1:
        print("x-bind-keys: %d characters, %d free keycodes" % (len(wanted), len(free) - 1), file=sys.stderr)
        return 1
    for code, sym in zip(free[1:], wanted):
        x.XChangeKeyboardMapping(display, code, 1, (ctypes.c_ulong * 1)(sym), 1)
    x.XSync(display, 0)
    x.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
