// Text forms and shape tests on arbitrary input: parsing never fails hard,
// what is parsed prints and parses back to the same value, and the shape
// tests accept any counts without reading outside their tables.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileText.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<MahRuleEngine> engine = [] {
        std::unique_ptr<MahRuleEngine> e(CreateMahRuleEngine());
        for (int kind = 1; kind <= 6; ++kind)
            e->AddStandardKindTiles(kind);
        return e;
    }();
    CheckText(std::string(reinterpret_cast<const char*>(data), size));
    CheckShapes(*engine, data, size > 64 ? 64 : size);
    return 0;
}
