/*
 * Ties the generic table client to the game's own logic client, rules, voices and set melds. The
 * constructor hands the base CreateGameLogicClient, and the static_cast in ApplyMeld relies on
 * that choice.
 */
#include "table/game/GameTableClient.h"

#include "table/client/MeldVoiceKey.h"
#include "table/game/GameLogicClient.h"
#include "table/game/GameRuleSetup.h"
#include "table/game/GameVoiceSetup.h"

namespace {
constexpr uint8_t kSetMeld = 15;
constexpr uint8_t kSetMeldAddition = 16;
}  // namespace

GameTableClient::GameTableClient() : MahTableClient(&CreateGameLogicClient) {}

void GameTableClient::SetupGame()
{
    if (!IsReady())
        return;
    SetupGameRules(*GetLogicClient());
    SetupGameVoices(*this);
}

ActionResult GameTableClient::ApplyMeld(int16_t seat, const MahMeld& meld, uint8_t& key)
{
    auto* game = static_cast<GameLogicClient*>(GetLogicClient());
    // Set before the branches, because the two set-meld returns bypass the base method and must
    // still give the caller a key.
    key = MeldVoiceKey(meld.type);
    if (meld.type == kSetMeld)
        return game->ApplySetMeld(seat, meld);
    if (meld.type == kSetMeldAddition)
        return game->ApplySetMeldAddition(seat, meld);
    return MahTableClient::ApplyMeld(seat, meld, key);
}
