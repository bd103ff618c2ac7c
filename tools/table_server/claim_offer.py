"""A first hand that offers the person a claim (--claim-offer), for tests of
the screens a claim brings.

When the person deals, the deal is changed so that the tile it throws first
(its drawn tile, as the automated and the scripted person throw) is one no
other seat can claim, and so that it holds a pair of the tile the next seat
will throw after its first draw: that discard offers the person a pung. The
next seat keeps the hand it was dealt and its draw, so its discard is the one
it would make anyway; the pair comes from the wall or the other two seats.
A deal where the next seat would win or lay a kong instead stays as dealt
(logged).
"""

from collections import Counter

import play_rules as rules


def _wall_index(wall, tile, skip):
    """The position of the tile in the wall outside `skip`, or None."""
    for index, held in enumerate(wall):
        if held == tile and index not in skip:
            return index
    return None


def rig(table):
    """Changes the dealt hand; answers True when the claim is laid."""
    person = table.person
    if table.dealer != person:
        return False
    seats, wall = table.seats, table.wall
    nxt = (person + 1) % 4
    # The next seat draws the wall's last tile (normal draws come from its
    # end); that position is never touched.
    keep = {len(wall) - 1}
    after_draw = seats[nxt].hand + [wall[-1]]
    if rules.is_winning(after_draw, len(seats[nxt].melds)) or 4 in Counter(after_draw).values():
        table.s.log(event="claim-offer", laid=False, why="the next seat would not discard")
        return False
    wanted = rules.pick_discard(after_draw)
    own = seats[person]
    # The pair: copies of the wanted tile come from the wall, else from the
    # two seats after the next, in exchange for tiles of the person's hand
    # (never its drawn tile).
    while own.hand.count(wanted) < 2:
        spare = next((t for t in own.hand if t != wanted and t != own.drawn), None)
        at = _wall_index(wall, wanted, keep)
        holder = next((seats[s] for s in range(4) if s not in (person, nxt) and wanted in seats[s].hand), None)
        if spare is None or (at is None and holder is None):
            table.s.log(event="claim-offer", laid=False, why="no %02x to give" % wanted)
            return False
        own.hand.remove(spare)
        own.hand.append(wanted)
        if at is not None:
            wall[at] = spare
        else:
            holder.hand.remove(wanted)
            holder.hand.append(spare)
    # The first throw: a drawn tile no other seat can pung, chow or win on.
    for index, tile in enumerate(wall):
        if index in keep or tile == wanted:
            continue
        if any(rules.claim_mask(seats[s].hand, len(seats[s].melds), tile, s == nxt)
               for s in range(4) if s != person):
            continue
        own.hand.remove(own.drawn)
        own.hand.append(tile)
        wall[index], own.drawn = own.drawn, tile
        table.s.log(event="claim-offer", laid=True, tile="%02x" % wanted)
        return True
    table.s.log(event="claim-offer", laid=False, why="every tile of the wall is claimable")
    return False
