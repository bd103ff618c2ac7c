#pragma once

#include <memory>
#include <string>

#include "mahjong/fans/FanFactoryAccess.h"
#include "mahjong/fans/GameFactories.h"
#include "mahjong/fans/GameFanRegistration.h"
#include "mahjong/fans/GameRuleEngine.h"
#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/table/MahTableState.h"

// Holds the shared fan factory for as long as it lives; declare it before
// the calculators that borrow from it.
struct FanFactoryHold {
    FanFactoryHold() { AcquireFanFactory(); }
    FanFactoryHold(const FanFactoryHold&) = delete;
    FanFactoryHold& operator=(const FanFactoryHold&) = delete;
    ~FanFactoryHold() { ReleaseFanFactory(); }
};

// A group of a decomposition; its faces are its tiles unless given.
inline MahMeld Group(const TileList& tiles, std::uint8_t type, const TileList& faces = {})
{
    MahMeld group;
    group.tiles = tiles;
    group.faces = faces.empty() ? tiles : faces;
    group.type = type;
    return group;
}

// A table set up as the game sets it up: tiles of kinds 1 to 5, win
// patterns 1 and 2, suit chows and pungs of every tile, and (unless asked
// otherwise) the game's fan registration. The rule engine may be replaced by
// a test subclass of the game's engine.
class GameTable {
public:
    explicit GameTable(bool registerFans = true, MahRuleEngine* engine = nullptr)
    {
        state_.reset(CreateTableState());
        engine_.reset(engine ? engine : CreateRuleEngine());
        AcquireFanFactory();
        calc_.reset(CreateFanCalc());
        calc_->Attach(state_.get(), engine_.get());
        for (int kind = 1; kind <= 5; ++kind)
            engine_->AddStandardKindTiles(kind);
        state_->AddWinPattern(1);
        state_->AddWinPattern(2);
        for (std::uint8_t kind = 1; kind <= 5; ++kind) {
            if (kind <= 3)
                state_->AddKindChowCombos(kind);
            state_->AddKindPungCombos(kind);
            state_->AddKindKongCombos(kind);
        }
        ComboList combos;
        state_->GetChowCombos(combos);
        engine_->AddChowCombos(combos);
        state_->GetPungCombos(combos);
        engine_->AddPungCombos(combos);
        if (registerFans)
            RegisterGameFans(*calc_);
    }

    ~GameTable()
    {
        state_.reset();
        engine_.reset();
        calc_.reset();
        ReleaseFanFactory();
    }

    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    // A seat in the table state's seat text ("0;seat;melds;hand;drawn"), the
    // table values ("phases;flower,discard,drawn,kong,drawpos,discarder,
    // current") and the wild context ("wild,...;substitute,...").
    void Set(const std::string& seatText, const std::string& tableValues,
             const std::string& wildContext = ";")
    {
        state_->SetSeatText(seatText);
        state_->SetTableValuesText(tableValues);
        state_->SetWildContextText(wildContext);
    }

    MahTableState& State() { return *state_; }
    MahRuleEngine& Engine() { return *engine_; }
    MahFanCalc& Calc() { return *calc_; }

private:
    std::unique_ptr<MahTableState> state_;
    std::unique_ptr<MahRuleEngine> engine_;
    std::unique_ptr<MahFanCalc> calc_;
};
