#pragma once
// Record sizes and field offsets of the UI commands the control library
// executes. The senders build the same records from UiCommandRecords.h;
// UiCommandLayoutCheck.cpp holds the two together at compile time.
#include <cstddef>
#include <cstdint>


namespace uicmd {

constexpr size_t kKeyword = 0;        // every record's target keyword
constexpr size_t kKeywordBytes = 64;
constexpr size_t kBody = 64;          // the first field after the keyword
constexpr size_t kTileBytes = 4;      // code, selected, alternate, joker
constexpr size_t kRowRoom = 22;       // tiles in a hand list, meld list or block
constexpr size_t kAreaRoom = 160;     // tiles in the discards or the wall
constexpr size_t kCardRoom = 324;     // values in a card set
constexpr size_t kGroupRoom = 8;      // deal groups of command 226
constexpr size_t kMeldRoom = 9;       // melds of command 316
constexpr size_t kTextBytes = 1024;
constexpr size_t kNameBytes = 256;

// Record sizes, by command.
constexpr int32_t kKeywordOnlySize = 64;
constexpr int32_t kIntSize = 68;
constexpr int32_t kShowSize = 69;
constexpr int32_t kAnimationSize = 76;
constexpr int32_t kTextSize = 1092;
constexpr int32_t kClockSize = 72;
constexpr int32_t kCardSetSize = 390;
constexpr int32_t kDealSize = 458;
constexpr int32_t kDealGroupsSize = 3217;
constexpr int32_t kCardRowSize = 458;
constexpr int32_t kMovingTextSize = 1088;
constexpr int32_t kPlayAnimationSize = 324;
constexpr int32_t kNumberSize = 76;
constexpr int32_t kListCellSize = 1668;
constexpr int32_t kAreaSize = 705;
constexpr int32_t kHandSize = 153;
constexpr int32_t kMeldSize = 244;
constexpr int32_t kMeldChoiceSize = 312;
constexpr int32_t kPlayerTilesSize = 2567;
constexpr int32_t kHandGroupsSize = 242;
constexpr int32_t kPlayerQuerySize = 399;

// 50: i32 show, u8 immediate.
constexpr size_t kShowImmediate = 68;
// 55: loops, step, mute.
constexpr size_t kAnimLoops = 64, kAnimStep = 68, kAnimMute = 72;
// 201: text, its length in bytes.
constexpr size_t kText = 64, kTextLength = 1088;
// 205: clock id, seconds.
constexpr size_t kClockId = 64, kClockSeconds = 68;
// A card set: i16 count, then the values.
constexpr size_t kCardCount = 0, kCardValues = 2, kCardSetBytes = 326;
// 225: target keyword, card set, token.
constexpr size_t kDealTarget = 64, kDealCards = 128, kDealToken = 454;
// 226: group count, 8 target keywords, 8 counts, 8 card arrays, 8 tokens.
constexpr size_t kGroupCount = 64, kGroupTargets = 65, kGroupCounts = 577, kGroupCards = 593, kGroupTokens = 3185;
// 231: card set, type name, value.
constexpr size_t kRowCards = 64, kRowType = 390, kRowValue = 454;
// 302: animation name, loops.
constexpr size_t kPlayName = 64, kPlayLoops = 320;
// 303: value, signed, style.
constexpr size_t kNumberValue = 64, kNumberSigned = 68, kNumberStyle = 72;
// 307: row key, column key, cell text, image name, image frame.
constexpr size_t kCellRow = 64, kCellColumn = 128, kCellText = 384, kCellImage = 1408, kCellFrame = 1664;
// A counted tile list: count byte, then the tiles (314, 311, 321).
constexpr size_t kListCount = 64, kListTiles = 65;
// A meld record relative to its start: kind, seat, first list, second list.
constexpr size_t kMeldKind = 64, kMeldSeat = 65, kMeldCount = 66, kMeldTiles = 67, kMeldCount2 = 155,
                 kMeldTiles2 = 156;
// 309: the embedded meld record.
constexpr size_t kChoiceMeld = 68;
// 316: meld count, melds, main hand record, second hand record.
constexpr size_t kPlayerMeldCount = 64, kPlayerMelds = 65, kPlayerMain = 2261, kPlayerSecond = 2414;
// A tile block: 22 tiles, then the count.
constexpr size_t kBlockCount = 88;
// 320: two blocks.
constexpr size_t kGroupsLead = 64, kGroupsMain = 153;
// 318: answered flag, embedded hand record, two blocks.
constexpr size_t kQueryAnswered = 64, kQueryHand = 68, kQueryLead = 221, kQueryMain = 310;

}  // namespace uicmd
