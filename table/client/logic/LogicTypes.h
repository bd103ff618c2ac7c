#pragma once
// Codes shared by the logic client and its callers: the answers of the
// action checks and apply operations, the phases the apply operations record,
// the seat statuses of a finished seat and the bits of the offered actions.

#include <cstdint>

#include "mahjong/rules/table/TableTypes.h"

// The answer of every check and apply operation: 0 allowed (or done), any
// other value the first reason found against it.
using ActionResult = std::int32_t;

enum ActionResultCode : ActionResult {
    kActionOk = 0,
    kActionNotReady = 1,       // no table state or no rule engine
    kActionBadSeat = 2,        // invalid seat; unusable meld; claimed tile not in the meld
    kActionRuleOff = 3,        // the rule options forbid this kind of action
    kActionAlreadyActed = 4,   // the seat's acted flag is set
    kActionWrongPhase = 5,     // the current phase (or the seat's state) does not fit
    kActionWrongSeat = 6,      // not this seat's turn, or its own discard
    kActionReadyHand = 7,      // the seat plays a declared waiting hand
    kActionTilesMissing = 8,   // no flower to set aside; tiles not in the hand
    kActionDeclined = 9,       // passed on this tile before; tile locked by a ready hand
    kActionNoShape = 10,       // the rule engine's claim or kong test failed
    kActionWildClaim = 11,     // the claimed tile is wild and such a claim is off
    kActionWildAlone = 12,     // the win would rest on a lone wild tile
    kActionNoDecomposition = 13, // no winning decomposition; no discard keeps a waiting hand
    kActionExtraRefusal = 14,  // the game's extra win test refused
    kActionNoDrawnTile = 16,   // the seat's turn after a draw, but no drawn tile
    kActionNoReadyDiscard = 17, // a declared waiting hand has no discard that keeps it
    kActionWinKindOff = 19,    // no win on this kind of tile
};

// Phase codes of the table's phase history.
enum TablePhase : std::uint8_t {
    kPhaseNone = 0,
    kPhaseFlower = 1,
    kPhaseDiscard = 2,
    kPhaseDraw = 3,
    kPhaseChow = 4,
    kPhasePung = 5,          // also the game's dragon set meld
    kPhaseExposedKong = 6,   // also the game's wind set meld
    kPhaseConcealedKong = 7,
    kPhaseAddedKong = 8,     // also the game's set-meld addition
    kPhaseSeatFinished = 9,
};

// A seat's status; after a win the hand's end kind takes the winner's status.
enum SeatStatus : std::uint8_t {
    kSeatPlaying = 0,
    kSeatWonSelfDrawn = 1,
    kSeatWonDiscard = 2,
    kSeatWonKongTile = 3,
    kSeatWonFlower = 4,
    kSeatNoWinner = 5,
    kSeatReadySettled = 6,
};

// Bits of the ActionMask the server offers a seat.
enum ActionBit : ActionMask {
    kActPass = 1,
    kActDiscard = 2,
    kActChow = 4,
    kActPung = 8,
    kActWin = 16,
    kActExposedKong = 32,
    kActConcealedKong = 64,
    kActAddedKong = 128,
    kActKongs = kActExposedKong | kActConcealedKong | kActAddedKong,
    kActDeclareReady = 256,
    kActDeclareB = 512,
    kActDeclareC = 1024,
    kActFlower = 2048,
    kActSetMeld = 4096,
    kActSetMeldAddition = 8192,
};
