"""A first hand that offers the person an added kong (--kong-offer), for
tests of the kong the person lays on its own turn.

When the person deals, it is dealt a pung of its drawn tile already laid
(as if claimed from the seat before it) with that tile, the fourth, as its
fourteenth: its first turn offers the added kong. The three tiles come from
the wall or the other seats, in exchange for tiles of the person's hand.
"""

import play_rules as rules


def rig(table):
    """Changes the dealt hand; answers True when the pung is laid."""
    person = table.person
    if table.dealer != person:
        table.s.log(event="kong-offer", laid=False, why="the person does not deal")
        return False
    own, wall = table.seats[person], table.wall
    tile = own.drawn
    others = [table.seats[s] for s in range(4) if s != person]
    while own.hand.count(tile) < 4:
        spare = next(t for t in own.hand if t != tile)
        own.hand.remove(spare)
        own.hand.append(tile)
        if tile in wall:
            wall[wall.index(tile)] = spare
        else:
            holder = next(seat for seat in others if tile in seat.hand)
            holder.hand.remove(tile)
            holder.hand.append(spare)
    for _ in range(3):
        own.hand.remove(tile)
    own.melds.append(rules.Meld(rules.PUNG, [tile] * 3, tile, (person - 1) % 4))
    table.s.log(event="kong-offer", laid=True, tile="%02x" % tile)
    return True
