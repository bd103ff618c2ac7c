/*
 * Judges the groups by the suits and honours among their faces. Suits are marked in a small
 * bitset, so its count gives the number of different suits however many groups share one. Only
 * AllHonourGroups writes anything back to the calculator; the other two checkers just read.
 */
#include "mahjong/fans/checkers/SuitFans.h"

#include <bitset>

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

namespace {

constexpr MahTile kEast = 0x41;

// Categories 1 to 3 seen among the groups; bit 0 unused.
using SuitSet = std::bitset<4>;

} // namespace

std::int16_t AllHonourGroups::Check(std::int16_t, std::uint8_t flag)
{
    const MahRuleEngine* rules = GetRuleEngine();
    for (const MahMeld& group : GetOwner()->FirstGroups()) {
        for (const MahTile face : group.faces) {
            if (!rules->IsHonourTile(face))
                return 0;
        }
    }
    // Works on a local list, so a group that fails halfway leaves the stored groups unchanged.
    MeldList second;
    GetOwner()->GetSecondGroups(second);
    for (MahMeld& group : second) {
        const bool wildGroup = group.type == MeldWildSet || group.type == MeldWildPair;
        // A wild group whose faces are all honours already keeps its wild type; only one with a
        // replaced face becomes a hand pung or a pair.
        bool rewritten = false;
        for (MahTile& face : group.faces) {
            if (rules->IsHonourTile(face))
                continue;
            if (!wildGroup)
                return 0;
            face = kEast;
            rewritten = true;
        }
        if (rewritten)
            group.type = group.type == MeldWildSet ? MeldHandPung : MeldPair;
    }
    if (flag == 0)
        GetOwner()->SetSecondGroups(second);
    return 1;
}

std::int16_t OneSuitWithHonours::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine* rules = GetRuleEngine();
    SuitSet suits;
    bool honour = false;
    for (const MahMeld& group : AllGroups()) {
        for (const MahTile face : group.faces) {
            const std::uint8_t category = rules->GetTileCategory(face);
            // The range test must come first: set() throws for a position above 3.
            if (category >= 1 && category <= 3) {
                suits.set(category);
                break;
            }
            if (rules->IsHonourTile(face)) {
                honour = true;
                break;
            }
        }
    }
    // Honours alone leave the count at 0 and two suits make it 2; both give 0.
    return honour && suits.count() == 1 ? 1 : 0;
}

std::int16_t OneSuitOnly::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine* rules = GetRuleEngine();
    const MahTableState* table = GetTableState();
    TileList wildTiles;
    table->GetWildTiles(wildTiles);
    SuitSet suits;
    for (const MahMeld& group : AllGroups()) {
        for (MahTile face : group.faces) {
            if (table->IsWildTile(face))
                continue;
            // A substitute tile is read as the first wild tile's own face. This has to follow the
            // wild test, or that face would be skipped as wild: with 0x15 wild, a substitute marks
            // the suit of 0x15.
            if (table->IsSubstituteTile(face) && !wildTiles.empty())
                face = wildTiles.front();
            const std::uint8_t category = rules->GetTileCategory(face);
            if (category >= 1 && category <= 3) {
                suits.set(category);
                break;
            }
            if (rules->IsHonourTile(face))
                return 0;
        }
    }
    return suits.count() == 1 ? 1 : 0;
}
