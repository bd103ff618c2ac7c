#pragma once

#include <cstdint>

// The table game messages: sub-ids of the game stream from 256 up. Server to
// client 0x201-0x229; client to server 517-550 and 1033-1037. Ids used in both
// directions carry the same body both ways.
enum GameMessageType : uint16_t {
    GM_HAND_START = 0x201,
    GM_HAND_FINISH = 0x202,
    GM_TABLE_REFRESH = 0x203,
    GM_TABLE_REFRESH_2 = 0x204,
    GM_TRUST = 0x205,
    GM_OFFER_ACTIONS = 0x206,
    GM_MAKE_HAND_STAGE = 0x207,
    GM_TURN_CLOCK = 0x208,
    GM_CONTINUE = 0x209,             // client to server
    GM_MAKE_HAND_REQUEST = 0x20a,    // client to server
    GM_MAKE_HAND_TILES = 0x20b,
    GM_MAKE_HAND_PERMIT = 0x20c,
    GM_MAKE_HAND_SET_HAND = 0x20d,   // client to server
    GM_MAKE_HAND_SET_TILE = 0x20e,   // client to server
    GM_MAKE_HAND_SET_WALL = 0x20f,   // client to server
    GM_MAKE_HAND_END = 0x210,
    GM_WALL = 0x211,
    GM_WALL_TAKE_A = 0x212,
    GM_WALL_TAKE_B = 0x213,
    GM_DICE = 0x214,
    GM_DEAL_DONE = 0x215,
    GM_SEAT_HAND = 0x216,
    GM_SEAT_HAND_HIDDEN = 0x217,
    GM_WILD_TILES = 0x218,
    GM_FLOWER_REPLACE = 0x219,
    GM_DRAW = 0x21a,
    GM_DISCARD = 0x21b,
    GM_PASS = 0x21c,                 // client to server
    GM_WIN = 0x21d,
    GM_WINNERS = 0x21e,
    GM_MELD = 0x21f,
    GM_ROUND_INFO = 0x220,
    GM_TABLE_STATUS = 0x221,
    GM_SEAT_FLOWERS = 0x222,
    GM_SEAT_DISCARDS = 0x223,
    GM_WIN_FANS = 0x224,
    GM_TABLE_TEXT = 0x225,
    GM_DECLARE_READY = 0x226,
    GM_DECLARE_READY_2 = 0x227,
    GM_READY_ACTIVE = 0x228,
    GM_READY_TILES = 0x229,
    GM_DECLARE_1024 = 1033,          // client to server
    GM_DECLARE_512 = 1034,           // client to server
    GM_PIAO = 1035,                  // client to server
    GM_READY_SEATS = 1037,           // client to server
};
