"""Deals that end in a special win, for tests of the scoring (--special-hands).

Each hand a scripted seat is dealt a hand one tile short of a win of one
kind, taken in turn from KINDS and made at random from the seed: seven
pairs, one suit, one suit in seven pairs, all 2-5-8, all honours, a win on
a kong's replacement tile, or a plain hand. The wall is laid so the seat's
first draw (and, for the kong, its replacement draw) completes it: the
scripted dealer wins on its own deal; when the person deals, the seat after
it wins on its first draw, and the person's first tile (the one the
automated person throws) is one no seat can claim. Claims by other seats
can still change the course of a hand; the scoring holds whatever happens.
"""

from collections import Counter

import play_rules as rules

KINDS = ("seven_pairs", "one_suit", "kong_draw", "one_suit_pairs", "all_258", "honours", "plain")
HONOURS = [0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53]
SUIT_TILES = {s: [s << 4 | r for r in range(1, 10)] for s in rules.SUITS}
ALL_258 = [s << 4 | r for s in rules.SUITS for r in (2, 5, 8)]


def _melds_hand(rng, pool, kong=False, chows=True):
    """Four melds and a pair from the pool's tiles (one meld a kong when
    asked): answers (concealed tiles, the kong tile or None)."""
    while True:
        counts = Counter()
        hand = []
        pair = rng.choice(pool)
        counts[pair] += 2
        hand += [pair, pair]
        kong_tile = None
        ok = True
        for index in range(4):
            if kong and index == 0:
                tile = rng.choice(pool)
                if counts[tile] + 4 > 4:
                    ok = False
                    break
                counts[tile] += 4
                hand += [tile] * 4
                kong_tile = tile
                continue
            tile = rng.choice(pool)
            run = [tile, tile + 1, tile + 2]
            if chows and rules.is_suit(tile) and (tile & 15) <= 7 and all(t in pool for t in run) and rng.random() < 0.6:
                meld = run
            else:
                meld = [tile] * 3
            if any(counts[t] + meld.count(t) > 4 for t in meld):
                ok = False
                break
            for t in meld:
                counts[t] += 1
            hand += meld
        if ok:
            return hand, kong_tile


def _pairs_hand(rng, pool):
    return [t for t in rng.sample(pool, 7) for _ in range(2)]


def make_hand(kind, rng):
    """The winning tiles of the kind, the winning tile and a kong's four
    included: (tiles, the kong tile or None)."""
    every = [t for t in rules.ALL_TILES]
    if kind == "seven_pairs":
        return _pairs_hand(rng, every), None
    if kind == "one_suit_pairs":
        return _pairs_hand(rng, SUIT_TILES[rng.choice(rules.SUITS)]), None
    if kind == "one_suit":
        return _melds_hand(rng, SUIT_TILES[rng.choice(rules.SUITS)])
    if kind == "all_258":
        return _melds_hand(rng, ALL_258, chows=False)
    if kind == "honours":
        return _melds_hand(rng, HONOURS, chows=False)
    if kind == "kong_draw":
        return _melds_hand(rng, every, kong=True)
    return _melds_hand(rng, every)


def rig(table, rng):
    """Lays this hand's wall and hands on the table before the dealer's
    first draw (the table's deal has dealt 13 tiles to every seat)."""
    kind = KINDS[table.hands_played % len(KINDS)]
    dealer = table.dealer
    winner = dealer if dealer != table.person else (dealer + 1) % 4
    tiles, kong_tile = make_hand(kind, rng)
    # The tiles that complete the hand: the first draw, and for the kong
    # the replacement draw after it.
    rest = list(tiles)
    if kong_tile is not None:
        for _ in range(4):
            rest.remove(kong_tile)
    rng.shuffle(rest)
    finish = [rest.pop()]
    if kong_tile is not None:
        finish.append(rest.pop())
    held = rest + ([kong_tile] * 4 if kong_tile is not None else [])
    # 13 tiles in the hand before the first draw.
    pool = rules.full_wall()
    for t in held + finish:
        pool.remove(t)
    rng.shuffle(pool)
    for index, seat in enumerate(table.seats):
        if index == winner:
            seat.hand = list(held)
        else:
            seat.hand = [pool.pop() for _ in range(13)]
    # The wall: normal draws come from its end, replacement draws from its
    # start. The dealer's own tile comes first.
    draws = [finish[0]]
    if winner != dealer:
        draws.insert(0, _unclaimable(table, winner, pool))
    replacement = finish[1:]
    table.wall = replacement + pool + list(reversed(draws))
    table.s.log(event="special-hand", kind=kind, seat=winner, tiles=bytes(sorted(tiles)).hex())


def _unclaimable(table, winner, pool):
    """A tile of the pool that no seat but the dealer can pung, chow or
    win on; taken out of the pool."""
    for tile in sorted(set(pool), key=lambda t: (not (t >> 4) in (4, 5), t)):
        claimable = False
        for index, seat in enumerate(table.seats):
            if index == table.dealer:
                continue
            if rules.claim_mask(seat.hand, len(seat.melds), tile, index == winner):
                claimable = True
                break
        if not claimable:
            pool.remove(tile)
            return tile
    return pool.pop()
