#pragma once
// What the game's table client needs of the game area: four controls the
// game area finds when it is created and its own server seat. The game area
// implements it; tests fake it.

#include <cstdint>

class GUI;

class GameAreaPort {
 public:
    virtual ~GameAreaPort() = default;

    // The settlement panel and the win tag (TAGTYPE_MJJ); null when the
    // layout has none.
    virtual GUI* EndPanel() = 0;
    virtual GUI* WinTag() = 0;
    // The piao buttons BTN_PIAO_0, BTN_PIAO_5 and BTN_PIAO_10 by index 0-2.
    virtual GUI* PiaoButton(int index) = 0;
    // -1 while the own player has no seat.
    virtual int16_t OwnServerSeat() const = 0;
    // A hand that starts takes the last settlement away: the countdown that
    // would put it up a second after the hand's end must not put it back.
    virtual void DropPendingSettlement() = 0;
    // The players changed seats after a hand and the table was cleared of
    // it while its settlement may stay up: what the game area put up by the
    // seats goes too (the hand's wild tile, dice, base-score plaque and win
    // tag, and the speech bubbles, which would stand by other names).
    virtual void OnSeatsChanged() = 0;
};
