#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mahjong/rules/MahMeld.h"
#include "table/client/TableHost.h"
#include "ui/binding/UiCommandRecords.h"

// One cell of a list view as record 307 sets it.
struct ListViewCellText {
    std::string_view column;
    std::string_view text;
    std::string_view image;
    int32_t frame = 0;
};

// Builds the UI command records of the table client and offers them to the
// host's modules. Each sender answers true when a module executed the
// command. Without a host (the table client is not ready) nothing is sent.
//
// Nothing is ever written past a record: keywords and row keys are cut to
// 63 bytes, texts to 1023 and names to 255, always at a GBK character
// boundary; tile lists are cut to the record's 22 or 160 tiles.
class UiCommandSender {
 public:
    void SetHost(TableHost* host) { host_ = host; }
    TableHost* Host() const { return host_; }

    bool ShowControl(std::string_view keyword, int32_t show, uint8_t immediate);
    bool PlayControlAnimation(std::string_view keyword, int32_t loops, int32_t step, int32_t mute);
    bool EnableControl(std::string_view keyword, int32_t enable);
    bool SetControlText(std::string_view keyword, std::string_view text, int32_t length);
    bool StartClock(std::string_view keyword, int32_t clockId, int32_t seconds);
    bool StopClock(std::string_view keyword, int32_t clockId);
    bool SetAnimationFrame(std::string_view keyword, int32_t frame);
    bool AddMovingText(std::string_view keyword, std::string_view text);
    bool PlayAnimation(std::string_view keyword, std::string_view animation, int32_t loops);
    bool SetNumber(std::string_view keyword, int32_t value, int32_t isSigned, int32_t style);
    bool StartMahClock(std::string_view keyword, int32_t seconds);
    bool SetMahClockTurn(std::string_view keyword, int32_t seat);
    bool StopMahClock(std::string_view keyword);
    bool SetListCell(std::string_view keyword, std::string_view rowKey, const ListViewCellText& cell);
    bool ClearList(std::string_view keyword, int32_t value);
    bool SetOutTiles(std::string_view keyword, std::span<const PackedTile> tiles);
    bool SetOutGatherId(std::string_view keyword, int32_t gatherId);
    bool SetOutDirection(std::string_view keyword, int32_t direction);
    bool SetOutRowLength(std::string_view keyword, int32_t tilesPerRow);
    bool SetHandTiles(std::string_view keyword, std::span<const PackedTile> tiles);
    bool SetHandGatherId(std::string_view keyword, int32_t gatherId);
    bool SetWallTiles(std::string_view keyword, std::span<const PackedTile> tiles);
    bool SetWallDirection(std::string_view keyword, int32_t direction);
    bool ShowTile(std::string_view keyword, PackedTile tile);
    bool ShowTileFor(std::string_view keyword, int32_t milliseconds);
    bool ClearMeldChoices(std::string_view keyword);
    bool AddMeldChoice(std::string_view keyword, const MahMeld& meld, int32_t value);
    bool IsMeldListVisible(std::string_view keyword, UiIntRecord& query);
    bool SetSingleTile(std::string_view keyword, PackedTile tile);
    bool SetHandGroups(std::string_view keyword, std::span<const PackedTile> lead, std::span<const PackedTile> main);
    bool GetPlayerTiles(std::string_view keyword, UiPlayerTilesQuery& query);

    // Copies the tiles (at most `capacity`) into `out`; false and nothing
    // written for an empty list.
    static bool PackTileEntries(std::span<const PackedTile> tiles, PackedTile* out, uint8_t& count, size_t capacity);
    // Appends the codes of a record-314-shaped block's tiles; a count above
    // the list's 22 tiles reads 22 (the count comes from a control's answer).
    static bool UnpackTileCodes(const UiHandTilesRecord& block, std::vector<uint8_t>& out);
    // The tiles of a meld's list as the meld widget shows them.
    static void PackMeld(const MahMeld& meld, MeldRecord& out);

 private:
    template <class Record>
    bool Send(uint32_t code, std::string_view keyword, Record& record);
    // The commands whose record is the keyword and one integer, one tile,
    // or one list of tiles.
    bool SendInt(uint32_t code, std::string_view keyword, int32_t value);
    bool SendTile(uint32_t code, std::string_view keyword, PackedTile tile);
    template <class Record>
    bool SendTiles(uint32_t code, std::string_view keyword, std::span<const PackedTile> tiles);

    TableHost* host_ = nullptr;
};
