// The tile rows: every seat's melds, hand and drawn tile, the discards, the
// flowers, the four stretches of the wall and the enlarged last discard,
// drawn from the table state, with the tile conversions they share.

#include <algorithm>

#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/MahTableClientInl.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

namespace {
constexpr MahTile kFaceDown = 0x72;
constexpr uint8_t kConcealedKong = 4;
constexpr uint8_t kSetMeld = 15;
constexpr uint8_t kSetMeldAddition = 16;
constexpr uint8_t kExposedKong = 3;

// The widgets' form of the entries the UI command records carry.
MahTileList ToWidgetTiles(const std::vector<PackedTile>& entries)
{
    MahTileList out;
    out.reserve(entries.size());
    for (const PackedTile& e : entries)
        out.push_back(MahTileEntry{e.code, e.selected, e.alternate, e.joker, {}});
    return out;
}
}  // namespace

PackedTile MahTableClient::TileToEntry(uint8_t tile) const
{
    PackedTile entry{tile, 0, 0, 0};
    if (IsReady()) {
        TileList wild;
        GetTableState()->GetWildTiles(wild);
        auto it = std::find(wild.begin(), wild.end(), tile);
        if (it != wild.end())
            entry.joker = static_cast<uint8_t>(1 + (it - wild.begin()));
    }
    return entry;
}

std::vector<PackedTile> MahTableClient::TilesToEntries(const TileList& tiles) const
{
    std::vector<PackedTile> out;
    out.reserve(tiles.size());
    for (MahTile t : tiles)
        out.push_back(TileToEntry(t));
    return out;
}

bool MahTableClient::FlagTileEntry(std::vector<PackedTile>& entries, uint8_t tile)
{
    for (PackedTile& e : entries)
        if (e.code == tile && e.alternate == 0) {
            e.alternate = 1;
            return true;
        }
    return false;
}

bool MahTableClient::FlagTileEntries(std::vector<PackedTile>& entries, const TileList& tiles)
{
    // All or nothing: a row is never left partly flagged.
    std::vector<PackedTile> copy = entries;
    for (MahTile t : tiles)
        if (!FlagTileEntry(copy, t))
            return false;
    entries = std::move(copy);
    return true;
}

CombMahData MahTableClient::MeldToCombData(const MahMeld& meld, int16_t base) const
{
    CombMahData data;
    data.list1 = ToWidgetTiles(TilesToEntries(meld.tiles));
    data.list2 = ToWidgetTiles(TilesToEntries(meld.faces));
    data.list3 = ToWidgetTiles(TilesToEntries(meld.claimed));
    data.source = ToViewSeat(meld.sourceSeat, base);
    data.kind = meld.type;
    return data;
}

// The hand rows are filled on the player-area control itself, not through
// a UI command record: the control is found by keyword and must be a
// PlayerMahUI; another control of that name is left alone.
void MahTableClient::ShowPlayerTiles(int16_t view, int show)
{
    if (!IsReady())
        return;
    ForSeats(view, [&](int16_t v) {
        std::string keyword = SeatKeyword("KW_PLAYER_MAH_", v);
        GUI* control = host_->FindControl("GV", keyword.c_str());
        if (!control || !control->IsKindOf(&PlayerMahUI::kRuntimeClass))
            return;
        auto* area = static_cast<PlayerMahUI*>(control);
        if (!show) {
            area->Show(0);
            return;
        }
        int16_t seat = ToServerSeat(v);
        MahTableState* state = GetTableState();
        MeldList melds;
        TileList hand, drawn, revealed;
        state->GetMelds(seat, melds);
        state->GetHand(seat, hand);
        state->GetDrawnTile(seat, drawn);
        state->GetReadyHandTiles(seat, revealed);

        std::vector<CombMahData> shown;
        shown.reserve(melds.size());
        for (MahMeld& meld : melds) {
            // A concealed kong lies three tiles face down, the last face up.
            if (meld.type == kConcealedKong) {
                for (TileList* list : {&meld.tiles, &meld.faces})
                    if (!list->empty())
                        std::fill(list->begin(), list->end() - 1, kFaceDown);
            }
            if (meld.type == kSetMeld || meld.type == kSetMeldAddition)
                meld.type = kExposedKong;
            shown.push_back(MeldToCombData(meld, -1));
        }
        std::vector<PackedTile> main = TilesToEntries(hand);
        std::vector<PackedTile> single = TilesToEntries(drawn);
        if (!revealed.empty()) {
            // Revealed waiting-hand tiles stand out in the alternate set.
            TileList inHand, inDrawn;
            IntersectTiles(hand, revealed, inHand);
            FlagTileEntries(main, inHand);
            RemoveTiles(revealed, inHand);
            IntersectTiles(drawn, revealed, inDrawn);
            FlagTileEntries(single, inDrawn);
        }
        area->SetDirection(area->GetHandStyle().group, v);
        area->SetAll(shown, ToWidgetTiles(main), ToWidgetTiles(single));
        area->Show(1);
        host_->LayoutControl("GV", keyword.c_str());
    });
}

void MahTableClient::ShowSeatList(int16_t view, int show, const char* stem, bool discards)
{
    if (!IsReady())
        return;
    ForSeats(view, [&](int16_t v) {
        std::string keyword = SeatKeyword(stem, v);
        if (!show) {
            shownRows_.Forget(keyword);
            commands_.ShowControl(keyword, 0, 0);
            return;
        }
        TileList tiles;
        if (discards)
            GetTableState()->GetDiscardsOnTable(ToServerSeat(v), tiles);
        else
            GetTableState()->GetSeatFlowers(ToServerSeat(v), tiles);
        // The flowers keep the direction the layout gave them.
        OrderTileRow(keyword, discards ? v : -1, TilesToEntries(tiles), [&](const std::vector<PackedTile>& entries) {
            if (discards)
                commands_.SetOutDirection(keyword, v);
            return commands_.SetOutTiles(keyword, entries);
        });
    });
}

void MahTableClient::OrderTileRow(const std::string& keyword, int32_t direction, std::vector<PackedTile> entries,
                                  const std::function<bool(const std::vector<PackedTile>&)>& order)
{
    GUI* control = host_->FindControl("GV", keyword.c_str());
    if (shownRows_.Stands(keyword, control, direction, entries))
        return;
    const bool ordered = order(entries);
    commands_.ShowControl(keyword, 1, 0);
    host_->LayoutControl("GV", keyword.c_str());
    if (ordered)
        shownRows_.Remember(keyword, control, direction, std::move(entries));
    else
        shownRows_.Forget(keyword);
}

void MahTableClient::ShowDiscards(int16_t view, int show) { ShowSeatList(view, show, "KW_OUT_MAH_", true); }
void MahTableClient::ShowFlowers(int16_t view, int show) { ShowSeatList(view, show, "KW_FLOWER_", false); }

void MahTableClient::ShowWall(int16_t view, const TileList& tiles, int show)
{
    // Only a real seat: the player count means no seat here.
    if (!IsValidSeat(view))
        return;
    std::string keyword = SeatKeyword("KW_WALL_MAH_", view);
    if (!show) {
        shownRows_.Forget(keyword);
        commands_.ShowControl(keyword, 0, 0);
        return;
    }
    OrderTileRow(keyword, view, TilesToEntries(tiles), [&](const std::vector<PackedTile>& entries) {
        commands_.SetWallDirection(keyword, view);
        return commands_.SetWallTiles(keyword, entries);
    });
}

void MahTableClient::ShowWalls(int show)
{
    if (!IsReady())
        return;
    std::vector<TileList> stretches;
    GetTableState()->ParseTileGroups(stretches);
    for (size_t i = 0; i < stretches.size() && i < GetPlayerCount(); ++i)
        ShowWall(ToViewSeat(static_cast<int16_t>(i)), stretches[i], show);
}

void MahTableClient::ShowLastDiscard(int show, int set)
{
    if (!IsReady())
        return;
    int16_t view = ToViewSeat(GetTableState()->GetLastDiscarder());
    if (view < 0)
        return;
    std::string keyword = SeatKeyword("KW_SHOWING_MAH_", view);
    if (show || set) {
        // Loading a tile stops a linger still running on this seat's tile:
        // the control shows (or keeps hidden) the new one for good.
        commands_.ShowTile(keyword, TileToEntry(GetTableState()->GetLastDiscard()));
        commands_.ShowControl(keyword, show, 0);
        host_->LayoutControl("GV", keyword.c_str());
    } else {
        // Play has moved on: the tile stays up a moment, then goes by
        // itself. Every shown tile but the latest discard's gets here
        // (a draw or a meld follows each discard), so none stays for good.
        commands_.ShowTileFor(keyword, kShownTileLingerMs);
    }
}
