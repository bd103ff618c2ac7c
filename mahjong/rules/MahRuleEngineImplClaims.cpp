/*
 * Answers the claim questions with fixed results: the Can tests return false without reading the
 * hand, the melds or the tile. The chow, pung, exposed kong and added kong listings empty the
 * caller's list first and then return false. No member is read or written here, so the claim maps
 * do not affect these answers and the calls may come in any order.
 */
#include "mahjong/rules/MahRuleEngineImpl.h"

// Claim tests, claim options and the discard choice. Until they are built
// every test answers false and every option list comes back empty.

bool MahRuleEngineImpl::CanChowWith(const TileList&, MahTile) const { return false; }
bool MahRuleEngineImpl::CanPungWith(const TileList&, MahTile) const { return false; }
bool MahRuleEngineImpl::CanExposedKongWith(const TileList&, MahTile) const { return false; }
bool MahRuleEngineImpl::CanConcealedKong(const TileList&, MahTile) const { return false; }
bool MahRuleEngineImpl::CanAddedKong(const MeldList&, const TileList&) const { return false; }

bool MahRuleEngineImpl::ListChowMelds(const TileList&, MahTile, std::uint8_t, MeldList& out) const
{
    // Drops what an earlier call left in a reused list, so a caller that ignores the result sees
    // no stale meld.
    out.clear();
    return false;
}

bool MahRuleEngineImpl::ListPungMelds(const TileList&, MahTile, std::uint8_t, MeldList& out) const
{
    out.clear();
    return false;
}

bool MahRuleEngineImpl::ListExposedKongMelds(const TileList&, MahTile, std::uint8_t,
                                             MeldList& out) const
{
    out.clear();
    return false;
}

bool MahRuleEngineImpl::ListConcealedKongMelds(const TileList&, std::uint8_t,
                                               MeldList& out) const
{
    return !out.empty();
}

bool MahRuleEngineImpl::ListAddedKongMelds(const MeldList&, const TileList&, MeldList& out) const
{
    out.clear();
    return false;
}

// The tile passed for the answer keeps its old value, so it means something only after a true
// result.
bool MahRuleEngineImpl::ChooseDiscard(const TileList&, MahTile&) const { return false; }

// Neither parts nor rest is touched, and the tiles are not copied into rest: test the result
// before reading them.
bool MahRuleEngineImpl::ExtractChows(const TileList&, ComboList&, TileList&) const { return false; }
bool MahRuleEngineImpl::ExtractPungs(const TileList&, ComboList&, TileList&) const { return false; }
bool MahRuleEngineImpl::ExtractPartialChows(const TileList&, ComboList&, TileList&) const
{
    return false;
}
bool MahRuleEngineImpl::ExtractPartialPungs(const TileList&, ComboList&, TileList&) const
{
    return false;
}
