/*
 * Holds the wall as a tile list whose front is the next draw, together with its position values
 * and two skip lists, and converts the wall and the skip lists to and from text. Drawing takes
 * from the front and adding appends at the back. Neither moves the draw positions nor changes the
 * stored wall size, which are separate values for the caller to maintain. DrawWallTile does not
 * consult the skip lists either.
 */
#include <algorithm>

#include "mahjong/rules/table/MahTableState.h"
#include "mahjong/rules/table/TableText.h"

namespace {

// Pieces of exactly two numbers, position and tile, become entries; every
// other piece, and a tile code outside the tile range, is dropped.
SkipList ReadSkipList(const std::string& text)
{
    // "12'5,7,3'200" yields the single entry position 12, tile 5: "7" has only one number and 200
    // is no tile code.
    SkipList entries;
    for (const std::string& piece : table_text::Split(text, ",")) {
        table_text::Pieces numbers = table_text::Split(piece, "'");
        if (numbers.size() != 2)
            continue;
        // The code is checked before it is cut to a byte, so 256 is not read as 0.
        const int32_t tile = table_text::ToInt(numbers[1]);
        if (tile < 0 || tile >= kTileCodeCount)
            continue;
        // Only the tile is range-checked; the position is kept as read, negative numbers included.
        entries.push_back({table_text::ToInt16(numbers[0]), static_cast<uint8_t>(tile)});
    }
    return entries;
}

// Writes the form ReadSkipList accepts, such as "12'5,13'6"; no entries give an empty text, which
// reads back as an empty list.
std::string SkipListText(const SkipList& entries)
{
    table_text::Pieces pieces;
    for (const SkipEntry& e : entries)
        pieces.push_back(std::to_string(e.position) + "'" + std::to_string(e.tile));
    return table_text::Join(pieces, ",");
}

// Compares positions only, so the tile recorded in an entry has no influence. An empty list gives
// false.
bool HasPosition(const SkipList& entries, int16_t position)
{
    return std::any_of(
        entries.begin(), entries.end(), [&](const SkipEntry& e) { return e.position == position; });
}

} // namespace

void MahTableState::ClearWall() { Data().wall.clear(); }

int MahTableState::GetWallCount() const { return static_cast<int>(Data().wall.size()); }

// The reader assigns the wall only on success, so a refused text leaves the old wall in place. An
// empty text is accepted and empties it.
bool MahTableState::SetWallText(const std::string& text)
{
    return table_text::ReadTileList(text, Data().wall);
}

void MahTableState::SetWall(const TileList& tiles) { Data().wall = tiles; }

bool MahTableState::GetWallText(std::string& out) const
{
    out = table_text::TileListText(Data().wall);
    return true;
}

void MahTableState::GetWall(TileList& out) const { out = Data().wall; }

void MahTableState::AddWallTile(MahTile tile) { Data().wall.push_back(tile); }

// Returns 0 for an empty wall, but 0 is also a code the text reader accepts, so check GetWallCount
// first where the difference matters.
MahTile MahTableState::DrawWallTile()
{
    TileList& wall = Data().wall;
    if (wall.empty())
        return 0;
    // Copied before the erase, which shifts the remaining tiles forward: from 5, 6, 7 it returns 5
    // and leaves 6, 7.
    MahTile t = wall.front();
    wall.erase(wall.begin());
    return t;
}

// Independent of the list: GetWallCount gives the tiles held now, while this value changes only
// when it is set.
void MahTableState::SetWallSize(uint8_t size) { Data().wallSize = size; }
uint8_t MahTableState::GetWallSize() const { return Data().wallSize; }

bool MahTableState::SetDrawPosition(int16_t v)
{
    Data().drawPosition = v;
    return true;
}
int16_t MahTableState::GetDrawPosition() const { return Data().drawPosition; }

bool MahTableState::SetReplacementDrawPosition(int16_t v)
{
    Data().replacementDrawPosition = v;
    return true;
}
int16_t MahTableState::GetReplacementDrawPosition() const { return Data().replacementDrawPosition; }

bool MahTableState::SetWallValue3(int16_t v)
{
    Data().wallValue3 = v;
    return true;
}
int16_t MahTableState::GetWallValue3() const { return Data().wallValue3; }

bool MahTableState::SetWallValue4(int16_t v)
{
    Data().wallValue4 = v;
    return true;
}
int16_t MahTableState::GetWallValue4() const { return Data().wallValue4; }

bool MahTableState::SetWallValue5(int16_t v)
{
    Data().wallValue5 = v;
    return true;
}
int16_t MahTableState::GetWallValue5() const { return Data().wallValue5; }

void MahTableState::ClearSkipPositionsA() { Data().skipA.clear(); }

// Appends without looking for an entry at the same position; a double does not affect
// IsSkipPositionA but does raise the count.
bool MahTableState::AddSkipPositionA(const SkipEntry& entry)
{
    Data().skipA.push_back(entry);
    return true;
}

// Replaces the whole list and returns true even when pieces were dropped, so a text with no usable
// entry leaves the list empty.
bool MahTableState::SetSkipPositionsAText(const std::string& text)
{
    Data().skipA = ReadSkipList(text);
    return true;
}

void MahTableState::SetSkipPositionsA(const SkipList& entries) { Data().skipA = entries; }

bool MahTableState::GetSkipPositionsAText(std::string& out) const
{
    out = SkipListText(Data().skipA);
    return true;
}

void MahTableState::GetSkipPositionsA(SkipList& out) const { out = Data().skipA; }

int MahTableState::GetSkipPositionACount() const { return static_cast<int>(Data().skipA.size()); }

bool MahTableState::IsSkipPositionA(int16_t position) const
{
    return HasPosition(Data().skipA, position);
}

// List B follows the same rules as list A but is stored apart, so clearing one keeps the other.
void MahTableState::ClearSkipPositionsB() { Data().skipB.clear(); }

bool MahTableState::AddSkipPositionB(const SkipEntry& entry)
{
    Data().skipB.push_back(entry);
    return true;
}

bool MahTableState::SetSkipPositionsBText(const std::string& text)
{
    Data().skipB = ReadSkipList(text);
    return true;
}

void MahTableState::SetSkipPositionsB(const SkipList& entries) { Data().skipB = entries; }

bool MahTableState::GetSkipPositionsBText(std::string& out) const
{
    out = SkipListText(Data().skipB);
    return true;
}

void MahTableState::GetSkipPositionsB(SkipList& out) const { out = Data().skipB; }

// Answers for list B only; a position held in list A alone gives false here.
bool MahTableState::IsSkipPositionB(int16_t position) const
{
    return HasPosition(Data().skipB, position);
}
