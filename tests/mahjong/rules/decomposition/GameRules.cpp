/*
 * Builds the game's combination lists once and fills rule engines from them. MakeGameEngine must
 * run before TrimWildCombos, whose removals act on the filled maps; MakeTrimmedEngine does both in
 * that order. The substitute runs are a separate step left to the caller, and the trimming makes
 * no call on the set maps.
 */
#include "GameRules.h"

#include "mahjong/rules/MahTile.h"
#include "mahjong/rules/table/MahTableState.h"

namespace {

// The game's combination lists as its table setup builds them: runs of the
// three suits, pungs and kongs of every suited and honour tile.
struct GameCombos {
    ComboList chows;
    ComboList pungs;
    ComboList kongs;

    GameCombos()
    {
        MahTableState table;
        for (std::uint8_t kind = 1; kind <= 3; ++kind)
            table.AddKindChowCombos(kind);
        for (std::uint8_t kind = 1; kind <= 5; ++kind) {
            table.AddKindPungCombos(kind);
            table.AddKindKongCombos(kind);
        }
        table.GetChowCombos(chows);
        table.GetPungCombos(pungs);
        table.GetKongCombos(kongs);
    }
};

const GameCombos& Combos()
{
    // Built at the first call and kept for the rest of the program, so the references handed out
    // stay valid.
    static const GameCombos combos;
    return combos;
}

} // namespace

const ComboList& GameChowCombos() { return Combos().chows; }
const ComboList& GamePungCombos() { return Combos().pungs; }
const ComboList& GameKongCombos() { return Combos().kongs; }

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
            // The three runs through w start at w - 2, w - 1 and w. For 0x11 that is 0x0F, 0x10
            // and 0x11, of which only the last starts a run in the game's list.
            for (int low = w - 2; low <= w; ++low)
                engine.RemoveChowCombo({static_cast<MahTile>(low), static_cast<MahTile>(low + 1),
                                        static_cast<MahTile>(low + 2)});
        }
        // Round brackets make three copies of w; braces would make the list {3, w}.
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
            // The substitute takes the wild tile's place in each run: wild 0x35 and substitute
            // 0x53 give 33-34-53, 34-53-36 and 53-36-37 in hexadecimal.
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
