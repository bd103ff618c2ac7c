#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/binding/UiEvents.h"

// The UI command records: fixed-size records that name a target control by
// keyword and carry one command for it. The table client and the framework
// build them; the control library of a loaded screen executes them. This one
// header is the layout both sides use.
//
// Every record starts with the 64-byte keyword (zero-terminated, at most 63
// characters). Integers are little-endian i32; the records are packed so the
// offsets are exactly those of the wire form, and a sender zero-fills the
// whole record before writing fields. A handler refuses any size other than
// its record's.

enum UiCommandId : uint32_t {
    kUiShowControl = 50,
    kUiPlayControlAnimation = 55,
    kUiEnableControl = 200,
    kUiSetControlText = 201,
    kUiStartClock = 205,
    kUiStopClock = 206,
    kUiSetAnimationFrame = 300,
    kUiAddMovingText = 301,
    kUiPlayAnimation = 302,
    kUiSetNumber = 303,
    kUiStartMahClock = 304,
    kUiSetMahClockTurn = 305,
    kUiStopMahClock = 306,
    kUiSetListCell = 307,
    kUiClearList = 308,
    kUiAddMeldChoice = 309,
    kUiClearMeldChoices = 310,
    kUiSetOutTiles = 311,
    kUiSetOutDirection = 312,
    kUiSetOutRowLength = 313,
    kUiSetHandTiles = 314,
    kUiSetMeld = 315,
    kUiGetPlayerTiles = 318,
    kUiSetSingleTile = 319,
    kUiSetHandGroups = 320,
    kUiSetWallTiles = 321,
    kUiSetWallDirection = 322,
    kUiShowTile = 323,
    kUiShowTileFor = 324,
    kUiSetOutGatherId = 325,
    kUiSetHandGatherId = 326,
    kUiIsMeldListVisible = 327,
};

// kUiKeywordSize (64), the keyword field, is the control events' own.
inline constexpr size_t kUiTextSize = 1024;
inline constexpr size_t kUiNameSize = 256;
inline constexpr size_t kUiRowTiles = 22;     // a hand row, a meld list
inline constexpr size_t kUiAreaTiles = 160;   // discards, wall

#pragma pack(push, 1)

// One tile as the controls show it: the four bytes of a tile entry.
struct PackedTile {
    uint8_t code;
    uint8_t selected;    // 1 = shown raised
    uint8_t alternate;   // the tile art's alternate block and face frames
    uint8_t joker;       // 0 none, 1..9 a frame, 100 animated
    bool operator==(const PackedTile&) const = default;
};

// A counted list: only the first `count` tiles are meaningful; count <= N.
template <size_t N>
struct PackedTileList {
    uint8_t count;
    PackedTile tiles[N];
};

// 22 tiles with their count after them (records 318 and 320).
struct PackedTileArray {
    PackedTile tiles[kUiRowTiles];
    uint8_t count;
};

struct UiKeywordOnly {
    char keyword[kUiKeywordSize];
};

struct UiIntRecord {
    char keyword[kUiKeywordSize];
    int32_t value;
};

struct UiShowRecord {
    char keyword[kUiKeywordSize];
    int32_t show;
    uint8_t immediate;
};

struct UiAnimationRecord {
    char keyword[kUiKeywordSize];
    int32_t loops;   // 0 stops, negative endless, n passes
    int32_t step;
    int32_t mute;
};

struct UiTextRecord {
    char keyword[kUiKeywordSize];
    char text[kUiTextSize];
    int32_t length;   // 0 = the whole text
};

struct UiClockRecord {
    char keyword[kUiKeywordSize];
    int32_t clockId;
    int32_t seconds;   // 1..99
};

struct UiMovingTextRecord {
    char keyword[kUiKeywordSize];
    char text[kUiTextSize];
};

struct UiPlayAnimationRecord {
    char keyword[kUiKeywordSize];
    char animation[kUiNameSize];
    int32_t loops;
};

struct UiNumberRecord {
    char keyword[kUiKeywordSize];
    int32_t value;
    int32_t isSigned;
    int32_t style;
};

struct UiListCellRecord {
    char keyword[kUiKeywordSize];
    char rowKey[kUiKeywordSize];
    char column[kUiNameSize];
    char text[kUiTextSize];
    char image[kUiNameSize];
    int32_t imageFrame;
};

// One meld; standing alone (315) its keyword names the target, embedded in
// 309 the keyword is zero. The meld's second tile list never travels: the
// receiver fills it from the first.
struct MeldRecord {
    char keyword[kUiKeywordSize];
    uint8_t kind;
    uint8_t source;   // low byte of the seat; the own hand's -1 travels as 255
    PackedTileList<kUiRowTiles> first;
    PackedTileList<kUiRowTiles> third;
};

struct UiMeldChoiceRecord {
    char keyword[kUiKeywordSize];
    int32_t value;
    MeldRecord meld;
};

struct UiAreaTilesRecord {   // 311 discards, 321 wall
    char keyword[kUiKeywordSize];
    PackedTileList<kUiAreaTiles> tiles;
};

struct UiHandTilesRecord {   // 314
    char keyword[kUiKeywordSize];
    PackedTileList<kUiRowTiles> tiles;
};

struct UiPlayerTilesQuery {   // 318: the answer fills it in place
    char keyword[kUiKeywordSize];
    int32_t answered;
    UiHandTilesRecord single;   // keyword part zero; the single-tile row
    PackedTileArray lead;
    PackedTileArray main;
};

struct UiTileRecord {   // 319, 323
    char keyword[kUiKeywordSize];
    PackedTile tile;
};

struct UiHandGroupsRecord {   // 320
    char keyword[kUiKeywordSize];
    PackedTileArray lead;
    PackedTileArray main;
};

#pragma pack(pop)

static_assert(sizeof(PackedTile) == 4);
static_assert(sizeof(PackedTileArray) == 89);
static_assert(sizeof(MeldRecord) == 244);
static_assert(sizeof(UiKeywordOnly) == 64);
static_assert(sizeof(UiIntRecord) == 68);
static_assert(sizeof(UiShowRecord) == 69);
static_assert(sizeof(UiAnimationRecord) == 76);
static_assert(sizeof(UiTextRecord) == 1092);
static_assert(sizeof(UiClockRecord) == 72);
static_assert(sizeof(UiMovingTextRecord) == 1088);
static_assert(sizeof(UiPlayAnimationRecord) == 324);
static_assert(sizeof(UiNumberRecord) == 76);
static_assert(sizeof(UiListCellRecord) == 1668);
static_assert(sizeof(UiMeldChoiceRecord) == 312);
static_assert(sizeof(UiAreaTilesRecord) == 705);
static_assert(sizeof(UiHandTilesRecord) == 153);
static_assert(sizeof(UiPlayerTilesQuery) == 399);
static_assert(sizeof(UiTileRecord) == 68);
static_assert(sizeof(UiHandGroupsRecord) == 242);
static_assert(offsetof(MeldRecord, third) == 155);
static_assert(offsetof(UiPlayerTilesQuery, single) == 68);
static_assert(offsetof(UiPlayerTilesQuery, lead) == 221);
static_assert(offsetof(UiPlayerTilesQuery, main) == 310);
static_assert(offsetof(UiTextRecord, length) == 1088);
static_assert(offsetof(UiListCellRecord, imageFrame) == 1664);

// The exact size of a command's record; 0 for an id that is not a command.
constexpr size_t UiCommandRecordSize(uint32_t id)
{
    switch (id) {
    case kUiShowControl: return sizeof(UiShowRecord);
    case kUiPlayControlAnimation: return sizeof(UiAnimationRecord);
    case kUiSetControlText: return sizeof(UiTextRecord);
    case kUiStartClock: return sizeof(UiClockRecord);
    case kUiAddMovingText: return sizeof(UiMovingTextRecord);
    case kUiPlayAnimation: return sizeof(UiPlayAnimationRecord);
    case kUiSetNumber: return sizeof(UiNumberRecord);
    case kUiSetListCell: return sizeof(UiListCellRecord);
    case kUiAddMeldChoice: return sizeof(UiMeldChoiceRecord);
    case kUiSetOutTiles:
    case kUiSetWallTiles: return sizeof(UiAreaTilesRecord);
    case kUiSetHandTiles: return sizeof(UiHandTilesRecord);
    case kUiSetMeld: return sizeof(MeldRecord);
    case kUiGetPlayerTiles: return sizeof(UiPlayerTilesQuery);
    case kUiSetSingleTile:
    case kUiShowTile: return sizeof(UiTileRecord);
    case kUiSetHandGroups: return sizeof(UiHandGroupsRecord);
    case kUiStopMahClock:
    case kUiClearMeldChoices: return sizeof(UiKeywordOnly);
    case kUiEnableControl:
    case kUiStopClock:
    case kUiSetAnimationFrame:
    case kUiStartMahClock:
    case kUiSetMahClockTurn:
    case kUiClearList:
    case kUiSetOutDirection:
    case kUiSetOutRowLength:
    case kUiSetWallDirection:
    case kUiShowTileFor:
    case kUiSetOutGatherId:
    case kUiSetHandGatherId:
    case kUiIsMeldListVisible: return sizeof(UiIntRecord);
    default: return 0;
    }
}
