#pragma once
// The game's logic client. Beyond the generic rules it knows the game's set
// melds: the three dragons (Q R S) or the four winds (A B C D) laid out
// together as one meld (type 15), and one more dragon or wind added to such a
// meld (type 16). Another seat may claim the tile added to a kong or a set
// meld by a pung, and the search for waiting-hand discards looks only at
// standard hands in which the completing tile sits inside a run.

#include "table/client/logic/MahLogicClient.h"

class GameLogicClient : public MahLogicClient {
public:
    GameLogicClient();
    ~GameLogicClient() override;

    bool ListPungChoices(std::int16_t seat, MeldList& out) override;
    bool ListKongChoices(std::int16_t seat, MeldList& out) override;
    bool ReadyHandSearch(std::int16_t seat, TileList& out) override;
    ActionResult ApplyDeclareReady(std::int16_t seat, bool reveal) override;
    ActionResult TakePungTiles(std::int16_t seat, MahMeld meld) override;
    ActionResult RecordPung(std::int16_t seat, MahMeld meld) override;

    virtual ActionResult ApplySetMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult TakeSetMeldTiles(std::int16_t seat, MahMeld meld);
    virtual ActionResult RecordSetMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult ApplySetMeldAddition(std::int16_t seat, MahMeld meld);
    virtual ActionResult TakeSetMeldAdditionTile(std::int16_t seat, MahMeld meld);
    virtual ActionResult RecordSetMeldAddition(std::int16_t seat, MahMeld meld);
    virtual ActionResult ApplyDeclareReadyB(std::int16_t seat, bool reveal);
    virtual ActionResult ApplyDeclareReadyC(std::int16_t seat, bool reveal);

    // The set melds the seat may lay out, when the server offers them.
    bool ListSetMeldChoices(std::int16_t seat, MeldList& out);
    bool ListSetMeldAdditionChoices(std::int16_t seat, MeldList& out);
};

// The game's creator: a new GameLogicClient after its Init; the caller owns it.
MahLogicClient* CreateGameLogicClient();
