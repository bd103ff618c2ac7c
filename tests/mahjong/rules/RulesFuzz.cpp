// Text forms and shape tests on arbitrary input: parsing never fails hard,
// what is parsed prints and parses back to the same value, and the shape
// tests accept any counts without reading outside their tables. The fast
// shape test and the fast waiting-tile search answer as their general
// paths do.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileText.h"
#include "mahjong/rules/WaitingTileSearch.h"
#include "tests/mahjong/rules/StandardSets.h"

namespace {

void CheckText(const std::string& text)
{
    TileList tiles;
    ParseTileList(text, tiles);
    std::string printed;
    FormatTileList(tiles, printed);
    TileList again;
    ParseTileList(printed, again);
    if (again != tiles)
        __builtin_trap();

    MahMeld meld;
    if (ParseMeldText(text, meld)) {
        FormatMeldText(meld, printed);
        MahMeld back;
        if (!ParseMeldText(printed, back) || !SameMeld(back, meld))
            __builtin_trap();
    }

    WildContext context;
    if (ParseWildContextText(text, context)) {
        FormatWildContextText(context, printed);
        WildContext back;
        if (!ParseWildContextText(printed, back) || !(back == context))
            __builtin_trap();
    }
}

void CheckShapes(const MahRuleEngine& engine, const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return;
    const int wilds = data[0] % 8;
    TileCountArray counts{};
    for (std::size_t i = 1; i < size; ++i)
        ++counts[data[i] % kTileCodeCount];
    engine.IsWinShape(counts, wilds);
    engine.IsWinShapeWithHonourSets(counts, wilds);
    engine.IsAllSets(counts, wilds);
    engine.IsAllSetsWithHonourSets(counts, wilds);
    engine.IsSevenPairs(counts, wilds);
    engine.IsThirteenOrphans(counts, wilds);
    engine.IsKnittedDistinct(counts);
    engine.IsGreaterHonoursKnitted(counts);
    engine.IsKnittedStraightHonours(counts);
    engine.IsSevenHonoursSeparate(counts);

    TileList hand(data + 1, data + size);
    const WildContext context{{data[0]}, {static_cast<MahTile>(data[0] ^ 0x40)}};
    engine.SortHand(hand, context);
    engine.IsKnittedWithHonours(hand, context);
    TileCounts counted;
    engine.CountHand(hand, context, counted);
}

// The same operations, replaced by ones that answer the same: every search
// of this engine takes its general path.
class GeneralEngine : public MahRuleEngine {
public:
    MahTile FirstTileOfCategory(int category) const override
    {
        return MahRuleEngine::FirstTileOfCategory(category);
    }
    bool SortHand(TileList& tiles, const WildContext& context) const override
    {
        return MahRuleEngine::SortHand(tiles, context);
    }
};

// Suits 1-9, winds, dragons and flowers; runs within the suits and pungs of
// every tile as the sets of the decompositions.
template <typename Engine>
std::unique_ptr<Engine> GameEngine()
{
    std::unique_ptr<Engine> e(CreateRuleEngineOf<Engine>());
    for (int kind = 1; kind <= 6; ++kind)
        e->AddStandardKindTiles(kind);
    ComboList runs;
    ComboList pungs;
    StandardSets(runs, pungs);
    e->AddChowCombos(runs);
    e->AddPungCombos(pungs);
    return e;
}

void CheckFastPaths(const MahRuleEngine& fast, const MahRuleEngine& general, const std::uint8_t* data,
                    std::size_t size)
{
    if (size < 1)
        return;
    TileCountArray counts{};
    for (std::size_t i = 1; i < size; ++i)
        ++counts[data[i] % kTileCodeCount];
    for (bool pairUsed : {false, true}) {
        TileCountArray a = counts;
        TileCountArray b = counts;
        if (fast.IsStandardWinNoWilds(a, pairUsed) != general.IsStandardWinNoWilds(b, pairUsed) || a != b)
            __builtin_trap();
    }

    // A hand of up to 14 tiles, one code in eight of them wild when the
    // first byte says so.
    const TileList hand(data + 1, data + std::min<std::size_t>(size, 15));
    WildContext context;
    if (data[0] & 1)
        context.wildTiles = {static_cast<MahTile>(data[0] >> 1)};
    static WaitingTileSearch fastSearch;
    static WaitingTileSearch generalSearch;
    const std::vector<WinPatternId> patterns{1, 2};
    fastSearch.Prepare(fast, context, patterns);
    generalSearch.Prepare(general, context, patterns);
    TileList a;
    TileList b;
    fastSearch.FindWaitingTiles(hand, a);
    generalSearch.FindWaitingTiles(hand, b);
    if (a != b)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<MahRuleEngine> engine = GameEngine<MahRuleEngine>();
    static const std::unique_ptr<GeneralEngine> general = GameEngine<GeneralEngine>();
    CheckText(std::string(reinterpret_cast<const char*>(data), size));
    CheckShapes(*engine, data, size > 64 ? 64 : size);
    CheckFastPaths(*engine, *general, data, size > 64 ? 64 : size);
    return 0;
}
