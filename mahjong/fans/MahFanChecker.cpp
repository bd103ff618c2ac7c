/*
 * Ties a fan checker to the calculator whose loaded decomposition it tests, and passes on the
 * reads that checks share. SetOwner has to come before Check: the group, hand, phase and wild
 * reads go straight through the owner, while the plain getters answer null or 0 without one.
 */
#include "mahjong/fans/MahFanChecker.h"

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/table/MahTableState.h"

MahFanChecker::~MahFanChecker()
{
    owner_ = nullptr;
}

void MahFanChecker::SetOwner(MahFanCalc* owner)
{
    // The pointer is borrowed: the checker never deletes its owner.
    owner_ = owner;
}

MahFanCalc* MahFanChecker::GetOwner() const
{
    return owner_;
}

MahTableState* MahFanChecker::GetTableState() const
{
    return owner_ ? owner_->GetTableState() : nullptr;
}

MahRuleEngine* MahFanChecker::GetRuleEngine() const
{
    return owner_ ? owner_->GetRuleEngine() : nullptr;
}

std::int16_t MahFanChecker::GetSeat() const
{
    return owner_ ? owner_->GetSeat() : 0;
}

MeldList MahFanChecker::AllGroups() const
{
    MeldList groups;
    owner_->GetAllGroups(groups);
    return groups;
}

TileList MahFanChecker::SeatTiles(std::int16_t seat) const
{
    TileList tiles;
    GetTableState()->GetHandWithClaimTile(seat, tiles);
    return tiles;
}

std::uint8_t MahFanChecker::Phase(int index) const
{
    return GetTableState()->GetPhase(index);
}

WildContext MahFanChecker::TableWildContext() const
{
    WildContext context;
    GetTableState()->GetWildContext(context);
    return context;
}
