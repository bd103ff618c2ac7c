#include "GameRules.h"

#include "mahjong/rules/MahTile.h"

namespace {

struct KindRange {
    MahTile first;
    MahTile last;
};

constexpr KindRange kKinds[] = {{0x11, 0x19}, {0x21, 0x29}, {0x31, 0x39}, {0x41, 0x44}, {0x51, 0x53}};

ComboList SameTileCombos(std::size_t copies)
{
    ComboList combos;
    for (const KindRange& kind : kKinds) {
        for (int t = kind.first; t <= kind.last; ++t)
            combos.push_back(TileList(copies, static_cast<MahTile>(t)));
    }
    return combos;
}

} // namespace

ComboList GameChowCombos()
{
    ComboList combos;
    for (int k = 0; k < 3; ++k) {
        for (int t = kKinds[k].first; t + 2 <= kKinds[k].last; ++t)
            combos.push_back({static_cast<MahTile>(t), static_cast<MahTile>(t + 1),
                              static_cast<MahTile>(t + 2)});
    }
    return combos;
}

ComboList GamePungCombos() { return SameTileCombos(3); }
ComboList GameKongCombos() { return SameTileCombos(4); }

std::unique_ptr<MahRuleEngine> MakeGameEngine()
{
    std::unique_ptr<MahRuleEngine> engine(CreateMahRuleEngine());
    for (int kind = 1; kind <= 5; ++kind)
        engine->AddStandardKindTiles(kind);
    engine->ClearChowCombos();
    engine->AddChowCombos(GameChowCombos());
    engine->ClearPungCombos();
    engine->AddPungCombos(GamePungCombos());
    engine->ClearExposedKongCombos();
    engine->AddExposedKongCombos(GameKongCombos());
    engine->ClearConcealedKongCombos();
    engine->AddConcealedKongCombos(GameKongCombos());
    engine->ClearExtraKongCombos();
    engine->AddExtraKongCombos(GameKongCombos());
    engine->ClearSetCombos();
    engine->AddChowSetCombos(GameChowCombos());
    engine->AddPungSetCombos(GamePungCombos());
    return engine;
}

void TrimWildCombos(MahRuleEngine& engine, const WildContext& context)
{
    for (MahTile w : context.wildTiles) {
        if (TileKind(w) >= 1 && TileKind(w) <= 3) {
            for (int low = w - 2; low <= w; ++low)
                engine.RemoveChowCombo({static_cast<MahTile>(low), static_cast<MahTile>(low + 1),
                                        static_cast<MahTile>(low + 2)});
        }
        engine.RemovePungCombo(TileList(3, w));
        engine.RemoveExposedKongCombo(TileList(4, w));
        engine.RemoveConcealedKongCombo(TileList(4, w));
        engine.RemoveExtraKongCombo(TileList(4, w));
    }
}

void AddSubstituteChows(MahRuleEngine& engine, const WildContext& context)
{
    for (MahTile s : context.substituteTiles) {
        for (MahTile w : context.wildTiles) {
            if (TileKind(w) < 1 || TileKind(w) > 3)
                continue;
            const auto at = [w](int offset) { return static_cast<MahTile>(w + offset); };
            engine.AddChowCombo({at(-2), at(-1), s});
            engine.AddChowCombo({at(-1), s, at(1)});
            engine.AddChowCombo({s, at(1), at(2)});
        }
    }
}

std::unique_ptr<MahRuleEngine> MakeTrimmedEngine(const WildContext& context)
{
    std::unique_ptr<MahRuleEngine> engine = MakeGameEngine();
    TrimWildCombos(*engine, context);
    return engine;
}
