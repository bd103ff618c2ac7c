/*
 * Judges fans by how the groups came to be, claimed or formed in the hand, and by how the hand was
 * won. Group questions go through two helpers that scan the loaded groups and hold even when no
 * group is loaded. History entry 0 then tells a discard win from a normal draw.
 */
#include "mahjong/fans/checkers/ConcealedFans.h"

#include "mahjong/rules/TileList.h"

namespace {

// Every group is of the allowed types; a pair also needs the winning phase.
template <std::size_t N>
bool GroupsOnlyOfTypes(const MahFanCalc& calc, const std::uint8_t (&types)[N], bool pairPhaseOk)
{
    return EveryGroup(calc, [&](const MahMeld& group) {
        bool allowed = false;
        for (const std::uint8_t type : types)
            allowed = allowed || group.type == type;
        // The phase counts only against a pair group, so a set of groups without a pair passes in
        // any phase.
        return allowed && (group.type != MeldPair || pairPhaseOk);
    });
}

// Both bounds are included and compared as numbers, so the answers of these fans rest on the order
// of the meld type values.
bool NoGroupOfTypes(const MahFanCalc& calc, std::uint8_t first, std::uint8_t last)
{
    return !AnyGroup(calc, [&](const MahMeld& group) { return group.type >= first && group.type <= last; });
}

} // namespace

std::int16_t NoClaimedMelds::Check(std::int16_t, std::uint8_t)
{
    return NoGroupOfTypes(*GetOwner(), MeldChow, MeldExposedKong) ? 1 : 0;
}

std::int16_t NoClaimedChowOrPung::Check(std::int16_t, std::uint8_t)
{
    return NoGroupOfTypes(*GetOwner(), MeldChow, MeldPung) ? 1 : 0;
}

std::int16_t AllClaimedDiscardWin::Check(std::int16_t, std::uint8_t)
{
    constexpr std::uint8_t kTypes[] = {MeldChow, MeldPung, MeldExposedKong, MeldAddedKong, MeldPair};
    return GroupsOnlyOfTypes(*GetOwner(), kTypes, Phase(0) == kPhaseDiscard) ? 1 : 0;
}

std::int16_t ConcealedSelfDrawnGroups::Check(std::int16_t, std::uint8_t)
{
    constexpr std::uint8_t kTypes[] = {MeldConcealedKong, MeldHandChow, MeldHandPung, MeldPair};
    return GroupsOnlyOfTypes(*GetOwner(), kTypes, Phase(0) == kPhaseDraw) ? 1 : 0;
}

std::int16_t ConcealedFourteenSelfDrawn::Check(std::int16_t seat, std::uint8_t)
{
    return NoGroupOfTypes(*GetOwner(), MeldChow, MeldAddedKong) && SeatTiles(seat).size() == 14
            && Phase(0) == kPhaseDraw
        ? 1
        : 0;
}

std::int16_t WinningTileTwice::Check(std::int16_t seat, std::uint8_t)
{
    const MahTableState& table = *GetTableState();
    const std::uint8_t phase = Phase(0);
    // A win in any other phase, such as a kong phase, ends here, before a winning tile is looked
    // up.
    if (phase != kPhaseDraw && phase != kPhaseDiscard)
        return 0;
    const MahTile winning = phase == kPhaseDraw ? table.GetLastDrawnTile() : table.GetLastDiscard();
    return CountTile(SeatTiles(seat), winning) == 2 ? 1 : 0;
}

std::int16_t SelfDrawnWin::Check(std::int16_t, std::uint8_t)
{
    return Phase(0) == kPhaseDraw ? 1 : 0;
}
