/*
 * Packs UI requests into fixed-size records and passes them to the host as module messages, each
 * addressed by the keyword of a control. A call zeroes its record, fills in the fields and ends in
 * Send, directly or through SendInt, SendTile or SendTiles. The zeroing matters, because the text
 * and tile helpers write only the bytes they have and rely on the rest being zero. Text and tile
 * lists that are too long are cut to fit, not refused. Two of the calls are queries, whose answer
 * comes back in the caller's own record.
 */
#include "table/client/UiCommandSender.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/TextCodec.h"

namespace {

// Copies text into a zero-filled field of `size` bytes, cut at a character
// boundary so that the terminator always fits.
void CopyText(char* field, size_t size, std::string_view text)
{
    // The limit of size - 1 leaves the last zero byte in place as terminator, since none is
    // written here. With an 8-byte field and four two-byte characters the limit is 7, so three
    // characters (6 bytes) are copied. A size of 0 would wrap around, so the field needs at least
    // one byte.
    size_t n = platform::GbkCutLength(text, size - 1);
    std::memcpy(field, text.data(), n);
}

// Takes the capacity from the record's own list type, so it cannot disagree with the array. The
// result is ignored: an empty row leaves count at the zero it started with.
template <size_t N>
void PackList(std::span<const PackedTile> tiles, PackedTileList<N>& list)
{
    UiCommandSender::PackTileEntries(tiles, list.tiles, list.count, N);
}

// Fills in only the code of each entry. The selected, alternate and joker marks keep what the
// record held, so it must arrive zeroed.
void PackBytes(const TileList& tiles, PackedTileList<kUiRowTiles>& list)
{
    size_t n = std::min(tiles.size(), kUiRowTiles);
    for (size_t i = 0; i < n; ++i)
        list.tiles[i].code = tiles[i];
    list.count = static_cast<uint8_t>(n);
}

}  // namespace

// Every Record must begin with a keyword field of kUiKeywordSize bytes, because the keyword is
// written over the start of the record whatever its type. The record is taken by non-const
// reference so that a query can receive its answer in it.
template <class Record>
bool UiCommandSender::Send(uint32_t code, std::string_view keyword, Record& record)
{
    // The host receives the record as raw bytes and a size, which only works for types that can be
    // copied that way.
    static_assert(std::is_trivially_copyable_v<Record>);
    if (!host_)
        return false;
    CopyText(reinterpret_cast<char*>(&record), kUiKeywordSize, keyword);
    // A result of 0 from the host means success. Most records are locals of the calling method, so
    // the pointer is good only until this call returns.
    return host_->SendModuleMessage("", code, &record, sizeof(Record)) == 0;
}

bool UiCommandSender::SendInt(uint32_t code, std::string_view keyword, int32_t value)
{
    UiIntRecord r{};
    r.value = value;
    return Send(code, keyword, r);
}

// The caller names the Record type, which must have a tiles list. An empty span is still sent,
// with a count of 0.
template <class Record>
bool UiCommandSender::SendTiles(uint32_t code, std::string_view keyword, std::span<const PackedTile> tiles)
{
    Record r{};
    PackList(tiles, r.tiles);
    return Send(code, keyword, r);
}

bool UiCommandSender::SendTile(uint32_t code, std::string_view keyword, PackedTile tile)
{
    UiTileRecord r{};
    r.tile = tile;
    return Send(code, keyword, r);
}

bool UiCommandSender::ShowControl(std::string_view keyword, int32_t show, uint8_t immediate)
{
    UiShowRecord r{};
    r.show = show;
    r.immediate = immediate;
    return Send(kUiShowControl, keyword, r);
}

bool UiCommandSender::PlayControlAnimation(std::string_view keyword, int32_t loops, int32_t step, int32_t mute)
{
    UiAnimationRecord r{};
    r.loops = loops;
    r.step = step;
    r.mute = mute;
    return Send(kUiPlayControlAnimation, keyword, r);
}

bool UiCommandSender::EnableControl(std::string_view keyword, int32_t enable)
{
    return SendInt(kUiEnableControl, keyword, enable);
}

bool UiCommandSender::SetControlText(std::string_view keyword, std::string_view text, int32_t length)
{
    UiTextRecord r{};
    CopyText(r.text, sizeof r.text, text);
    // Passed on as given: it is not adjusted when the text above was cut to the field.
    r.length = length;
    return Send(kUiSetControlText, keyword, r);
}

bool UiCommandSender::StartClock(std::string_view keyword, int32_t clockId, int32_t seconds)
{
    UiClockRecord r{};
    r.clockId = clockId;
    r.seconds = seconds;
    return Send(kUiStartClock, keyword, r);
}

bool UiCommandSender::StopClock(std::string_view keyword, int32_t clockId)
{
    return SendInt(kUiStopClock, keyword, clockId);
}

bool UiCommandSender::SetAnimationFrame(std::string_view keyword, int32_t frame)
{
    return SendInt(kUiSetAnimationFrame, keyword, frame);
}

bool UiCommandSender::AddMovingText(std::string_view keyword, std::string_view text)
{
    // Unlike SetControlText, which sends an empty text, this returns false and sends nothing.
    if (text.empty())
        return false;
    UiMovingTextRecord r{};
    CopyText(r.text, sizeof r.text, text);
    return Send(kUiAddMovingText, keyword, r);
}

bool UiCommandSender::PlayAnimation(std::string_view keyword, std::string_view animation, int32_t loops)
{
    if (animation.empty())
        return false;
    UiPlayAnimationRecord r{};
    CopyText(r.animation, sizeof r.animation, animation);
    r.loops = loops;
    return Send(kUiPlayAnimation, keyword, r);
}

bool UiCommandSender::SetNumber(std::string_view keyword, int32_t value, int32_t isSigned, int32_t style)
{
    UiNumberRecord r{};
    r.value = value;
    r.isSigned = isSigned;
    r.style = style;
    return Send(kUiSetNumber, keyword, r);
}

bool UiCommandSender::StartMahClock(std::string_view keyword, int32_t seconds)
{
    return SendInt(kUiStartMahClock, keyword, seconds);
}

bool UiCommandSender::SetMahClockTurn(std::string_view keyword, int32_t seat)
{
    return SendInt(kUiSetMahClockTurn, keyword, seat);
}

bool UiCommandSender::StopMahClock(std::string_view keyword)
{
    // The command has no values of its own; the keyword that Send writes is the whole message.
    UiKeywordOnly r{};
    return Send(kUiStopMahClock, keyword, r);
}

// Row key, column, text and image are each cut to their own field, so two long row keys with the
// same beginning can end up equal.
bool UiCommandSender::SetListCell(std::string_view keyword, std::string_view rowKey, const ListViewCellText& cell)
{
    UiListCellRecord r{};
    CopyText(r.rowKey, sizeof r.rowKey, rowKey);
    CopyText(r.column, sizeof r.column, cell.column);
    CopyText(r.text, sizeof r.text, cell.text);
    CopyText(r.image, sizeof r.image, cell.image);
    r.imageFrame = cell.frame;
    return Send(kUiSetListCell, keyword, r);
}

bool UiCommandSender::ClearList(std::string_view keyword, int32_t value)
{
    return SendInt(kUiClearList, keyword, value);
}

// OrderTileRow relies on the result: after false it forgets the row, so the next request sends it
// again instead of taking it as shown.
bool UiCommandSender::SetOutTiles(std::string_view keyword, std::span<const PackedTile> tiles)
{
    return SendTiles<UiAreaTilesRecord>(kUiSetOutTiles, keyword, tiles);
}

bool UiCommandSender::SetOutGatherId(std::string_view keyword, int32_t gatherId)
{
    return SendInt(kUiSetOutGatherId, keyword, gatherId);
}

bool UiCommandSender::SetOutDirection(std::string_view keyword, int32_t direction)
{
    return SendInt(kUiSetOutDirection, keyword, direction);
}

bool UiCommandSender::SetOutRowLength(std::string_view keyword, int32_t tilesPerRow)
{
    return SendInt(kUiSetOutRowLength, keyword, tilesPerRow);
}

bool UiCommandSender::SetHandTiles(std::string_view keyword, std::span<const PackedTile> tiles)
{
    return SendTiles<UiHandTilesRecord>(kUiSetHandTiles, keyword, tiles);
}

bool UiCommandSender::SetHandGatherId(std::string_view keyword, int32_t gatherId)
{
    return SendInt(kUiSetHandGatherId, keyword, gatherId);
}

bool UiCommandSender::SetWallTiles(std::string_view keyword, std::span<const PackedTile> tiles)
{
    return SendTiles<UiAreaTilesRecord>(kUiSetWallTiles, keyword, tiles);
}

bool UiCommandSender::SetWallDirection(std::string_view keyword, int32_t direction)
{
    return SendInt(kUiSetWallDirection, keyword, direction);
}

bool UiCommandSender::ShowTile(std::string_view keyword, PackedTile tile)
{
    return SendTile(kUiShowTile, keyword, tile);
}

bool UiCommandSender::ShowTileFor(std::string_view keyword, int32_t milliseconds)
{
    return SendInt(kUiShowTileFor, keyword, milliseconds);
}

bool UiCommandSender::ClearMeldChoices(std::string_view keyword)
{
    UiKeywordOnly r{};
    return Send(kUiClearMeldChoices, keyword, r);
}

bool UiCommandSender::AddMeldChoice(std::string_view keyword, const MahMeld& meld, int32_t value)
{
    UiMeldChoiceRecord r{};
    r.value = value;
    PackMeld(meld, r.meld);
    return Send(kUiAddMeldChoice, keyword, r);
}

// The return value says only that the message went through; whether the list is visible is for the
// caller to read from query. Resetting query first keeps an earlier answer from being taken for a
// new one.
bool UiCommandSender::IsMeldListVisible(std::string_view keyword, UiIntRecord& query)
{
    query = UiIntRecord{};
    return Send(kUiIsMeldListVisible, keyword, query);
}

bool UiCommandSender::SetSingleTile(std::string_view keyword, PackedTile tile)
{
    return SendTile(kUiSetSingleTile, keyword, tile);
}

bool UiCommandSender::SetHandGroups(std::string_view keyword, std::span<const PackedTile> lead,
                                    std::span<const PackedTile> main)
{
    UiHandGroupsRecord r{};
    // Both groups travel in one message. An empty group is not packed and keeps the count of 0
    // from the zeroed record.
    PackTileEntries(lead, r.lead.tiles, r.lead.count, kUiRowTiles);
    PackTileEntries(main, r.main.tiles, r.main.count, kUiRowTiles);
    return Send(kUiSetHandGroups, keyword, r);
}

// As with IsMeldListVisible, true means the query was delivered, and the tiles themselves are in
// the record.
bool UiCommandSender::GetPlayerTiles(std::string_view keyword, UiPlayerTilesQuery& query)
{
    query = UiPlayerTilesQuery{};
    return Send(kUiGetPlayerTiles, keyword, query);
}

// An empty input returns false and leaves out and count untouched, so a reused record would keep
// its old tiles. Otherwise at most capacity entries are copied: 20 tiles with a capacity of 14
// give a count of 14. The count is one byte, so capacity must not exceed 255.
bool UiCommandSender::PackTileEntries(std::span<const PackedTile> tiles, PackedTile* out, uint8_t& count,
                                      size_t capacity)
{
    if (tiles.empty())
        return false;
    size_t n = std::min(tiles.size(), capacity);
    std::copy_n(tiles.begin(), n, out);
    count = static_cast<uint8_t>(n);
    return true;
}

bool UiCommandSender::UnpackTileCodes(const UiHandTilesRecord& block, std::vector<uint8_t>& out)
{
    // The count was filled in elsewhere, so it is capped at the array length before it is used as
    // a loop bound.
    size_t n = std::min<size_t>(block.tiles.count, kUiRowTiles);
    // Codes are appended; out is not cleared, so a caller can gather several blocks into one list.
    for (size_t i = 0; i < n; ++i)
        out.push_back(block.tiles.tiles[i].code);
    return true;
}

void UiCommandSender::PackMeld(const MahMeld& meld, MeldRecord& out)
{
    out.kind = meld.type;
    // Keeps the low byte of the seat: seat 2 stays 2, while -1 becomes 255.
    out.source = static_cast<uint8_t>(meld.sourceSeat & 0xFF);
    PackBytes(meld.tiles, out.first);
    PackBytes(meld.claimed, out.third);
}
