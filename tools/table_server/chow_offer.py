"""A first hand that offers the person a chow three ways (--chow-offer), for
the screens the meld choices bring.

The seat before the person deals that hand. It is dealt three pungs and two
pairs of honours and draws a middle tile of a suit, which it therefore
throws first; the person holds the two tiles below and the two above that
tile, so it may chow it three ways. Nobody else holds that tile, so no
seat can pung it, and no seat may win on it: the chow is the one claim.
The other tiles come from the shuffled wall in its order.
"""

import play_rules as rules

CLAIMED = 0x15                                  # five of characters
RUN = [CLAIMED - 2, CLAIMED - 1, CLAIMED + 1, CLAIMED + 2]
HONOURS = [t for t in rules.ALL_TILES if not rules.is_suit(t)]
# Three pungs and two pairs: thirteen tiles that do more for their hand
# than a lone suit tile, whatever the discard rule weighs.
DEALER_HAND = [t for t in HONOURS[:3] for _ in range(3)] + [t for t in HONOURS[3:5] for _ in range(2)]


def _take(pool, tiles):
    """Removes each of the tiles from the pool (one copy each)."""
    for t in tiles:
        pool.remove(t)


def rig(table):
    """Deals the first hand anew; answers True when the chow is laid out.
    On success the seat before the person is the dealer, its fourteenth
    tile (the claimed one) last in the wall for its draw."""
    person = table.person
    dealer = (person - 1) % 4
    seats = table.seats
    # Every tile of the deal, in the shuffled wall's order.
    pool = list(table.wall)
    for seat in seats:
        pool.extend(seat.hand)
    _take(pool, DEALER_HAND + RUN + [CLAIMED])
    # The other copies of the claimed tile stay in the wall, out of every
    # hand, where it is drawn last.
    spare = [t for t in pool if t == CLAIMED]
    pool = [t for t in pool if t != CLAIMED]
    hands = {dealer: list(DEALER_HAND), person: list(RUN) + pool[:9]}
    pool = pool[9:]
    for index in range(4):
        if index not in hands:
            hands[index] = pool[:13]
            pool = pool[13:]
    for index in range(4):
        if index != dealer and rules.is_winning(hands[index] + [CLAIMED], 0):
            table.s.log(event="chow-offer", laid=False, why="seat %d would win on the tile" % index)
            return False
    for index, seat in enumerate(seats):
        seat.hand = hands[index]
    table.wall = spare + pool + [CLAIMED]
    table.dealer = dealer
    table.s.log(event="chow-offer", laid=True, tile="%02x" % CLAIMED, dealer=dealer)
    return True
