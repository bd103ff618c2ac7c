#pragma once
// Everything the table keeps about one seat for the current hand.

#include <cstdint>
#include <string>

#include "mahjong/rules/table/TableTypes.h"

struct SeatRecord {
    MeldList melds;
    TileList hand; // concealed tiles, without the drawn tile
    TileList drawnTile; // 0 or 1 tile just drawn
    TileList flowers;
    TileList discards; // every discard of this hand, oldest first
    TileList draws; // every draw of this hand, oldest first
    TileList discardsOnTable; // discards nobody claimed
    uint8_t seatFlag1 = 0; // the seat may not act now
    uint8_t readyDeclared = 0;
    uint8_t readyHand = 0;
    TileList waitingTiles;
    uint8_t seatValue2 = 0;
    uint8_t status = 0; // 0 none, 1-4 won, 5 no winner, 6 settled waiting hand
    uint8_t finishOrder = 0;
    uint16_t counter = 0; // the seat the winning tile came from
    MeldList winMelds;
    FanCountList winFans;
    uint32_t winFanTotal = 0;
    int32_t seatValue5 = 0;
    uint8_t barFlags[6] = {}; // [0] win barred, [1..5] flags 2 to 6
    TileList declinedWins;
    TileList declinedKongs;
    TileList declinedPungs;
    TileList declinedChows;
    TileList readyHandTiles;
    uint8_t readyHandTilesChanged = 0;
    TileList wildDiscardRun;
    uint8_t exposedKongsCounted = 0;
    uint8_t concealedKongsCounted = 0;
    uint8_t addedKongsCounted = 0;
    uint8_t type8MeldsCounted = 0;
    SeatList claimedFromSeats;
    SeatList claimedBySeats;
    uint8_t seatValue1 = 0;
    std::string seatNote;
    uint16_t seatValue4 = 0;
};
