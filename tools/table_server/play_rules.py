"""The table rules the play mode judges by.

Glossary (one spelling throughout): a tile is a byte, kind in the high
nibble, rank in the low one (0x11-0x19 characters, 0x21-0x29 bamboo,
0x31-0x39 dots, 0x41-0x44 winds, 0x51-0x53 dragons); a hand is a list of
tiles; a meld is a chow (three in a row of one suit), a pung (three alike)
or a kong (four alike); a pair is two alike. A winning hand holds four melds
and a pair (melds laid out count), or seven pairs when nothing is laid out.
No wild tiles, no flowers.
"""

from collections import Counter

SUITS = (1, 2, 3)
ALL_TILES = [kind << 4 | rank for kind in SUITS for rank in range(1, 10)] + \
            [0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53]

# Meld types on the wire.
CHOW, PUNG, EXPOSED_KONG, CONCEALED_KONG, ADDED_KONG = 1, 2, 3, 4, 5

# ActionMask bits.
PASS, DISCARD, CLAIM_CHOW, CLAIM_PUNG, WIN = 1, 2, 4, 8, 16
KONG_EXPOSED, KONG_CONCEALED, KONG_ADDED = 32, 64, 128


def full_wall():
    """The 136 tiles: four of each."""
    return [t for t in ALL_TILES for _ in range(4)]


def is_suit(tile):
    return (tile >> 4) in SUITS


def _sets_only(counts):
    """True when the counts split wholly into pungs and chows."""
    for tile in sorted(counts):
        n = counts[tile]
        if n == 0:
            continue
        if n >= 3:
            counts[tile] -= 3
            ok = _sets_only(counts)
            counts[tile] += 3
            if ok:
                return True
        if is_suit(tile) and (tile & 15) <= 7 and counts[tile + 1] and counts[tile + 2]:
            for t in (tile, tile + 1, tile + 2):
                counts[t] -= 1
            ok = _sets_only(counts)
            for t in (tile, tile + 1, tile + 2):
                counts[t] += 1
            return ok
        return False
    return True


def is_winning(concealed, meld_count):
    """Whether the concealed tiles (the winning tile included) complete the
    hand beside meld_count laid-out melds."""
    if len(concealed) + 3 * meld_count != 14:
        return False
    counts = Counter(concealed)
    if meld_count == 0 and len(counts) == 7 and all(n == 2 for n in counts.values()):
        return True
    for pair in [t for t, n in counts.items() if n >= 2]:
        counts[pair] -= 2
        ok = _sets_only(Counter({t: n for t, n in counts.items() if n}))
        counts[pair] += 2
        if ok:
            return True
    return False


def chow_choices(hand, tile):
    """The runs the tile completes with two tiles of the hand, each as the
    three tiles in order."""
    if not is_suit(tile):
        return []
    rank = tile & 15
    out = []
    for low in (rank - 2, rank - 1, rank):
        if low < 1 or low + 2 > 9:
            continue
        run = [(tile & 0xF0) | r for r in range(low, low + 3)]
        rest = list(run)
        rest.remove(tile)
        if all(t in hand for t in rest):
            out.append(run)
    return out


def claim_mask(hand, meld_count, tile, is_next_seat):
    """The claims a seat may make on another seat's discard."""
    mask = 0
    if is_winning(hand + [tile], meld_count):
        mask |= WIN
    held = hand.count(tile)
    if held >= 2:
        mask |= CLAIM_PUNG
    if held >= 3:
        mask |= KONG_EXPOSED
    if is_next_seat and chow_choices(hand, tile):
        mask |= CLAIM_CHOW
    return mask | PASS if mask else 0


def turn_mask(hand, melds, drawn_win_allowed=True):
    """The moves of a seat holding a full hand on its own turn."""
    mask = DISCARD
    if drawn_win_allowed and is_winning(hand, len(melds)):
        mask |= WIN
    if any(n == 4 for n in Counter(hand).values()):
        mask |= KONG_CONCEALED
    if any(m.type == PUNG and m.tiles[0] in hand for m in melds):
        mask |= KONG_ADDED
    return mask


def tile_keep_value(hand, tile):
    """How much a tile does for its hand: alike tiles and near neighbours."""
    value = 3 * (hand.count(tile) - 1)
    if is_suit(tile):
        for step, weight in ((1, 2), (2, 1)):
            for near in (tile - step, tile + step):
                if (near >> 4) == (tile >> 4) and 1 <= (near & 15) <= 9 and near in hand:
                    value += weight
    return value


def pick_discard(hand):
    """The scripted seats' discard: the tile that does least for the hand;
    among equals honours go first, then the highest tile."""
    return min(hand, key=lambda t: (tile_keep_value(hand, t), is_suit(t), -t))


class Meld:
    """A laid-out meld: its type, its tiles, the claimed tile and its source."""

    def __init__(self, type_, tiles, claimed=None, source=0xFF):
        self.type = type_
        self.tiles = list(tiles)
        self.claimed = claimed
        self.source = source

    def wire(self):
        """The meld as GM_MELD carries it after the seat byte."""
        claimed = [self.claimed] if self.claimed is not None else []
        return bytes([self.type, self.source & 0xFF, len(self.tiles)] + self.tiles +
                     [len(claimed)] + claimed)
