#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "mahjong/fans/GameTableState.h"
#include "mahjong/rules/MahRuleEngine.h"

// The game's rule engine: adds the set melds of the game (the three dragons
// Q R S or the four winds A B C D declared together, and single honour tiles
// added to such a set) and two whole-hand tests used by the game's fans.
class GameRuleEngine : public MahRuleEngine {
public:
    // The 2, 5 and 8 of the three suits, in the order the game tries them.
    static constexpr std::array<MahTile, 9> k258Tiles = {0x12, 0x15, 0x18, 0x22, 0x25,
                                                         0x28, 0x32, 0x35, 0x38};

    GameRuleEngine();
    ~GameRuleEngine() override;

    // A table state of the engine's own, never filled: its wild context is
    // empty, so the set-meld operations see no wild tile.
    virtual GameTableState* GetOwnTableState() const;
    virtual bool HasSetMeldTiles(const TileList& tiles) const;
    virtual bool CanExtendSetMeld(const MeldList& melds, const TileList& tiles) const;
    virtual bool ListSetMelds(const TileList& tiles, std::uint8_t seat, MeldList& out) const;
    virtual bool ListSetMeldAdditions(const MeldList& melds, const TileList& tiles,
                                      MeldList& out) const;
    // Only 2, 5 and 8 of the three suits are counted (the wild count is not used).
    virtual bool IsAll258(const TileCountArray& counts, std::uint8_t wilds) const;
    // No suited tile is counted (the wild count is not used).
    virtual bool IsNoSuitedTile(const TileCountArray& counts, std::uint8_t wilds) const;

private:
    TileCountArray CountWithOwnContext(const TileList& tiles) const;

    std::unique_ptr<GameTableState> ownTableState_;
};
