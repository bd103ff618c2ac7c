#pragma once
// Helpers of the logic-client tests: tiles written as "123m456s789p" (m
// characters, s bamboo, p dots) with honours as their letters "ABCDQRS" and
// "x" for a face-down tile, and a table set up with the game's rules.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/GameLogicClient.h"
#include "table/game/GameRuleSetup.h"

inline TileList T(std::string_view text)
{
    TileList out;
    TileList ranks;
    for (const char c : text) {
        if (c >= '1' && c <= '9') {
            ranks.push_back(static_cast<MahTile>(c - '0'));
        } else if (c == 'm' || c == 's' || c == 'p') {
            const int kind = c == 'm' ? 1 : c == 's' ? 2 : 3;
            for (const MahTile r : ranks)
                out.push_back(static_cast<MahTile>(kind << 4 | r));
            ranks.clear();
        } else if (c == 'x') {
            out.push_back(kFaceDownTile);
        } else if (c != ' ') {
            out.push_back(static_cast<MahTile>(c));
        }
    }
    return out;
}

inline MahMeld Meld(std::string_view tiles, std::string_view claimed, std::int16_t source,
                    std::uint8_t type)
{
    MahMeld m;
    m.tiles = T(tiles);
    m.faces = m.tiles;
    m.claimed = T(claimed);
    m.sourceSeat = source;
    m.type = type;
    return m;
}

// A logic client built from the two factories, with the game's rules and
// any further ones, at the start of a hand; null when it is not ready.
inline std::unique_ptr<MahLogicClient> MakeLogicClient(
    MahTableState* (*createTable)(), MahRuleEngine* (*createEngine)(),
    const std::function<void(MahTableState&)>& extraRules = {})
{
    LogicClientFactories factories;
    factories.createTableState = createTable;
    factories.createRuleEngine = createEngine;
    auto client = std::make_unique<MahLogicClient>(factories);
    client->Init();
    if (!client->IsReady())
        return nullptr;
    SetupGameRules(*client->GetTableState(), *client->GetRuleEngine(), nullptr);
    if (extraRules)
        extraRules(*client->GetTableState());
    client->ResetForNewHand();
    return client;
}

// A game logic client with the game's rules, at the start of a hand.
class GameTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        client.reset(static_cast<GameLogicClient*>(CreateGameLogicClient()));
        ASSERT_TRUE(client && client->IsReady());
        ASSERT_TRUE(SetupGameRules(*client));
        client->ResetForNewHand();
    }

    MahTableState& S() { return *client->GetTableState(); }
    MahRuleEngine& E() { return *client->GetRuleEngine(); }

    TileList Hand(std::int16_t seat)
    {
        TileList out;
        S().GetHand(seat, out);
        return out;
    }
    TileList Drawn(std::int16_t seat)
    {
        TileList out;
        S().GetDrawnTile(seat, out);
        return out;
    }
    MeldList Melds(std::int16_t seat)
    {
        MeldList out;
        S().GetMelds(seat, out);
        return out;
    }
    // The seat's hand as given, sorted as the client sorts it.
    void Deal(std::int16_t seat, std::string_view tiles)
    {
        S().SetHand(seat, T(tiles));
        client->SortHand(seat);
    }
    // Puts the table in a phase with the seat to act.
    void Phase(std::uint8_t phase, std::int16_t current)
    {
        S().PushPhase(phase);
        S().SetCurrentSeat(current);
    }
    // A discard by `seat` of `tile` as the last event.
    void AfterDiscard(std::int16_t seat, MahTile tile)
    {
        S().SetLastDiscard(tile);
        S().SetLastDiscarder(seat);
        Phase(2, client->NextSeat(seat));
    }

    std::unique_ptr<GameLogicClient> client;
};
