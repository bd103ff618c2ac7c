#pragma once
// The game's table client: the game's rules, voices and set melds on the
// generic table client.

#include "table/client/MahTableClient.h"

class GameTableClient : public MahTableClient {
 public:
    GameTableClient();
    void SetupGame() override;

 protected:
    ActionResult ApplyMeld(int16_t seat, const MahMeld& meld, uint8_t& key) override;
};
